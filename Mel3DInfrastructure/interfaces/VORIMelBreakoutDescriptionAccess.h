// Access to the stored data of a breakout: activation, profile plane and profile, depth, associated entity and
// volume result.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORClassMacros.h"
#include "VORListPtrVORMathPoint2D.h"
#include "VORMathPlane.h"

extern VOR_EXPORT const IID IID_VORIMelBreakoutDescriptionAccess;

class VOR_EXPORT VORIMelBreakoutDescriptionAccess : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBreakoutDescriptionAccess)
 public:
  virtual HRESULT SetActive(bool iActive) = 0;
  virtual HRESULT GetActive(bool& oActive) = 0;
  // The profile plane, kept as the 12 coefficients of the transformation from the canonical frame.
  virtual HRESULT SetPolygonDefPlane(const VORMathPlane& iPlane) = 0;
  // S_OK and the plane untouched when none is stored; S_FALSE untouched when the stored list is malformed.
  virtual HRESULT GetPolygonDefPlane(VORMathPlane& oPlane) = 0;
  virtual HRESULT SetPolygonDef(const VORListPtrVORMathPoint2D& iPoints) = 0;
  // Appends new points, which the caller deletes.
  virtual HRESULT GetPolygonDef(VORListPtrVORMathPoint2D& oPoints) = 0;
  virtual HRESULT SetDepthOffset(double iDepth) = 0;
  virtual HRESULT GetDepthOffset(double& oDepth) = 0;
  // The profile plane moved by the depth offset along its normal.
  virtual HRESULT GetDepthPlane(VORMathPlane& oPlane) = 0;
  // Links an entity (a PLMIOmbVirtualObjectDescriptor) parallel to the profile plane and takes the depth from it.
  virtual HRESULT SetAssocEntity(const VORBaseUnknown_var& iEntity) = 0;
  virtual HRESULT GetAssocEntity(PLMIOmbVirtualObjectDescriptor_var& oDescriptor) = 0;
  // The VolumeResult feature of the breakout's prism; empty when it cannot be read.
  virtual VORBaseUnknown_var GetBreakoutVolumeResult() = 0;
  virtual HRESULT UnsetAssocEntity() = 0;
  virtual HRESULT SynchronizeAssocEntity() = 0;
  virtual bool ArePlanesParallel(const VORMathPlane& iPlane1, const VORMathPlane& iPlane2) = 0;
  // Carries the plane through the positions of the instances of the descriptor's path.
  virtual HRESULT GetPlaneInContext(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor, VORMathPlane& ioPlane) = 0;
};
VOR_DECLARE_HANDLE(VORIMelBreakoutDescriptionAccess)
