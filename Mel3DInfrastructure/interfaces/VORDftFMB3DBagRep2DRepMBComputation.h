// A frame-mini-box bag rep whose measurement also counts the 2D reps placed under it, each as the rectangle
// that bounds it. Made with the 2D-rep flag at 0 it measures exactly as its base.
#pragma once
#include "VORDftFMB3DBagRep.h"

class VOR_EXPORT VORDftFMB3DBagRep2DRepMBComputation : public VORDftFMB3DBagRep {
  VOR_DECLARE_CLASS(VORDftFMB3DBagRep2DRepMBComputation)
 public:
  // A new rep with a reference for the caller; null when out of memory.
  static VORDftFMB3DBagRep2DRepMBComputation* CreateRep(unsigned char iWith2DReps);
  ~VORDftFMB3DBagRep2DRepMBComputation() override;
  VORDftFMB3DBagRep2DRepMBComputation(const VORDftFMB3DBagRep2DRepMBComputation& iOther);
  VORDftFMB3DBagRep2DRepMBComputation& operator=(const VORDftFMB3DBagRep2DRepMBComputation& iOther);

  VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation& iTransformation) override;
  unsigned char GetWith2DReps() const { return _with2DReps; }

 private:
  explicit VORDftFMB3DBagRep2DRepMBComputation(unsigned char iWith2DReps);
  unsigned char _with2DReps;
};
