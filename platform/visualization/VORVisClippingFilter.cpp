/*
 * Holds clipping planes in fixed arrays and tests points against them. Create makes an empty
 * filter and fills it through SetClippingPlane, which checks its whole input before writing. Keeps
 * reads only the first _count planes; the flags and the mask are stored and handed back but play
 * no part in that test.
 */
#include "VORVisClippingFilter.h"

#include <cmath>
#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORVisClippingFilter, Implementation, VORVisFilter)

VORVisClippingFilter::~VORVisClippingFilter() = default;

VORVisClippingFilter* VORVisClippingFilter::Create(int iCount, const float* iPoints, const float* iNormals,
                                                   const int* iFirstFlags, const int* iSecondFlags, int iMask) {
  VORVisClippingFilter* filter = new (std::nothrow) VORVisClippingFilter();
  if (!filter) return nullptr;
  if (FAILED(filter->SetClippingPlane(iCount, iPoints, iNormals, iFirstFlags, iSecondFlags, iMask))) {
    // Gives back the creation reference, so that a refused filter does not leak.
    filter->Release();
    return nullptr;
  }
  return filter;
}

HRESULT VORVisClippingFilter::SetClippingPlane(int iCount, const float* iPoints, const float* iNormals,
                                               const int* iFirstFlags, const int* iSecondFlags, int iMask) {
  if (iCount < 0 || iCount > kMaxPlanes) return E_INVALIDARG;
  if (iCount > 0 && (!iPoints || !iNormals || !iFirstFlags || !iSecondFlags)) return E_INVALIDARG;
  for (int i = 0; i < 3 * iCount; ++i)
    if (!std::isfinite(iPoints[i]) || !std::isfinite(iNormals[i])) return E_INVALIDARG;
  _count = iCount;
  // Runs over all the slots, not just the used ones: going from four planes to two leaves zeros in
  // slots 2 and 3 instead of old data.
  for (int i = 0; i < kMaxPlanes; ++i) {
    bool used = i < iCount;
    for (int c = 0; c < 3; ++c) {
      _points[3 * i + c] = used ? iPoints[3 * i + c] : 0.0f;
      _normals[3 * i + c] = used ? iNormals[3 * i + c] : 0.0f;
    }
    _firstFlags[i] = used ? iFirstFlags[i] : 0;
    _secondFlags[i] = used ? iSecondFlags[i] : 0;
  }
  _mask = iMask;
  return S_OK;
}

HRESULT VORVisClippingFilter::GetPlane(int iIndex, VORMathPointf& oPoint, VORMathPointf& oNormal, int& oFirstFlag,
                                       int& oSecondFlag) const {
  if (iIndex < 0 || iIndex >= _count) return E_INVALIDARG;
  oPoint = VORMathPointf(_points[3 * iIndex], _points[3 * iIndex + 1], _points[3 * iIndex + 2]);
  oNormal = VORMathPointf(_normals[3 * iIndex], _normals[3 * iIndex + 1], _normals[3 * iIndex + 2]);
  oFirstFlag = _firstFlags[iIndex];
  oSecondFlag = _secondFlags[iIndex];
  return S_OK;
}

int VORVisClippingFilter::Keeps(const VORMathPointf& iPoint) const {
  const float point[3] = {iPoint.x, iPoint.y, iPoint.z};
  for (int i = 0; i < _count; ++i) {
    // The sign of the dot product tells the side. For a plane through (0, 0, 1) with normal (0, 0,
    // 1), a point at z = 0 gives -1 and is cut, while one at z = 1 gives 0 and stays. One failed
    // plane is enough to cut; no planes keep everything.
    double side = 0.0;
    for (int c = 0; c < 3; ++c)
      side += (static_cast<double>(point[c]) - _points[3 * i + c]) * static_cast<double>(_normals[3 * i + c]);
    // A zero normal makes every side 0: the point stays.
    if (side < 0.0) return 0;
  }
  return 1;
}
