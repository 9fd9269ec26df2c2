/*
 * Walks the reps of each viewpoint, leaves out those its settings exclude, and lets the others
 * draw themselves back into the render. While drawing, reps push matrices and filters, and each
 * push needs its matching pop. The immediate drawing methods do nothing here; a derived render
 * overrides them and calls _Place to learn where a point lands and whether it is kept.
 */
#include "VORRender.h"

#include "VOR3DViewpoint.h"

VORRender::VORRender(VORSupport& iSupport) : _support(iSupport) {}

VORRender::~VORRender() = default;

int VORRender::DrawRepresentation(VORRep& iRep, int iInheritance, void*&) {
  // The answer is 0 whether the rep was drawn or left out, so a caller cannot tell the two apart
  // from it.
  if (!iRep.IsShown() && !_drawHidden) return 0;
  if (iRep.GetElementKind() == VORRep::Marker && !_markers) return 0;
  if (iRep.GetElementKind() == VORRep::Dynamic && !_dynamics) return 0;
  if (!(_mode & kDraw2DReps) && iRep.IsAKindOf("VOR2DRep")) return 0;
  iRep.Draw(*this, iInheritance);
  return 0;
}

int VORRender::Draw(const VORViewpointList& iViewpoints, int iInheritance, float) {
  for (int v = 0; v < iViewpoints.Size(); ++v) {
    VOR3DViewpoint* viewpoint = iViewpoints[v];
    for (int r = 0; r < viewpoint->GetRepCount(); ++r) {
      void* data = nullptr;
      DrawRepresentation(*viewpoint->GetRep(r), iInheritance, data);
    }
  }
  return 0;
}

VORRender& VORRender::PushMatrix(const VOR4x4Matrix&) {
  _saved.push_back(_current);
  return *this;
}

VORRender& VORRender::PushMatrix(const VOR3x3Matrix&) {
  _saved.push_back(_current);
  return *this;
}

VORRender& VORRender::PopMatrix() {
  if (!_saved.empty()) {
    _current = _saved.back();
    _saved.pop_back();
  }
  return *this;
}

void VORRender::PushAndApplyMatrix(const VOR4x4Matrix& iMatrix) {
  PushMatrix(iMatrix);
  // The push above happens even under an override, so the caller's PopMatrix still matches. The
  // local matrix goes on the left to act first: a local move of 1 in x under a current scale of 2
  // puts the rep's origin at x = 2.
  if (!_override) SetMatrix(iMatrix * _current);
}

void VORRender::PushFilters(const std::vector<VORVisFilter*>& iFilters) {
  for (const VORVisFilter* filter : iFilters) _filters.push_back(filter);
}

void VORRender::PopFilters(int iCount) {
  // Takes filters off the end, so an inner bag removes its own and leaves those of the bags around
  // it; the empty test stops a count that is too large.
  for (int i = 0; i < iCount && !_filters.empty(); ++i) _filters.pop_back();
}

void VORRender::ImmediateDrawPoints(const VORMathPointf*, int) {}

void VORRender::ImmediateDraw2DPolygon(const float*, int, int, int, const int*, const int*, const int*, int) {}

bool VORRender::_Place(const VORMathPoint& iPoint, VORMathPoint& oPlaced) const {
  // The filters below see the placed point, not the rep's own coordinates, and a single refusal is
  // enough to drop it.
  oPlaced = (_override ? *_override : _current).Transform(iPoint);
  if (_filtersApply)
    for (const VORVisFilter* filter : _filters)
      if (!filter->Keeps(VORMathPointf(oPlaced))) return false;
  return true;
}
