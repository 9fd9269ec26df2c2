// The sketcher's feature types: the absolute axis of a sketch and its 2D geometry, defined once per process.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORSkmStartups {
 public:
  static constexpr const char* kCatalog = "Sketcher.feat";
  // "Origin", "HDirection", "VDirection": three doubles each.
  static constexpr const char* kAxis = "SketchAxis";
  // "Start" and "End": two doubles each.
  static constexpr const char* kLine = "Sk2DLine";
  // "Center" (two doubles) and "Radius".
  static constexpr const char* kCircle = "Sk2DCircle";
  // "Points": (u, v) pairs in a row.
  static constexpr const char* kPolyline = "Sk2DPolyline";
  // "Coord": two doubles.
  static constexpr const char* kPoint = "Sk2DPoint";
  // Also defines the part modeler's types, whose sketch holds its geometry in "Geometry" and its positioning
  // type in "PositioningType".
  static void Define();
};
