// Any grid of a working support: the base of the cartesian and the irregular grids.
#pragma once
#include "VORClassMacros.h"
#include "VORMathPoint.h"
#include "VORMathVector.h"

class VOR_EXPORT VORIGSMGrid : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIGSMGrid)
 public:
  virtual HRESULT GetAxisSystem(VORMathPoint& oOrigin, VORMathVector& oFirstDirection,
                                VORMathVector& oSecondDirection) = 0;
};
VOR_DECLARE_HANDLE(VORIGSMGrid)
