/*
 * Passes breakout operations on to the VORIMelBreakoutDescriptionAccess interface of the same
 * object. The interface is looked up again on each call and nothing is kept between calls, so the
 * attributes behind that interface remain the single source of the data. Checks, notifications and
 * result resets happen there and not here.
 */
#include "VOREMelBreakoutDescription.h"

#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMelBreakoutDescription, DataExtension, VORIMelBreakoutDescription, "BreakOutDescription")
VOR_REGISTER_BOA(0028, VORIMelBreakoutDescription, VOREMelBreakoutDescription)

namespace {
// The access interface of the same breakout; null after an assertion when it is missing.
VORIMelBreakoutDescriptionAccess_var AccessOf(VORBaseUnknown* iImpl, bool iAssert = true) {
  // Asking the object for the interface can give null, so callers must test the handle before
  // using it.
  VORIMelBreakoutDescriptionAccess_var access(iImpl);
  if (!access && iAssert) VOR_ASSERT_NULL_HANDLER();
  return access;
}
}  // namespace

// Each forwarder answers E_UNEXPECTED when the access interface is missing.
#define VOR_FORWARD_TO_ACCESS(Call)                                            \
  VORIMelBreakoutDescriptionAccess_var access = AccessOf(GetImpl());          \
  return access ? access->Call : E_UNEXPECTED;

// The inner result comes back unchanged, so a caller must tell S_FALSE, an activation that was
// refused, from S_OK; SUCCEEDED accepts both.
HRESULT VOREMelBreakoutDescription::SetActive(bool iActive) { VOR_FORWARD_TO_ACCESS(SetActive(iActive)) }
HRESULT VOREMelBreakoutDescription::GetActive(bool& oActive) { VOR_FORWARD_TO_ACCESS(GetActive(oActive)) }
HRESULT VOREMelBreakoutDescription::SetPolygonDefPlane(const VORMathPlane& iPlane) { VOR_FORWARD_TO_ACCESS(SetPolygonDefPlane(iPlane)) }
HRESULT VOREMelBreakoutDescription::GetPolygonDefPlane(VORMathPlane& oPlane) { VOR_FORWARD_TO_ACCESS(GetPolygonDefPlane(oPlane)) }
HRESULT VOREMelBreakoutDescription::SetPolygonDef(const VORListPtrVORMathPoint2D& iPoints) { VOR_FORWARD_TO_ACCESS(SetPolygonDef(iPoints)) }
HRESULT VOREMelBreakoutDescription::GetPolygonDef(VORListPtrVORMathPoint2D& oPoints) { VOR_FORWARD_TO_ACCESS(GetPolygonDef(oPoints)) }
HRESULT VOREMelBreakoutDescription::SetDepthOffset(double iDepth) { VOR_FORWARD_TO_ACCESS(SetDepthOffset(iDepth)) }
HRESULT VOREMelBreakoutDescription::GetDepthOffset(double& oDepth) { VOR_FORWARD_TO_ACCESS(GetDepthOffset(oDepth)) }
HRESULT VOREMelBreakoutDescription::GetDepthPlane(VORMathPlane& oPlane) { VOR_FORWARD_TO_ACCESS(GetDepthPlane(oPlane)) }
HRESULT VOREMelBreakoutDescription::SetAssocEntity(const VORBaseUnknown_var& iEntity) { VOR_FORWARD_TO_ACCESS(SetAssocEntity(iEntity)) }
HRESULT VOREMelBreakoutDescription::GetAssocEntity(PLMIOmbVirtualObjectDescriptor_var& oDescriptor) { VOR_FORWARD_TO_ACCESS(GetAssocEntity(oDescriptor)) }
HRESULT VOREMelBreakoutDescription::UnsetAssocEntity() { VOR_FORWARD_TO_ACCESS(UnsetAssocEntity()) }
HRESULT VOREMelBreakoutDescription::SynchronizeAssocEntity() { VOR_FORWARD_TO_ACCESS(SynchronizeAssocEntity()) }
HRESULT VOREMelBreakoutDescription::GetPlaneInContext(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor, VORMathPlane& ioPlane) { VOR_FORWARD_TO_ACCESS(GetPlaneInContext(iDescriptor, ioPlane)) }

// A bool cannot carry an error code, so a missing access interface reads as not parallel. It is
// looked up without the assertion, which makes the two cases look the same to the caller.
bool VOREMelBreakoutDescription::ArePlanesParallel(const VORMathPlane& iPlane1, const VORMathPlane& iPlane2) {
  VORIMelBreakoutDescriptionAccess_var access = AccessOf(GetImpl(), false);
  return access && access->ArePlanesParallel(iPlane1, iPlane2);
}
