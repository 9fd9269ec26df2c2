// A regular grid of a working support: evenly spaced lines along the two directions of its axis system,
// laid from a start point over an extent in each direction.
#pragma once
#include "VORIGSMGrid.h"

class VOR_EXPORT VORIGSMCartesianGrid : public VORIGSMGrid {
  VOR_DECLARE_INTERFACE(VORIGSMCartesianGrid)
 public:
  // How the grid is laid: 1 a bounded grid from its start point over its extents, 2 an unbounded grid.
  virtual int GetGridStyle() = 0;
  // -1 when the grid runs against the direction, 1 along it.
  virtual int GetFirstDirectionFlag() = 0;
  virtual int GetSecondDirectionFlag() = 0;
  // The extents along each direction, as stored parameters (VORIParmAsStored).
  virtual VORBaseUnknown_var GetFirstExtent() = 0;
  virtual VORBaseUnknown_var GetSecondExtent() = 0;
  // The point feature the grid starts from (VORIMfGeom), or null to start from the origin.
  virtual VORBaseUnknown_var GetStartPoint() = 0;
};
VOR_DECLARE_HANDLE(VORIGSMCartesianGrid)
