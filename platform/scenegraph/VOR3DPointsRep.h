// A leaf of 3D space drawn as its points (the vertices of a part's tessellation, say): the simplest content
// a bag can hold, whose bounds follow every move.
#pragma once
#include <vector>

#include "VOR3DRep.h"

class VOR_EXPORT VOR3DPointsRep : public VOR3DRep {
  VOR_DECLARE_CLASS(VOR3DPointsRep)
 public:
  // A new rep holding the points, with a reference for the caller; null when it cannot be allocated.
  static VOR3DPointsRep* CreateRep(const std::vector<VORMathPointf>& iPoints = {});
  ~VOR3DPointsRep() override;

  const std::vector<VORMathPointf>& GetPoints() const { return _points; }
  // Each change of the points invalidates the rep and moves the bounds of every bag above it.
  void SetPoints(const std::vector<VORMathPointf>& iPoints);
  void Translate(const VORMathVectorf& iVector);

  void Draw(VORRender& iRender, int iInheritance) override;

 protected:
  VOR3DPointsRep() = default;
  void ComputeBoundingElement(VOR3DBoundingSphere& oSphere) const override;

 private:
  void _Changed();
  std::vector<VORMathPointf> _points;
};
