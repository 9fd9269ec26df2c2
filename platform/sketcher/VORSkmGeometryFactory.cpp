/*
 * Creates sketches and their geometry as features in one container. Instanciate makes a feature
 * from a catalog; AddGeometry uses it, writes the coordinate lists and then links the result into
 * the sketch's "Geometry" list. CreateSketch makes the sketch feature and leaves its axis to
 * SetAxis. Imported geometry takes another route: it is a plain object handed to the sketch's
 * implementation, with no feature instantiated for it.
 */
#include "VORSkmGeometryFactory.h"

#include "Imported3DGeometry.h"
#include "VORESkmSketch.h"
#include "VORIContainer.h"
#include "VORIMelPosition3D.h"
#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORPrtStartups.h"
#include "VORSkmGeometryData.h"
#include "VORSkmStartups.h"

namespace {
VORBaseUnknown_var Instanciate(const char* iType, const char* iCatalog, VORBaseUnknown* iContainer,
                               const char* iName) {
  // The types must be defined before one can be instantiated. Only the first call does the work,
  // so repeating it here is cheap.
  VORSkmStartups::Define();
  VORBaseUnknown_var feature;
  VOROsmSUHandler(iType, "", iCatalog).Instanciate(feature, iContainer, VORUnicodeString(iName));
  // Callers judge success by whether this handle is null.
  return feature;
}

VORBaseUnknown_var ContainerOf(VORBaseUnknown* iFeature) {
  VORISpecObject_var spec(iFeature);
  VORBaseUnknown_var container;
  // Attach takes over the reference that GetFeatContainer returns, so it is released with the
  // handle.
  if (spec) container.Attach(spec->GetFeatContainer());
  return container;
}

// A geometry feature of the type in the sketch's container, aggregated by the sketch.
VORBaseUnknown_var AddGeometry(VORBaseUnknown* iSketch, const char* iType,
                               const std::vector<std::pair<const char*, std::vector<double>>>& iData) {
  // Geometry goes into the container that holds the sketch, so a sketch without a container cannot
  // get any.
  VORBaseUnknown_var container = ContainerOf(iSketch);
  if (!container) return nullptr;
  VORBaseUnknown_var geometry = Instanciate(iType, VORSkmStartups::kCatalog, container, iType);
  if (!geometry) return nullptr;
  for (const auto& [name, values] : iData)
    if (FAILED(VORSkmGeometryData::Write(geometry, name, values.data(), static_cast<int>(values.size()))))
      return nullptr;
  // Linked last, so that geometry whose coordinates could not be written does not appear among the
  // sketch's components. Position 0 appends, which keeps the components in order of creation.
  if (FAILED(VORMelAttrAccessToolbox::SetSpecObject(iSketch, "Geometry", geometry, 0))) return nullptr;
  return geometry;
}
}  // namespace

VORBaseUnknown_var VORSkmGeometryFactory::CreateSketch(VORBaseUnknown* iContainer, const VORMathPlane& iPlane,
                                                       const char* iName) {
  VORBaseUnknown_var sketch = Instanciate("PRTSketch", VORPrtStartups::kCatalog, iContainer, iName);
  // A sketch counts as created only once it has its axis.
  if (!sketch || FAILED(SetAxis(sketch, iPlane))) return nullptr;
  return sketch;
}

HRESULT VORSkmGeometryFactory::SetAxis(VORBaseUnknown* iSketch, const VORMathPlane& iPlane) {
  VORBaseUnknown_var container = ContainerOf(iSketch);
  if (!container) return E_FAIL;
  VORBaseUnknown_var axis = Instanciate(VORSkmStartups::kAxis, VORSkmStartups::kCatalog, container, "AbsoluteAxis");
  VORIMelPosition3D_var position(axis);
  // This test also covers a failed instantiation, since a null axis yields no position interface.
  if (!position || FAILED(position->SetPositionPlane(iPlane))) return E_FAIL;
  // No position is given here because the axis is a single reference, unlike the "Geometry" list.
  return VORMelAttrAccessToolbox::SetSpecObject(iSketch, "AbsoluteAxis", axis);
}

VORBaseUnknown_var VORSkmGeometryFactory::AddLine(VORBaseUnknown* iSketch, double iU1, double iV1, double iU2,
                                                  double iV2) {
  return AddGeometry(iSketch, VORSkmStartups::kLine, {{"Start", {iU1, iV1}}, {"End", {iU2, iV2}}});
}

VORBaseUnknown_var VORSkmGeometryFactory::AddCircle(VORBaseUnknown* iSketch, double iCenterU, double iCenterV,
                                                    double iRadius) {
  VORBaseUnknown_var circle = AddGeometry(iSketch, VORSkmStartups::kCircle, {{"Center", {iCenterU, iCenterV}}});
  // The radius is a single value, so it cannot travel with the lists that AddGeometry writes. It
  // is set after the circle has been linked to the sketch and has its default of 0 until then.
  if (circle && FAILED(VORMelAttrAccessToolbox::SetDouble(circle, "Radius", iRadius))) return nullptr;
  return circle;
}

VORBaseUnknown_var VORSkmGeometryFactory::AddPolyline(VORBaseUnknown* iSketch, const std::vector<double>& iCoords) {
  // Rounds down to whole pairs: five values give 5 / 2 * 2 = 4, so two points are stored.
  std::vector<double> coords(iCoords.begin(), iCoords.begin() + static_cast<std::ptrdiff_t>(iCoords.size() / 2 * 2));
  return AddGeometry(iSketch, VORSkmStartups::kPolyline, {{"Points", coords}});
}

VORBaseUnknown_var VORSkmGeometryFactory::AddPoint(VORBaseUnknown* iSketch, double iU, double iV) {
  return AddGeometry(iSketch, VORSkmStartups::kPoint, {{"Coord", {iU, iV}}});
}

VORBaseUnknown_var VORSkmGeometryFactory::AddImported(VORBaseUnknown* iSketch, double iU1, double iV1, double iU2,
                                                      double iV2) {
  VORISketch_var sketch(iSketch);
  // Imported geometry is kept by the implementation class, so the call needs a sketch that is
  // really a VORESkmSketch; any other object gives null.
  VORESkmSketch* implementation = sketch ? dynamic_cast<VORESkmSketch*>(sketch._raw()) : nullptr;
  if (!implementation) return nullptr;
  VORBaseUnknown_var geometry;
  geometry.Attach(new (std::nothrow) Imported3DGeometry(VORMathPoint2D(iU1, iV1), VORMathPoint2D(iU2, iV2)));
  if (geometry) implementation->_AddImported(geometry);
  return geometry;
}
