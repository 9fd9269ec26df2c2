// Moves the vertices of a polyhedral mesh by a transformation.
#pragma once
#include "VORIPolyMesh.h"
#include "VORMathTransformation.h"

class VOR_EXPORT VORPolyBodyTransformOper {
 public:
  // iOptions is reserved (null). E_INVALIDARG for no mesh or a transformation that is not finite.
  static HRESULT Transform(VORIPolyMesh* iMesh, const VORMathTransformation& iTransformation, void* iOptions);
};
