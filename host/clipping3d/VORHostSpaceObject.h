// A 3D object of the sample host that clips a view with the body it is given.
#pragma once
#include "VORIMel3DSpaceClipping.h"

class VOR_EXPORT VORHostSpaceObject : public VORIMel3DSpaceClipping {
  VOR_DECLARE_CLASS(VORHostSpaceObject)
 public:
  HRESULT GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary) override {
    oBody = body;
    oTemporary = 0;
    return S_OK;
  }
  VORBaseUnknown_var body;
};
