/*
 * Has the body's shape fill flat node and triangle arrays, then copies them into the mesh, nodes
 * first because a triangle may only name vertices already there.
 */
#include "VORTessPolyMeshTessellator.h"

#include <vector>

int VORTessPolyMeshTessellator::Compute(const VORBody* iBody, const VORTessSettings& iSettings, VORIPolyMesh* iMesh,
                                        VORSoftwareConfiguration*, const char*) {
  if (!iBody || !iMesh || iBody->GetShape().IsNull()) return 1;
  std::vector<double> nodes;
  std::vector<int> triangles;
  int diagnostic = iBody->GetShape().Mesh(iSettings.GetSag(), iSettings.GetAngle(), nodes, triangles);
  // Only 1 stops here; another diagnostic is kept and answered after the facets obtained have been
  // copied.
  if (diagnostic == 1) return 1;
  // Mesh vertices are numbered from 1 after those the mesh already holds.
  const int base = iMesh->GetVertexCount();
  for (std::size_t i = 0; i + 2 < nodes.size(); i += 3)
    if (iMesh->AddVertex(VORMathPoint(nodes[i], nodes[i + 1], nodes[i + 2])) == 0) return 2;
  // Corners count nodes from 0: with 8 vertices already in the mesh, corner 0 becomes vertex 9.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
    if (FAILED(iMesh->AddTriangle(base + triangles[t] + 1, base + triangles[t + 1] + 1, base + triangles[t + 2] + 1)))
      return 2;
  return diagnostic;
}
