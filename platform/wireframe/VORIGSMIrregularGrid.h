// A grid of a working support whose lines pass through points placed one by one.
#pragma once
#include <vector>

#include "VORIGSMGrid.h"

class VOR_EXPORT VORIGSMIrregularGrid : public VORIGSMGrid {
  VOR_DECLARE_INTERFACE(VORIGSMIrregularGrid)
 public:
  virtual HRESULT GetPoints(std::vector<VORMathPoint>& oPoints) = 0;
};
VOR_DECLARE_HANDLE(VORIGSMIrregularGrid)
