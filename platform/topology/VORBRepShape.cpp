/*
 * Builds solids, shells and compounds with Open CASCADE, sorts their content into pieces by
 * dimension and turns their faces into flat triangle lists. Each shape sits behind a shared
 * pointer, and a null pointer stands for the empty shape. The primitive builders return that empty
 * shape when a size is unusable or the library raises Standard_Failure, and the methods that read
 * a shape test the pointer first.
 */
#include "VORBRepShape.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <cmath>

struct VORBRepShapeData {
  TopoDS_Shape shape;
};

namespace {

// A null library shape becomes a null pointer, so testing _data is enough to recognise an empty
// shape. Copying a TopoDS_Shape copies only a light reference: the underlying topology stays
// shared with the source.
std::shared_ptr<const VORBRepShapeData> Wrap(const TopoDS_Shape& iShape) {
  if (iShape.IsNull()) return nullptr;
  auto data = std::make_shared<VORBRepShapeData>();
  data->shape = iShape;
  return data;
}

// The finite test is needed as well as the comparison, since infinity is greater than 0; NaN fails
// both.
bool Positive(double iValue) { return std::isfinite(iValue) && iValue > 0.0; }

}  // namespace

VORBRepShape VORBRepShape::Box(const VORMathPoint& iCorner, double iDx, double iDy, double iDz) {
  if (!Positive(iDx) || !Positive(iDy) || !Positive(iDz)) return {};
  try {
    BRepPrimAPI_MakeBox maker(gp_Pnt(iCorner.x, iCorner.y, iCorner.z), iDx, iDy, iDz);
    return VORBRepShape(Wrap(maker.Solid()));
  } catch (const Standard_Failure&) {
    return {};
  }
}

VORBRepShape VORBRepShape::Cylinder(const VORMathPoint& iBase, const VORMathVector& iAxis, double iRadius,
                                    double iHeight) {
  // gp_Dir raises on a zero-length vector, so a null axis is turned away first. It also
  // normalises, so the axis gives direction only: (0, 0, 5) with height 2 still makes a cylinder 2
  // high.
  if (!Positive(iRadius) || !Positive(iHeight) || !iAxis.IsFinite() || iAxis.IsNull()) return {};
  try {
    gp_Ax2 axis(gp_Pnt(iBase.x, iBase.y, iBase.z), gp_Dir(iAxis.x, iAxis.y, iAxis.z));
    BRepPrimAPI_MakeCylinder maker(axis, iRadius, iHeight);
    return VORBRepShape(Wrap(maker.Solid()));
  } catch (const Standard_Failure&) {
    return {};
  }
}

VORBRepShape VORBRepShape::Compound(const std::vector<VORBRepShape>& iShapes) {
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  // Empty entries are skipped. An empty list still gives a non-null compound, one in which Pieces
  // finds nothing.
  for (const VORBRepShape& shape : iShapes)
    if (shape._data) builder.Add(compound, shape._data->shape);
  return VORBRepShape(Wrap(compound));
}

VORBRepShape VORBRepShape::OpenBoxShell(const VORMathPoint& iCorner, double iDx, double iDy, double iDz) {
  VORBRepShape box = Box(iCorner, iDx, iDy, iDz);
  if (!box._data) return {};
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  double top = iCorner.z + iDz;
  // A face is left out only when all its vertices lie at the top height. For a corner at z = 0 and
  // iDz = 10, the side faces have vertices at 0 and stay, as does the bottom, which leaves five of
  // the six faces.
  for (TopExp_Explorer faces(box._data->shape, TopAbs_FACE); faces.More(); faces.Next()) {
    const TopoDS_Face& face = TopoDS::Face(faces.Current());
    TopExp_Explorer vertices(face, TopAbs_VERTEX);
    bool onTop = true;
    for (; vertices.More(); vertices.Next())
      if (std::fabs(BRep_Tool::Pnt(TopoDS::Vertex(vertices.Current())).Z() - top) > 1e-9) onTop = false;
    if (!onTop) builder.Add(shell, face);
  }
  // The missing top leaves four edges that belong to one face each, so the shell is marked as not
  // closed.
  shell.Closed(Standard_False);
  return VORBRepShape(Wrap(shell));
}

