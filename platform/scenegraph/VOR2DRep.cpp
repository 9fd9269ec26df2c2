/*
 * Stores polygons and a box that grows with them, and draws each polygon through the render. Each
 * change updates the data first, then reports new bounds and invalidates the rep.
 */
#include "VOR2DRep.h"

#include "VORRender.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOR2DRep, Implementation, VORRep)

VOR2DRep* VOR2DRep::CreateRep() { return new (std::nothrow) VOR2DRep(); }

VOR2DRep::~VOR2DRep() = default;

void VOR2DRep::AddPolygon(const std::vector<float>& iXY) {
  // Five numbers keep four, two points; a single number holds no point.
  if (iXY.size() < 2) return;
  // An odd count leaves the last half-point out.
  std::vector<float> points(iXY.begin(), iXY.begin() + static_cast<std::ptrdiff_t>(iXY.size() / 2 * 2));
  for (std::size_t i = 0; i < points.size(); i += 2) _box.Add(points[i], points[i + 1]);
  _polygons.push_back(std::move(points));
  _Changed();
}

void VOR2DRep::RemoveAllPolygons() {
  _polygons.clear();
  // The box can only grow by union, so clearing it means starting again from an empty one.
  _box = VOR2DBoundingBox();
  _Changed();
}

void VOR2DRep::SetPlacement(const VOR3x3Matrix& iPlacement) {
  _placement = iPlacement;
  _hasPlacement = true;
  _Changed();
}

void VOR2DRep::_Changed() {
  _BoundsChanged();
  SetInvalid();
}

void VOR2DRep::Draw(VORRender& iRender, int) {
  for (const std::vector<float>& polygon : _polygons)
    iRender.ImmediateDraw2DPolygon(polygon.data(), static_cast<int>(polygon.size() / 2), 0, 0, nullptr, nullptr,
                                   nullptr, 0);
}
