#include "VORPolyBodyTransformOper.h"

#include <cmath>

HRESULT VORPolyBodyTransformOper::Transform(VORIPolyMesh* iMesh, const VORMathTransformation& iTransformation,
                                            void*) {
  if (!iMesh || !iTransformation.GetMatrix().IsFinite() || !iTransformation.GetTranslation().IsFinite())
    return E_INVALIDARG;
  if (iTransformation.IsIdentity()) return S_OK;
  // A mirror turns every triangle over; the meshes are read without regard to winding, so they stay as they are.
  int count = iMesh->GetVertexCount();
  for (int v = 1; v <= count; ++v) {
    VORMathPoint point;
    if (FAILED(iMesh->GetVertex(v, point))) return E_FAIL;
    if (FAILED(iMesh->SetVertex(v, iTransformation * point))) return E_FAIL;
  }
  return S_OK;
}
