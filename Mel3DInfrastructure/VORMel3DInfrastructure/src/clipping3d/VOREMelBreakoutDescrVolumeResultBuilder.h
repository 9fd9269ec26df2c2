// Builds the prism of a breakout: its profile triangulated on the profile plane (moved by the extent) and on the
// depth plane, in opposite windings, joined by two side triangles per profile edge.
#pragma once
#include "VORIMelVolumeResultBuilder.h"

class VOREMelBreakoutDescrVolumeResultBuilder : public VORIMelVolumeResultBuilder {
  VOR_DECLARE_CLASS(VOREMelBreakoutDescrVolumeResultBuilder)
 public:
  // iSag is not used. Null when the breakout's plane, profile or depth plane is missing or malformed, or when
  // the profile does not triangulate into a simple polygon's n - 2 triangles.
  VORIPolyMesh* BuildVolumeMesh(const VORBaseUnknown_var& iVolumeResult, double iSag, double iExtent,
                                const VORMathTransformation& iTransfo) override;
};
