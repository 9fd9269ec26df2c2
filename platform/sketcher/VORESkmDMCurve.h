// The mathematical view of the sketches' polyline features: their end coordinates.
#pragma once
#include "IDMCurve2D.h"
#include "VORSkmMathCurveFeature.h"

class VOR_EXPORT VORESkmDMCurve : public VORSkmMathCurveFeature<IDMCurve2D> {
  VOR_DECLARE_CLASS(VORESkmDMCurve)
};
