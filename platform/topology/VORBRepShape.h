// The boundary representation of a body: a shape of the solid modeler, held opaque so that no modeler header
// reaches the platform's callers. Copies share the shape, which is never changed once built.
#pragma once
#include <memory>
#include <vector>

#include "VORMathPoint.h"

struct VORBRepShapeData;

class VOR_EXPORT VORBRepShape {
 public:
  // A connected piece of the shape: a solid (dimension 3), a free shell (2, closed or not), a free face (2),
  // a free wire (1) or a free vertex (0).
  struct Piece {
    int dimension;
    bool closed;
  };

  VORBRepShape() = default;
  // Solids with faces parallel to the axes, from a corner and its three sizes; not built for a size <= 0.
  static VORBRepShape Box(const VORMathPoint& iCorner, double iDx, double iDy, double iDz);
  // A solid cylinder of the radius and height on the axis through iBase.
  static VORBRepShape Cylinder(const VORMathPoint& iBase, const VORMathVector& iAxis, double iRadius, double iHeight);
  // One shape holding all the given ones.
  static VORBRepShape Compound(const std::vector<VORBRepShape>& iShapes);
  // The shell of the box without its top face: a shell that bounds no volume.
  static VORBRepShape OpenBoxShell(const VORMathPoint& iCorner, double iDx, double iDy, double iDz);

  bool IsNull() const { return !_data; }
  std::vector<Piece> Pieces() const;
  // Meshes the faces with the linear and angular deflections and appends the nodes (x, y, z in turn) and the
  // triangles (three 0-based node indexes, counter-clockwise seen from outside); face placements applied.
  // 0 when every face got a mesh, 1 for a null shape or bad deflections, 2 when a face could not be meshed.
  int Mesh(double iLinearDeflection, double iAngularDeflection, std::vector<double>& oNodes,
           std::vector<int>& oTriangles) const;

 private:
  explicit VORBRepShape(std::shared_ptr<const VORBRepShapeData> iData) : _data(std::move(iData)) {}
  std::shared_ptr<const VORBRepShapeData> _data;
};
