/*
 * Computes a rep's sphere on request and keeps it until the bounds change. A change marks the
 * sphere stale and passes the notice upward once; later changes stay silent until
 * GetBoundingElement has refreshed the sphere.
 */
#include "VOR3DRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOR3DRep, Implementation, VORRep)

VOR3DRep::~VOR3DRep() = default;

// The sphere is not copied: the copy starts stale and computes its own on first request.
VOR3DRep::VOR3DRep(const VOR3DRep& iOther) : VORRep(iOther) {}

VOR3DRep& VOR3DRep::operator=(const VOR3DRep& iOther) {
  if (this != &iOther) {
    VORRep::operator=(iOther);
    _sphereStale = true;
  }
  return *this;
}

const VOR3DBoundingSphere& VOR3DRep::GetBoundingElement() const {
  if (_sphereStale) {
    VOR3DBoundingSphere sphere;
    ComputeBoundingElement(sphere);
    _sphere = sphere;
    _sphereStale = false;
  }
  return _sphere;
}

void VOR3DRep::_BoundsChanged() {
  // Already stale: the bags above were told when it went stale.
  if (_sphereStale) return;
  // Set before the parents are told, so a notice that came back here would stop at the test above.
  _sphereStale = true;
  VORRep::_BoundsChanged();
}

void VOR3DRep::ComputeBoundingElement(VOR3DBoundingSphere& oSphere) const { oSphere = VOR3DBoundingSphere(); }
