/*
 * Stands in for a 3D working support by keeping one grid object and giving it back on request.
 * Create makes the feature and passes the grid to SetGrid, which finds the extension behind the
 * feature and stores the handle there. The two grid factories touch no support; their result is
 * meant to be handed to Create or SetGrid.
 */
#include "VORHostWorkingSupport.h"

#include "VORGSMCartesianGrid.h"
#include "VORGSMIrregularGrid.h"
#include "VORHostGridTypes.h"
#include "VOROsmSUHandler.h"

VOR_IMPLEMENT_CLASS(VORHostWorkingSupport, DataExtension, VORIGSMWorkingSupport, "GSMWorkingSupport")
VOR_REGISTER_BOA(0370, VORIGSMWorkingSupport, VORHostWorkingSupport)

VORHostWorkingSupport::VORHostWorkingSupport() = default;
VORHostWorkingSupport::~VORHostWorkingSupport() = default;

VORBaseUnknown_var VORHostWorkingSupport::Create(VORIContainer* iContainer, const VORBaseUnknown_var& iGrid) {
  if (FAILED(VORHostGridTypes::Define())) return nullptr;
  VORBaseUnknown_var support;
  VOROsmSUHandler(VORHostGridTypes::kWorkingSupportType, "", VORHostGridTypes::kCatalog)
      .Instanciate(support, iContainer, VORUnicodeString("WorkingSupport"));
  // A support that could not be made skips SetGrid and is returned as null. SetGrid does not test
  // the grid, so a null grid is no failure.
  if (support && FAILED(SetGrid(support, iGrid))) return nullptr;
  return support;
}

HRESULT VORHostWorkingSupport::SetGrid(const VORBaseUnknown_var& iSupport, const VORBaseUnknown_var& iGrid) {
  VORIGSMWorkingSupport_var support(iSupport);
  // The cast below is valid only for this class, so a feature whose interface is answered by
  // another class is turned down.
  if (!support || !support->IsAKindOf("VORHostWorkingSupport")) return E_FAIL;
  // Replaces the grid set before; a null handle leaves the support without one.
  static_cast<VORHostWorkingSupport*>(support._raw())->_grid = iGrid;
  return S_OK;
}

VORBaseUnknown_var VORHostWorkingSupport::CartesianGrid(const VORMathPoint& iOrigin, const VORMathVector& iFirst,
                                                        const VORMathVector& iSecond, int iStyle) {
  return VORGSMCartesianGrid::Create(iOrigin, iFirst, iSecond, iStyle);
}

VORBaseUnknown_var VORHostWorkingSupport::IrregularGrid(const VORMathPoint& iOrigin, const VORMathVector& iFirst,
                                                        const VORMathVector& iSecond) {
  return VORGSMIrregularGrid::Create(iOrigin, iFirst, iSecond);
}
