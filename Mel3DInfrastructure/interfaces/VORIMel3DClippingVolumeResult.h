// The stored mesh of a clipping volume: points and triangles kept on a VolumeResult feature, computed on demand
// by the builder of the description that owns it and handed out as arrays for the scene graph.
#pragma once
#include "VORClassMacros.h"
#include "VORIDftViewPositioning.h"
#include "VORMathPoint.h"
#include "VORMathTransformation.h"

extern VOR_EXPORT const IID IID_VORIMel3DClippingVolumeResult;

class VOR_EXPORT VORIMel3DClippingVolumeResult : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingVolumeResult)
 public:
  // The result has points.
  virtual bool HasResult() = 0;
  // Builds and stores the mesh unless there is a result already.
  virtual HRESULT ComputeResult(const VORIDftViewPositioning_var& iViewPositioning, double iExtent,
                                const VORMathTransformation& iTransfo) = 0;
  virtual int GetPointCount() = 0;
  virtual int GetTriangleCount() = 0;
  // i from 1; -10203 outside 1 to the count, E_FAIL on an empty result.
  virtual HRESULT GetPoint(int i, double& oX, double& oY, double& oZ) = 0;
  virtual HRESULT GetTriangle(int i, int& oA, int& oB, int& oC) = 0;
  // The arrays stay the result's: neither freed nor kept by the caller across ResetResult.
  virtual HRESULT GetPoints(const VORMathPoint*& oPoints) = 0;
  virtual HRESULT GetTriangles(const int*& oTriangles) = 0;
  virtual HRESULT GetErrorTesselStatus(int& oStatus) = 0;
  virtual HRESULT SetErrorTesselStatus(int iStatus) = 0;
  // Empties the stored mesh and drops the arrays.
  virtual HRESULT ResetResult() = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DClippingVolumeResult)
