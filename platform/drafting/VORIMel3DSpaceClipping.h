// A 3D object that can serve as a clipping volume: it hands out the body acting as clipping space.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMel3DSpaceClipping : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DSpaceClipping)
 public:
  // oTemporary is set when the body was made for this call: the caller removes it through its factory.
  virtual HRESULT GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary) = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DSpaceClipping)

// Forwards through the runtime's stack context: a TIE object is made for every request.
template <class T>
class TIEVORIMel3DSpaceClipping : public VORIMel3DSpaceClipping {
  VOR_TIE_BODY(VORIMel3DSpaceClipping, TIEStackKind)
  HRESULT GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary) override {
    return _Impl()->GetClippingBody(oBody, oTemporary);
  }
};
