/*
 * Builds a plane from the caller's arrays, has VORSkmGeometryFactory create a sketch on it, then
 * adds that sketch to the shape holding the document.
 */
#include "VORESkmSketchFactory.h"

#include "VORPLMRepReference.h"
#include "VORSkmGeometryFactory.h"

VOR_IMPLEMENT_CLASS(VORESkmSketchFactory, CodeExtension, VORISketchFactory, "VORPartDocument")
VOR_REGISTER_BOA(0721, VORISketchFactory, VORESkmSketchFactory)

HRESULT VORESkmSketchFactory::CreateSketch(const double iOrigin[3], const double iFirst[3], const double iSecond[3],
                                           int iMode, VORISketch_var& oSketch) {
  // Cleared first, so the early failures below leave it null.
  oSketch = nullptr;
  if (iMode != 0 || !iOrigin || !iFirst || !iSecond) return E_FAIL;
  VORMathPlane plane(VORMathPoint(iOrigin[0], iOrigin[1], iOrigin[2]), VORMathVector(iFirst[0], iFirst[1], iFirst[2]),
                     VORMathVector(iSecond[0], iSecond[1], iSecond[2]));
  VORBaseUnknown_var sketch = VORSkmGeometryFactory::CreateSketch(GetImpl(), plane, "Sketch");
  if (!sketch) return E_FAIL;
  // A sketch belongs to the shape its document belongs to.
  VORBaseUnknown_var shape = VORPLMRepReference::FindHolder(GetImpl());
  // A document without a holding shape is no error: the sketch is still returned.
  if (auto* holder = shape ? dynamic_cast<VORPLMRepReference*>(shape->GetImpl()) : nullptr) holder->AddObject(sketch);
  oSketch = sketch;
  // Tested again because the handle now has to be a VORISketch.
  return oSketch ? S_OK : E_FAIL;
}
