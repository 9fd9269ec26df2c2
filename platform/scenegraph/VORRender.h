// A render walks reps and receives what they draw. It keeps the current matrix with a stack of saved ones,
// the filters in force, and the choices of what is left out (markers, dynamic elements, hidden reps, 2D reps).
#pragma once
#include <vector>

#include "VOR3x3Matrix.h"
#include "VOR4x4Matrix.h"
#include "VORRep.h"
#include "VORSupport.h"
#include "VORVisFilter.h"
#include "VORViewpointList.h"

class VOR_EXPORT VORRender {
 public:
  // Mode bit: 2D reps reach DrawRepresentation; without it a walk skips them.
  static constexpr unsigned int kDraw2DReps = 0x20;

  explicit VORRender(VORSupport& iSupport);
  virtual ~VORRender();
  VORRender(const VORRender&) = delete;
  VORRender& operator=(const VORRender&) = delete;

  VORSupport& GetSupport() const { return _support; }
  void DisableMarkerElements() { _markers = false; }
  void DisableDynamicElements() { _dynamics = false; }
  void SetFiltersApply(int iApply) { _filtersApply = iApply != 0; }
  int GetFiltersApply() const { return _filtersApply; }
  unsigned int GetModeFlags() const { return _mode; }
  void SetModeFlags(unsigned int iMode) { _mode = iMode; }
  void SetDrawHidden(bool iDrawHidden) { _drawHidden = iDrawHidden; }

  // Draws one rep unless this render leaves it out; answers 0.
  virtual int DrawRepresentation(VORRep& iRep, int iInheritance, void*& ioData);
  // Draws the reps of every viewpoint of the list through DrawRepresentation; answers 0.
  int Draw(const VORViewpointList& iViewpoints, int iInheritance, float iScale);

  // Saves the current matrix; the current matrix itself changes only through SetMatrix.
  virtual VORRender& PushMatrix(const VOR4x4Matrix& iMatrix);
  // Saves the current matrix for a 2D placement; an ordinary render draws 2D reps flat at their placement,
  // so the placement does not enter the 3D matrix.
  virtual VORRender& PushMatrix(const VOR3x3Matrix& iMatrix);
  // Back to the matrix saved by the last push; nothing without one.
  VORRender& PopMatrix();
  // Pushes a rep's local matrix and, unless the matrix is overridden, composes it into the current one.
  void PushAndApplyMatrix(const VOR4x4Matrix& iMatrix);
  const VOR4x4Matrix& GetMatrix() const { return _current; }
  void SetMatrix(const VOR4x4Matrix& iMatrix) { _current = iMatrix; }
  // While set, points are placed by this matrix whatever is pushed (a rep fixed on the screen, say).
  const VOR4x4Matrix* GetMatrixOverride() const { return _override; }
  void SetMatrixOverride(const VOR4x4Matrix* iMatrix) { _override = iMatrix; }

  void PushFilters(const std::vector<VORVisFilter*>& iFilters);
  void PopFilters(int iCount);

  // Points of 3D space in the coordinates of the rep being drawn.
  virtual void ImmediateDrawPoints(const VORMathPointf* iPoints, int iCount);
  // A closed polygon of the plane z = 0 of the rep being drawn: x and y of each of the iCount points.
  virtual void ImmediateDraw2DPolygon(const float* iXY, int iCount, int iFlags, int iMode, const int* iIndices1,
                                      const int* iIndices2, const int* iIndices3, int iIndexCount);

 protected:
  // Where the render puts a point of the rep being drawn, and whether the filters in force let it through.
  bool _Place(const VORMathPoint& iPoint, VORMathPoint& oPlaced) const;

 private:
  VORSupport& _support;
  VOR4x4Matrix _current;
  std::vector<VOR4x4Matrix> _saved;
  const VOR4x4Matrix* _override = nullptr;
  std::vector<const VORVisFilter*> _filters;
  unsigned int _mode = 0;
  bool _markers = true;
  bool _dynamics = true;
  bool _filtersApply = false;
  bool _drawHidden = false;
};
