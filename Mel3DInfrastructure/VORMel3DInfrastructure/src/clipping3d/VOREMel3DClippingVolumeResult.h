// The behaviour of a VolumeResult feature: the mesh of a clipping volume computed through its description's
// builder, stored as "PointsCoord" and "TrianglesIndex", and handed out as arrays cached until the next reset.
#pragma once
#include <memory>

#include "VORIMel3DClippingVolumeResult.h"

class VORISpecAttrAccess;
class VORISpecAttrKey;

class VOREMel3DClippingVolumeResult : public VORIMel3DClippingVolumeResult {
  VOR_DECLARE_CLASS(VOREMel3DClippingVolumeResult)
 public:
  bool HasResult() override;
  HRESULT ComputeResult(const VORIDftViewPositioning_var& iViewPositioning, double iExtent,
                        const VORMathTransformation& iTransfo) override;
  int GetPointCount() override;
  int GetTriangleCount() override;
  HRESULT GetPoint(int i, double& oX, double& oY, double& oZ) override;
  HRESULT GetTriangle(int i, int& oA, int& oB, int& oC) override;
  HRESULT GetPoints(const VORMathPoint*& oPoints) override;
  HRESULT GetTriangles(const int*& oTriangles) override;
  HRESULT GetErrorTesselStatus(int& oStatus) override;
  HRESULT SetErrorTesselStatus(int iStatus) override;
  HRESULT ResetResult() override;

 private:
  // The view positioning whose 3D clipping gives the sag; null after an assertion.
  VORIDftViewPositioning_var _FindViewPositioning(VORBaseUnknown* iDescription,
                                                  const VORIDftViewPositioning_var& iViewPositioning);
  int _ListSize(const char* iName);
  std::unique_ptr<VORMathPoint[]> _PointsCache;
  std::unique_ptr<int[]> _TrianglesCache;
};
