// Private services of a 3D clipping: its space-object descriptions and volume results, its host object and
// the isolation of its volumes from the objects they were linked to.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMel3DClippingPrivate;

class VOR_EXPORT VORIMel3DClippingPrivate : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingPrivate)
 public:
  virtual HRESULT GetSpaceObjectDescription(int iIndex, VORBaseUnknown_var& oDescription) = 0;
  virtual HRESULT SetVolumeResultErrorStatus(int iSpaceObjectIndex, int iVolumeResultIndex, int iStatus) = 0;
  virtual HRESULT GetClippingContext(VORBaseUnknown_var& oContext) = 0;
  virtual HRESULT SetMasterObj(const VORBaseUnknown_var& iHost) = 0;
  virtual HRESULT IsolateFromVolumeLink() = 0;
  // S_OK when no space-object description still gives its linked object, S_FALSE otherwise.
  virtual HRESULT IsIsolatedFromVolumeLink() = 0;
  virtual HRESULT RemoveAllVolumeResults() = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DClippingPrivate)

template <class T>
class TIEVORIMel3DClippingPrivate : public VORIMel3DClippingPrivate {
  VOR_TIE_BODY(VORIMel3DClippingPrivate, TIEKind)
  HRESULT GetSpaceObjectDescription(int i, VORBaseUnknown_var& o) override {
    return _Impl()->GetSpaceObjectDescription(i, o);
  }
  HRESULT SetVolumeResultErrorStatus(int i, int j, int s) override {
    return _Impl()->SetVolumeResultErrorStatus(i, j, s);
  }
  HRESULT GetClippingContext(VORBaseUnknown_var& o) override { return _Impl()->GetClippingContext(o); }
  HRESULT SetMasterObj(const VORBaseUnknown_var& i) override { return _Impl()->SetMasterObj(i); }
  HRESULT IsolateFromVolumeLink() override { return _Impl()->IsolateFromVolumeLink(); }
  HRESULT IsIsolatedFromVolumeLink() override { return _Impl()->IsIsolatedFromVolumeLink(); }
  HRESULT RemoveAllVolumeResults() override { return _Impl()->RemoveAllVolumeResults(); }
};
