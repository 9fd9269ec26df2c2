// A 3D working support of the host's part stand-in: an extension of "GSMWorkingSupport" features that
// answers the grid object it was given.
#pragma once
#include "VORIContainer.h"
#include "VORIGSMWorkingSupport.h"
#include "VORMathPoint.h"
#include "VORMathVector.h"

class VOR_EXPORT VORHostWorkingSupport : public VORIGSMWorkingSupport {
  VOR_DECLARE_CLASS(VORHostWorkingSupport)
 public:
  VORHostWorkingSupport();
  ~VORHostWorkingSupport() override;

  VORBaseUnknown_var GetGrid() override { return _grid; }

  // A new working-support feature in the container with the grid (which may be null).
  static VORBaseUnknown_var Create(VORIContainer* iContainer, const VORBaseUnknown_var& iGrid);
  // A cartesian grid of the style, or an irregular one, on the plane's axis system.
  static VORBaseUnknown_var CartesianGrid(const VORMathPoint& iOrigin, const VORMathVector& iFirst,
                                          const VORMathVector& iSecond, int iStyle = 2);
  static VORBaseUnknown_var IrregularGrid(const VORMathPoint& iOrigin, const VORMathVector& iFirst,
                                          const VORMathVector& iSecond);
  static HRESULT SetGrid(const VORBaseUnknown_var& iSupport, const VORBaseUnknown_var& iGrid);

 private:
  VORBaseUnknown_var _grid;
};
