/*
 * Builds an irregular grid object from an axis system and a list of points, and hands copies of
 * them back. Create fills the fields before the handle goes out, and the getters only read them.
 */
#include "VORGSMIrregularGrid.h"

VOR_IMPLEMENT_CLASS(VORGSMIrregularGrid, Implementation, VORIGSMIrregularGrid)

VORBaseUnknown_var VORGSMIrregularGrid::Create(const VORMathPoint& iOrigin, const VORMathVector& iFirstDirection,
                                               const VORMathVector& iSecondDirection,
                                               const std::vector<VORMathPoint>& iPoints) {
  VORGSMIrregularGrid* grid = new VORGSMIrregularGrid;
  grid->_origin = iOrigin;
  grid->_first = iFirstDirection;
  grid->_second = iSecondDirection;
  grid->_points = iPoints;
  VORBaseUnknown_var handle;
  handle.Attach(grid);
  return handle;
}

HRESULT VORGSMIrregularGrid::GetAxisSystem(VORMathPoint& oOrigin, VORMathVector& oFirstDirection,
                                           VORMathVector& oSecondDirection) {
  oOrigin = _origin;
  oFirstDirection = _first;
  oSecondDirection = _second;
  return S_OK;
}

HRESULT VORGSMIrregularGrid::GetPoints(std::vector<VORMathPoint>& oPoints) {
  // Replaces what the caller's vector held; a grid created without points gives an empty vector
  // and still S_OK.
  oPoints = _points;
  return S_OK;
}
