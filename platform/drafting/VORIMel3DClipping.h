// The 3D clipping of a host object: activation, clip in or out, tessellation sag and the space objects used
// as clipping volumes (1-based indexes).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMel3DClipping : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClipping)
 public:
  virtual HRESULT SetActivation(bool iActive) = 0;
  virtual bool GetActivation() = 0;
  virtual HRESULT SetClipINorOUT(bool iClipIn) = 0;
  virtual bool GetClipINorOUT() = 0;
  virtual HRESULT SetSAG3D(double iSag) = 0;
  virtual double GetSAG3D() = 0;
  // The link is a handle on a PLMIOmbVirtualObjectDescriptor.
  virtual HRESULT CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var& iLink) = 0;
  virtual HRESULT CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var& iLink) = 0;
  virtual HRESULT AddSpaceObjectLink(const VORBaseUnknown_var& iLink, int& oIndex) = 0;
  virtual int GetSpaceObjectLinkCount() = 0;
  virtual HRESULT GetSpaceObjectLink(int iIndex, VORBaseUnknown_var& oObject) = 0;
  virtual HRESULT GetSpaceObjectLinkStatus(int iIndex) = 0;
  virtual HRESULT RemoveSpaceObjectLink(int iIndex) = 0;
  virtual HRESULT RemoveAllSpaceObjectLink() = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DClipping)
