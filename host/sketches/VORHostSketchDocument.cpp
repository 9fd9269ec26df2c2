/*
 * Sets up a product, a shape under it and a sketch container inside the shape, then makes sketches
 * there through the container's own factory. CreateLineSketch builds on CreateSketch.
 * ClipViewBySketch is static and uses no document state: it reads a sketch's outline and hands it
 * to the view as a circle or a polygon.
 */
#include "VORHostSketchDocument.h"

#include "VORESkmSketchFactory.h"
#include "VORI2DCircle.h"
#include "VORIPlxClipping.h"
#include "VORISketch.h"
#include "VORMelTolerances.h"
#include "VORISketchFactory.h"
#include "VORPLMProductReference.h"
#include "VORPLMRepReference.h"
#include "VORPlxClippingToolbox.h"
#include "VORSkmGeometryFactory.h"
#include "VORSkmStartups.h"
#include "VORSpecContainer.h"

VORHostSketchDocument::VORHostSketchDocument(const char* iName)
    : _product(VORPLMProductReference::Create(iName)),
      _shape(VORPLMRepReference::Create(iName)),
      _container(VORSpecContainerFactory::Create(iName, VORESkmSketchFactory::kDocumentType)) {
  VORSkmStartups::Define();
  // The unchecked cast relies on _shape having been made by VORPLMRepReference::Create.
  auto* shape = static_cast<VORPLMRepReference*>(_shape->GetImpl());
  shape->AddRepInstance(_product, iName, _instance);
  shape->AddObject(_container);
}

VORHostSketchDocument::~VORHostSketchDocument() {
  if (_container) _container->Close();
}

VORBaseUnknown_var VORHostSketchDocument::CreateSketch(const VORMathPlane& iPlane) const {
  VORISketchFactory_var factory(_container);
  if (!factory) return nullptr;
  const VORMathPoint& o = iPlane.GetOrigin();
  const VORMathVector& h = iPlane.GetFirstDirection();
  const VORMathVector& v = iPlane.GetSecondDirection();
  const double origin[3] = {o.x, o.y, o.z}, first[3] = {h.x, h.y, h.z}, second[3] = {v.x, v.y, v.z};
  VORISketch_var sketch;
  factory->CreateSketch(origin, first, second, 0, sketch);
  return VORBaseUnknown_var(sketch);
}

VORBaseUnknown_var VORHostSketchDocument::CreateLineSketch(const std::vector<double>& iLines,
                                                           const VORMathPlane& iPlane) const {
  VORBaseUnknown_var sketch = CreateSketch(iPlane);
  if (!sketch) return nullptr;
  // Testing i + 3 avoids the unsigned wrap that size() - 3 would give on a short list. Ten values
  // make two lines, and the last two values are ignored.
  for (std::size_t i = 0; i + 3 < iLines.size(); i += 4)
    if (!VORSkmGeometryFactory::AddLine(sketch, iLines[i], iLines[i + 1], iLines[i + 2], iLines[i + 3])) return nullptr;
  return sketch;
}

HRESULT VORHostSketchDocument::ClipViewBySketch(VORBaseUnknown* iView, VORBaseUnknown* iSketch) {
  VORIPlxClipping_var clipping(iView);
  if (!clipping) return E_FAIL;
  VORMathPlane* plane = nullptr;
  std::vector<VORMathPoint2D> outline;
  const HRESULT rc = VORPlxClippingToolbox::GetGeometriesFromSketchClippingProfile(VORISpecObject_var(iSketch), plane,
                                                                                   outline);
  // The plane is not needed here; deleting it before the test frees it on failure as well.
  delete plane;
  if (FAILED(rc)) return rc;
  VORListValVORI2DWFGeometry_var circles;
  VORISketch_var(iSketch)->GetComponents("VORI2DCircle", circles);
  // A circle's outline is its centre and a point at the radius: (10, 10) and (13, 14) give a
  // radius of 5.
  if (circles.Size() == 1 && outline.size() == 2) {
    if (FAILED(clipping->SetClipCircle(outline[0], outline[0].DistanceTo(outline[1])))) return E_FAIL;
    return clipping->SetClipProfileMode(VORIPlxClipping::Circle);
  }
  const double closure = VORMelTolerances(iSketch).GetTolerance(MelTolLength);
  // A square given as five points, the last back on the first, becomes four. The size test comes
  // first because front() and back() need a point, and a lone point, at distance 0 from itself,
  // must stay.
  if (outline.size() > 1 && outline.front().DistanceTo(outline.back()) < closure) outline.pop_back();
  VORListValVORMathPoint2D polygon;
  for (const VORMathPoint2D& point : outline) polygon.Append(point);
  // The mode changes only once the view has accepted the polygon, so a refusal leaves the mode as
  // it was.
  if (FAILED(clipping->SetClipPolygon(polygon))) return E_FAIL;
  return clipping->SetClipProfileMode(VORIPlxClipping::Polygon);
}
