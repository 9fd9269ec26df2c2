// An infinite plane of the geometric modeler, the geometry of a planar face.
#pragma once
#include "VORClassMacros.h"
#include "VORMathPlane.h"

class VOR_EXPORT VORPlane : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORPlane)
 public:
  // A new plane with a reference for the caller.
  static VORPlane* Create(const VORMathPlane& iPlane);
  const VORMathPlane& GetMathPlane() const { return _plane; }

 private:
  VORMathPlane _plane;
};
