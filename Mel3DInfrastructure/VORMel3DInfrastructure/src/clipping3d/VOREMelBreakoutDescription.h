// The breakout handed to hosts: every operation goes to the breakout's access interface; the volume result is
// not offered.
#pragma once
#include "VORIMelBreakoutDescription.h"

// Has no fields of its own, so any number of handles to one breakout see the same values. A new
// operation must be added to the access interface as well before it can be forwarded.
class VOREMelBreakoutDescription : public VORIMelBreakoutDescription {
  VOR_DECLARE_CLASS(VOREMelBreakoutDescription)
 public:
  HRESULT SetActive(bool iActive) override;
  HRESULT GetActive(bool& oActive) override;
  HRESULT SetPolygonDefPlane(const VORMathPlane& iPlane) override;
  HRESULT GetPolygonDefPlane(VORMathPlane& oPlane) override;
  HRESULT SetPolygonDef(const VORListPtrVORMathPoint2D& iPoints) override;
  // Appends newly allocated points without emptying the list first; the caller must delete them.
  HRESULT GetPolygonDef(VORListPtrVORMathPoint2D& oPoints) override;
  HRESULT SetDepthOffset(double iDepth) override;
  HRESULT GetDepthOffset(double& oDepth) override;
  HRESULT GetDepthPlane(VORMathPlane& oPlane) override;
  HRESULT SetAssocEntity(const VORBaseUnknown_var& iEntity) override;
  HRESULT GetAssocEntity(PLMIOmbVirtualObjectDescriptor_var& oDescriptor) override;
  HRESULT UnsetAssocEntity() override;
  HRESULT SynchronizeAssocEntity() override;
  bool ArePlanesParallel(const VORMathPlane& iPlane1, const VORMathPlane& iPlane2) override;
  // ioPlane goes in as placed in the deepest instance and comes out placed in the root.
  HRESULT GetPlaneInContext(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor, VORMathPlane& ioPlane) override;
};
