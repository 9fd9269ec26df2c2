// The host's sample part of real solids: a box body, a cylinder body, a body of two solids and a geometrical
// set whose result is an open shell (which no clipping volume may use), each with its "MfDefault3DView" body.
#pragma once
#include "VORGeoFactory.h"
#include "VORHostPartStructure.h"

class VOR_EXPORT VORHostSolidPart {
 public:
  // Box 0..40 x 0..30 x 0..20; cylinder of radius 10 and height 50 on the z axis through (100, 0, 0).
  explicit VORHostSolidPart(VORIContainer* iContainer, const char* iName = "SolidPart");
  ~VORHostSolidPart();
  VORHostSolidPart(const VORHostSolidPart&) = delete;
  VORHostSolidPart& operator=(const VORHostSolidPart&) = delete;

  VORBaseUnknown* Part() const { return _structure.Part(); }
  const VORBaseUnknown_var& Box() const { return _box; }
  const VORBaseUnknown_var& Cylinder() const { return _cylinder; }
  const VORBaseUnknown_var& TwoSolids() const { return _twoSolids; }
  const VORBaseUnknown_var& OpenShell() const { return _openShell; }
  VORGeoFactory* Factory() const { return _factory; }
  // A further body under the part whose 3D result stands on the shape (a body of the part's factory).
  VORBaseUnknown_var AddSolidBody(const char* iName, const VORBRepShape& iShape);

 private:
  VORHostPartStructure _structure;
  VORGeoFactory* _factory;
  VORBaseUnknown_var _box, _cylinder, _twoSolids, _openShell;
};
