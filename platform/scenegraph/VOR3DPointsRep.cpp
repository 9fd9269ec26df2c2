/*
 * Keeps a list of points, sends it to the render in a single call and bounds it when the base
 * class asks for a sphere. SetPoints and Translate both end in _Changed, which any new way of
 * editing the points must call too.
 */
#include "VOR3DPointsRep.h"

#include "VORRender.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOR3DPointsRep, Implementation, VOR3DRep)

VOR3DPointsRep* VOR3DPointsRep::CreateRep(const std::vector<VORMathPointf>& iPoints) {
  VOR3DPointsRep* rep = new (std::nothrow) VOR3DPointsRep();
  // No change notice is needed: a new rep has no bag above it and its sphere is still stale.
  if (rep) rep->_points = iPoints;
  return rep;
}

VOR3DPointsRep::~VOR3DPointsRep() = default;

void VOR3DPointsRep::SetPoints(const std::vector<VORMathPointf>& iPoints) {
  _points = iPoints;
  _Changed();
}

void VOR3DPointsRep::Translate(const VORMathVectorf& iVector) {
  for (VORMathPointf& p : _points) p = p + iVector;
  _Changed();
}

void VOR3DPointsRep::_Changed() {
  // Bounds go stale first, so a parent that asks for the sphere while being invalidated gets a
  // fresh one.
  _BoundsChanged();
  SetInvalid();
}

void VOR3DPointsRep::Draw(VORRender& iRender, int) {
  if (!_points.empty()) iRender.ImmediateDrawPoints(_points.data(), static_cast<int>(_points.size()));
}

void VOR3DPointsRep::ComputeBoundingElement(VOR3DBoundingSphere& oSphere) const {
  oSphere = VOR3DBoundingSphere::AroundPoints(_points.data(), _points.size());
}
