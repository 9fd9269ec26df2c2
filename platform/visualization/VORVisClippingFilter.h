// Scene-graph filter of up to six clipping planes: what lies on the back side of a plane (against its normal)
// is cut away. A plane with a zero normal clips nothing.
#pragma once
#include "VORVisFilter.h"

class VOR_EXPORT VORVisClippingFilter : public VORVisFilter {
  VOR_DECLARE_CLASS(VORVisClippingFilter)
 public:
  static constexpr int kMaxPlanes = 6;
  // A new filter with a reference for the caller, or null when the planes are refused (see SetClippingPlane).
  static VORVisClippingFilter* Create(int iCount, const float* iPoints, const float* iNormals, const int* iFirstFlags,
                                      const int* iSecondFlags, int iMask);
  ~VORVisClippingFilter() override;

  // Three floats per plane in iPoints and iNormals, one flag per plane in each flag array. E_INVALIDARG, the
  // filter unchanged, for a count outside 0 to 6, a missing array or a value that is not finite.
  HRESULT SetClippingPlane(int iCount, const float* iPoints, const float* iNormals, const int* iFirstFlags,
                           const int* iSecondFlags, int iMask);
  int GetPlaneCount() const { return _count; }
  // Plane iIndex (0-based): E_INVALIDARG outside.
  HRESULT GetPlane(int iIndex, VORMathPointf& oPoint, VORMathPointf& oNormal, int& oFirstFlag,
                   int& oSecondFlag) const;
  int GetMask() const { return _mask; }

  int Keeps(const VORMathPointf& iPoint) const override;

 private:
  VORVisClippingFilter() = default;
  int _count = 0;
  float _points[3 * kMaxPlanes] = {};
  float _normals[3 * kMaxPlanes] = {};
  int _firstFlags[kMaxPlanes] = {};
  int _secondFlags[kMaxPlanes] = {};
  int _mask = 0;
};
