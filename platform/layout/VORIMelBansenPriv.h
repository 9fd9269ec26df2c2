// The private side of a grid feature: its owner view, its working support (WOS) with the WOS's grid and
// plane, whether that grid is usable, and its shown flag.
#pragma once
#include "VORClassMacros.h"
#include "VORMathPlane.h"

class VOR_EXPORT VORIMelBansenPriv : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansenPriv)
 public:
  virtual HRESULT SetOwner(const VORBaseUnknown_var& iOwner) = 0;
  virtual VORBaseUnknown_var GetOwner() = 0;
  // For a WOS outside the document the flag chooses how its link is resolved.
  virtual VORBaseUnknown_var GetWOS(unsigned char iResolve) = 0;
  virtual VORBaseUnknown_var GetWOSGrid(unsigned char iResolve) = 0;
  virtual bool TestWOSGridType() = 0;
  // A null handle removes the WOS.
  virtual HRESULT SetWOS(const VORBaseUnknown_var& iWOS) = 0;
  virtual HRESULT GetWOSPlane(VORMathPlane& oPlane) = 0;
  virtual HRESULT SetShown(bool iShown) = 0;
  virtual bool IsShown() = 0;
};
VOR_DECLARE_HANDLE(VORIMelBansenPriv)
