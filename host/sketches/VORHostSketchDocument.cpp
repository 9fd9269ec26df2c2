#include "VORHostSketchDocument.h"

#include "VORESkmSketchFactory.h"
#include "VORISketchFactory.h"
#include "VORPLMProductReference.h"
#include "VORPLMRepReference.h"
#include "VORSkmGeometryFactory.h"
#include "VORSkmStartups.h"
#include "VORSpecContainer.h"

VORHostSketchDocument::VORHostSketchDocument(const char* iName)
    : _product(VORPLMProductReference::Create(iName)),
      _shape(VORPLMRepReference::Create(iName)),
      _container(VORSpecContainerFactory::Create(iName, VORESkmSketchFactory::kDocumentType)) {
  VORSkmStartups::Define();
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
  for (std::size_t i = 0; i + 3 < iLines.size(); i += 4)
    if (!VORSkmGeometryFactory::AddLine(sketch, iLines[i], iLines[i + 1], iLines[i + 2], iLines[i + 3])) return nullptr;
  return sketch;
}
