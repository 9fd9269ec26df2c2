// The measuring render of VORDftFMB3DBagRep2DRepMBComputation: a 2D rep counts as the rectangle that bounds
// it, and a 2D placement enters the 3D matrix so that the rectangle lands where the rep is drawn.
#pragma once
#include "VOR3DBoundingBoxRender.h"

class VORMel2DRepBoundingBoxRender : public VOR3DBoundingBoxRender {
 public:
  using VOR3DBoundingBoxRender::VOR3DBoundingBoxRender;
  ~VORMel2DRepBoundingBoxRender() override;

  int DrawRepresentation(VORRep& iRep, int iInheritance, void*& ioData) override;
  using VOR3DBoundingBoxRender::PushMatrix;
  VORRender& PushMatrix(const VOR3x3Matrix& iMatrix) override;
};
