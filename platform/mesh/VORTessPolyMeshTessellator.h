// Tessellates a body of the geometric modeler into a polyhedral mesh.
#pragma once
#include "VORBody.h"
#include "VORIPolyMesh.h"
#include "VORSoftwareConfiguration.h"
#include "VORTessSettings.h"

class VOR_EXPORT VORTessPolyMeshTessellator {
 public:
  // Appends the body's facets to the mesh: the sag is the linear deflection and the angle the angular one; the
  // step is not bounded by the solid modeler's mesher. Answers the diagnostic: 0 done, 1 bad arguments or a body
  // without shape, 2 a face that could not be meshed (what was meshed stays in the mesh).
  static int Compute(const VORBody* iBody, const VORTessSettings& iSettings, VORIPolyMesh* iMesh,
                     VORSoftwareConfiguration* iConfiguration, const char* iCaller);
};
