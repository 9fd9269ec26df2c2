// A representation drawn in a plane (texts, symbols, 2D geometry) under a 3D bag: closed polygons in its own
// 2D coordinates, placed by an optional affine matrix that the bag pushes before drawing it.
#pragma once
#include <vector>

#include "VOR2DBoundingBox.h"
#include "VOR3x3Matrix.h"
#include "VORRep.h"

class VOR_EXPORT VOR2DRep : public VORRep {
  VOR_DECLARE_CLASS(VOR2DRep)
 public:
  static VOR2DRep* CreateRep();
  ~VOR2DRep() override;

  // A closed polygon, x and y of each point in turn; fewer than one point adds nothing.
  void AddPolygon(const std::vector<float>& iXY);
  void RemoveAllPolygons();
  int GetPolygonCount() const { return static_cast<int>(_polygons.size()); }

  void SetPlacement(const VOR3x3Matrix& iPlacement);
  // Null when the rep stands at the origin of its bag.
  const VOR3x3Matrix* GetPlacement() const { return _hasPlacement ? &_placement : nullptr; }

  // The box of the polygons in the rep's own coordinates; empty for a rep without any.
  const VOR2DBoundingBox& GetBoundingElement() const { return _box; }

  void Draw(VORRender& iRender, int iInheritance) override;

 protected:
  VOR2DRep() = default;

 private:
  void _Changed();
  std::vector<std::vector<float>> _polygons;
  VOR2DBoundingBox _box;
  VOR3x3Matrix _placement;
  bool _hasPlacement = false;
};