// Each piece is reported once, at its highest level, because the explorer's third argument skips
// anything inside a shape of that type. A box therefore gives the single entry {3, true}, and
// neither its shell nor its faces appear again. Solids come first, then loose shells, faces, wires
// and vertices.
std::vector<VORBRepShape::Piece> VORBRepShape::Pieces() const {
  std::vector<Piece> pieces;
  if (!_data) return pieces;
  const TopoDS_Shape& shape = _data->shape;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) pieces.push_back({3, true});
  for (TopExp_Explorer e(shape, TopAbs_SHELL, TopAbs_SOLID); e.More(); e.Next())
    pieces.push_back({2, BRep_Tool::IsClosed(e.Current())});
  for (TopExp_Explorer e(shape, TopAbs_FACE, TopAbs_SHELL); e.More(); e.Next()) pieces.push_back({2, false});
  for (TopExp_Explorer e(shape, TopAbs_WIRE, TopAbs_FACE); e.More(); e.Next()) pieces.push_back({1, false});
  for (TopExp_Explorer e(shape, TopAbs_VERTEX, TopAbs_EDGE); e.More(); e.Next()) pieces.push_back({0, false});
  return pieces;
}

// Returns 0 on success, 1 for an empty shape or an unusable deflection, and 2 when meshing fails
// or a face has no triangles. Results are appended to both lists without clearing them.
int VORBRepShape::Mesh(double iLinearDeflection, double iAngularDeflection, std::vector<double>& oNodes,
                       std::vector<int>& oTriangles) const {
  if (!_data || !Positive(iLinearDeflection) || !Positive(iAngularDeflection)) return 1;
  try {
    // Planes, cylinders and cones are straight along one direction: their boundary nodes alone keep within the
    // sag, and inner nodes would cost time growing with the square of the boundary. A shape with any other face
    // gets inner nodes everywhere.
    bool straight = true;
    for (TopExp_Explorer faces(_data->shape, TopAbs_FACE); faces.More() && straight; faces.Next()) {
      GeomAbs_SurfaceType type = BRepAdaptor_Surface(TopoDS::Face(faces.Current())).GetType();
      straight = type == GeomAbs_Plane || type == GeomAbs_Cylinder || type == GeomAbs_Cone;
    }
    IMeshTools_Parameters parameters;
    parameters.Deflection = iLinearDeflection;
    parameters.Angle = iAngularDeflection;
    // The mesher would keep a finer mesh already there: the old one goes, so that every sag gets its own.
    parameters.CleanModel = Standard_True;
    parameters.InternalVerticesMode = !straight;
    BRepMesh_IncrementalMesh mesher(_data->shape, parameters);
    // What the mesher leaves on the faces and edges is copied out below and then dropped: a shape meshed at many
    // sags keeps none of them.
    if (!mesher.IsDone()) {
      BRepTools::Clean(_data->shape);
      return 2;
    }
    int status = 0;
    for (TopExp_Explorer faces(_data->shape, TopAbs_FACE); faces.More(); faces.Next()) {
      const TopoDS_Face& face = TopoDS::Face(faces.Current());
      TopLoc_Location location;
      Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
      // A face without a triangulation is passed over, so status 2 can come with the triangles of
      // the other faces.
      if (triangulation.IsNull()) {
        status = 2;
        continue;
      }
      // Library indices start at 1 within each face, while the output counts from 0 over the whole
      // list. With 4 nodes already stored, base is 4 and triangle (1, 2, 3) becomes 4, 5, 6. Nodes
      // on an edge shared by two faces appear once for each face.
      const int base = static_cast<int>(oNodes.size() / 3);
      // Triangulation nodes are stored in the face's local frame, so the location must be applied
      // to place them in the shape's coordinates.
      const gp_Trsf placement = location.Transformation();
      for (int i = 1; i <= triangulation->NbNodes(); ++i) {
        gp_Pnt node = triangulation->Node(i).Transformed(placement);
        oNodes.insert(oNodes.end(), {node.X(), node.Y(), node.Z()});
      }
      // A reversed face has its triangles turning the other way round its outward normal.
      const bool reversed = face.Orientation() == TopAbs_REVERSED;
      for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
        int a = 0, b = 0, c = 0;
        triangulation->Triangle(t).Get(a, b, c);
        if (reversed) std::swap(b, c);
        oTriangles.insert(oTriangles.end(), {base + a - 1, base + b - 1, base + c - 1});
      }
    }
    BRepTools::Clean(_data->shape);
    return status;
  } catch (const Standard_Failure&) {
    return 2;
  }
}
