// The body with which a body or a geometrical set of a part clips as a space object: the body of its
// "MfDefault3DView" result, when that body can give a closed visualization mesh.
#pragma once
#include "VORClassMacros.h"

class VORExtHybridBody3DSpaceClipping : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORExtHybridBody3DSpaceClipping)
 public:
  // S_OK with the body; E_FAIL when there is no usable body; E_UNEXPECTED when the part modeler does not answer.
  // The body is the part's own: oTemporary is always 0.
  HRESULT GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary);
};
