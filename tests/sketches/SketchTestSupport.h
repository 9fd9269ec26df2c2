// What the sketch tests share: a part document that holds sketches, and point comparisons.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "VORHostSketchDocument.h"
#include "VORISpecObject.h"
#include "VORLogCapture.h"
#include "VORMath2D.h"
#include "VORMathPlane.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORSkmGeometryFactory.h"
#include "VORSkmStartups.h"
#include "VORSpecFaults.h"

// Compares points coordinate by coordinate within an absolute tolerance, and gives the sketch
// tests a fixture with a document of its own to draw in. Lines and Empty create sketches in that
// document, on the default plane unless another is given. A NaN coordinate fails these
// comparisons.
inline void ExpectPoint2D(const VORMathPoint2D& iExpected, const VORMathPoint2D& iActual, double iTolerance = 1e-9) {
  EXPECT_NEAR(iExpected.x, iActual.x, iTolerance);
  EXPECT_NEAR(iExpected.y, iActual.y, iTolerance);
}

inline void ExpectPoint3D(const VORMathPoint& iExpected, const VORMathPoint& iActual, double iTolerance = 1e-9) {
  EXPECT_NEAR(iExpected.x, iActual.x, iTolerance);
  EXPECT_NEAR(iExpected.y, iActual.y, iTolerance);
  EXPECT_NEAR(iExpected.z, iActual.z, iTolerance);
}

class SketchTest : public ::testing::Test {
 protected:
  // Runs even after a fatal assertion, so faults set by one test do not reach the next.
  ~SketchTest() override { VORSpecFaults::Clear(); }
  // Four numbers, x1, y1, x2, y2, describe one line.
  VORISpecObject_var Lines(const std::vector<double>& iLines, const VORMathPlane& iPlane = VORMathPlane()) {
    return VORISpecObject_var(document.CreateLineSketch(iLines, iPlane));
  }
  VORISpecObject_var Empty(const VORMathPlane& iPlane = VORMathPlane()) {
    return VORISpecObject_var(document.CreateSketch(iPlane));
  }
  VORHostSketchDocument document;
};
