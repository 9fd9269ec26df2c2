// The part modeler's feature types: the part, its bodies and its geometrical sets, defined once per process.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORPrtStartups {
 public:
  static constexpr const char* kCatalog = "PartDesign.feat";
  static constexpr const char* kPart = "MechanicalPart";
  static constexpr const char* kBody = "MechanicalTool";
  static constexpr const char* kGeometricalSet = "GSMTool";
  static constexpr const char* kOrderedGeometricalSet = "HybridBody";
  // Tools carry "Deactivated" (0 or 1), "Hidden" (0 or 1) and "BodyVisu" (1 when shown as a body).
  // Wireframe features ("PRTSketch", "GSMZeroDim", "GSMMonoDim", "GSMBiDim", "GSMPlane") carry "Dimension",
  // "Behavior3D", "Hidden", the features that use them ("Children"), their absorber and their master; a sketch
  // also carries its absolute axis feature ("AbsoluteAxis"), its 2D geometry ("Geometry") and its positioning type
  // ("PositioningType").
  static void Define();
};
