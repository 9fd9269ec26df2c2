// The behaviour of a BreakOutDescription feature: a closed profile on a plane cut down to a depth, kept in its
// attributes; every change empties the breakout's volume result and tells the host view.
#pragma once
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecAttrKey.h"

class VOREMelBreakoutDescriptionAccess : public VORIMelBreakoutDescriptionAccess {
  VOR_DECLARE_CLASS(VOREMelBreakoutDescriptionAccess)
 public:
  HRESULT SetActive(bool iActive) override;
  HRESULT GetActive(bool& oActive) override;
  HRESULT SetPolygonDefPlane(const VORMathPlane& iPlane) override;
  HRESULT GetPolygonDefPlane(VORMathPlane& oPlane) override;
  HRESULT SetPolygonDef(const VORListPtrVORMathPoint2D& iPoints) override;
  HRESULT GetPolygonDef(VORListPtrVORMathPoint2D& oPoints) override;
  HRESULT SetDepthOffset(double iDepth) override;
  HRESULT GetDepthOffset(double& oDepth) override;
  HRESULT GetDepthPlane(VORMathPlane& oPlane) override;
  HRESULT SetAssocEntity(const VORBaseUnknown_var& iEntity) override;
  HRESULT GetAssocEntity(PLMIOmbVirtualObjectDescriptor_var& oDescriptor) override;
  VORBaseUnknown_var GetBreakoutVolumeResult() override;
  HRESULT UnsetAssocEntity() override;
  HRESULT SynchronizeAssocEntity() override;
  bool ArePlanesParallel(const VORMathPlane& iPlane1, const VORMathPlane& iPlane2) override;
  HRESULT GetPlaneInContext(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor, VORMathPlane& ioPlane) override;

 private:
  HRESULT _ResetBreakoutVolumeResult();
  HRESULT _FireBreakoutModification();
  // The reset and the notice that follow every change; their answers are not the setter's.
  void _AfterChange();
  // The key of the attribute in oAccess; an empty key after an assertion when the access is missing.
  VORISpecAttrKey_var _GetAttrKey(VORISpecAttrAccess_var& oAccess, const char* iName);
};
