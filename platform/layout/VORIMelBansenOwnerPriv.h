// The owner side of a view's grid, answered by the host's view: where the grid is stored, how it is created
// and shown, and the view objects the grid follows.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMelBansenOwnerPriv : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansenOwnerPriv)
 public:
  // The stored grid feature, or null.
  virtual VORBaseUnknown_var GetBansen() = 0;
  // A new grid feature, stored in the view, given the WOS when there is one.
  virtual VORBaseUnknown_var CreateAndStoreBansen(const VORBaseUnknown_var& iWOS) = 0;
  virtual HRESULT InitDisplayBansen(const VORBaseUnknown_var& iEditor) = 0;
  virtual HRESULT DisplayBansen() = 0;
  virtual HRESULT HideBansen() = 0;
  virtual bool IsWoSValid(const VORBaseUnknown_var& iWOS) = 0;
  virtual VORBaseUnknown_var GetClipping() = 0;
  virtual VORBaseUnknown_var GetViewPositioning() = 0;
  virtual VORBaseUnknown_var Get2DBoxAuto() = 0;
  virtual VORBaseUnknown_var GetViewPlaneObject() = 0;
  // The feature of the view that holds the grid, and the startup type and attribute of that grid.
  virtual VORBaseUnknown_var GetOwnerSpecObject() = 0;
  virtual const char* GetBansenStartupType() = 0;
  virtual const char* GetBansenAttributeName() = 0;
};
VOR_DECLARE_HANDLE(VORIMelBansenOwnerPriv)
