/*
 * Makes grids from an origin, two directions and a style, and adds bounds to them afterwards.
 * Create fills the axis system that GetAxisSystem copies out, and SetBounds reaches the fields of
 * an existing grid through its handle.
 */
#include "VORGSMCartesianGrid.h"

#include "VORParmAsStoredValue.h"

VOR_IMPLEMENT_CLASS(VORGSMCartesianGrid, Implementation, VORIGSMCartesianGrid)

VORBaseUnknown_var VORGSMCartesianGrid::Create(const VORMathPoint& iOrigin, const VORMathVector& iFirstDirection,
                                               const VORMathVector& iSecondDirection, int iStyle) {
  VORGSMCartesianGrid* grid = new VORGSMCartesianGrid;
  grid->_origin = iOrigin;
  grid->_first = iFirstDirection;
  grid->_second = iSecondDirection;
  grid->_style = iStyle;
  VORBaseUnknown_var handle;
  // Building a handle from a pointer would take a further reference; Attach passes on the creation
  // one.
  handle.Attach(grid);
  return handle;
}

HRESULT VORGSMCartesianGrid::SetBounds(const VORBaseUnknown_var& iGrid, int iFirstFlag, int iSecondFlag,
                                       double iFirstExtent, double iSecondExtent,
                                       const VORBaseUnknown_var& iStartPoint) {
  VORIGSMCartesianGrid_var grid(iGrid);
  // Another class could implement the interface, so the cast below relies on this class check. A
  // null or foreign grid is left unchanged.
  if (!grid || !grid->IsAKindOf("VORGSMCartesianGrid")) return E_FAIL;
  VORGSMCartesianGrid* self = static_cast<VORGSMCartesianGrid*>(grid._raw());
  self->_firstFlag = iFirstFlag;
  self->_secondFlag = iSecondFlag;
  // Each call makes new value objects, replacing those of earlier bounds.
  self->_firstExtent = VORParmAsStoredValue::Create(iFirstExtent);
  self->_secondExtent = VORParmAsStoredValue::Create(iSecondExtent);
  self->_startPoint = iStartPoint;
  return S_OK;
}

HRESULT VORGSMCartesianGrid::GetAxisSystem(VORMathPoint& oOrigin, VORMathVector& oFirstDirection,
                                           VORMathVector& oSecondDirection) {
  oOrigin = _origin;
  oFirstDirection = _first;
  oSecondDirection = _second;
  return S_OK;
}
