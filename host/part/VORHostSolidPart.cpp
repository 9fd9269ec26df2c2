/*
 * Builds a fixed sample part in its constructor: three bodies go through AddSolidBody, and the
 * open shell goes in a geometrical set. The factory makes each shape, and VOREPrtBodyRequest
 * attaches it as the feature's 3D result. The structure and the factory must both exist before the
 * first AddSolidBody call, which the initializer list ensures.
 */
#include "VORHostSolidPart.h"

#include "VOREPrtBodyRequest.h"

VORHostSolidPart::VORHostSolidPart(VORIContainer* iContainer, const char* iName)
    : _structure(iContainer, iName), _factory(VORGeoFactory::Create()) {
  _box = AddSolidBody("Box", VORBRepShape::Box(VORMathPoint(0, 0, 0), 40, 30, 20));
  _cylinder = AddSolidBody("Cylinder", VORBRepShape::Cylinder(VORMathPoint(100, 0, 0), VORMathVector(0, 0, 1), 10, 50));
  // The solids span x 0..5 and 10..15, so a gap of 5 keeps them apart within one result.
  _twoSolids = AddSolidBody("TwoSolids", VORBRepShape::Compound({VORBRepShape::Box(VORMathPoint(0, 100, 0), 5, 5, 5),
                                                                 VORBRepShape::Box(VORMathPoint(10, 100, 0), 5, 5, 5)}));
  _openShell = _structure.AddOrderedGeometricalSet(_structure.Part(), "OpenShell");
  VOREPrtBodyRequest::SetDefault3DViewBody(_openShell, _factory ? _factory->CreateBody(VORBRepShape::OpenBoxShell(
                                                                        VORMathPoint(0, 200, 0), 10, 10, 10))
                                                                : nullptr);
}

VORHostSolidPart::~VORHostSolidPart() {
  // The results hold their bodies; they go with the tools, the factory's own references here.
  if (_factory) _factory->Release();
}

VORBaseUnknown_var VORHostSolidPart::AddSolidBody(const char* iName, const VORBRepShape& iShape) {
  VORBaseUnknown_var body = _structure.AddBody(_structure.Part(), iName);
  // Without a factory the feature is still created and returned, with a null result body.
  VOREPrtBodyRequest::SetDefault3DViewBody(body, _factory ? _factory->CreateBody(iShape) : nullptr);
  return body;
}
