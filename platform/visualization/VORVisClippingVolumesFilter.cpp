#include "VORVisClippingVolumesFilter.h"

#include <new>


VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORVisClippingVolumesFilter, Implementation, VORVisFilter)

VORVisClippingVolumesFilter* VORVisClippingVolumesFilter::Create(int iMethod, int iCount) {
  VORVisClippingVolumesFilter* filter = new (std::nothrow) VORVisClippingVolumesFilter();
  if (!filter) return nullptr;
  filter->_method = iMethod;
  filter->_count = iCount;
  return filter;
}

VORVisClippingVolumesFilter::~VORVisClippingVolumesFilter() { RemoveAllVolumes(); }

HRESULT VORVisClippingVolumesFilter::AddVolume(VORVisClippingVolume* iVolume) {
  if (!iVolume) return S_FALSE;
  iVolume->AddRef();
  _volumes.push_back(iVolume);
  return S_OK;
}

HRESULT VORVisClippingVolumesFilter::RemoveAllVolumes() {
  std::vector<VORVisClippingVolume*> volumes = std::move(_volumes);
  _volumes.clear();
  for (VORVisClippingVolume* volume : volumes) volume->Release();
  return S_OK;
}

VORVisClippingVolume* VORVisClippingVolumesFilter::GetVolume(int iIndex) const {
  return iIndex >= 0 && iIndex < GetVolumeCount() ? _volumes[static_cast<std::size_t>(iIndex)] : nullptr;
}

HRESULT VORVisClippingVolumesFilter::SetSupportedViewpointsType(int iType) {
  _viewpointsType = iType;
  return S_OK;
}

HRESULT VORVisClippingVolumesFilter::SetClippingDirectionMode(int iMode) {
  _directionMode = iMode;
  return S_OK;
}

int VORVisClippingVolumesFilter::Keeps(const VORMathPointf& iPoint) const {
  VORMathPoint point(iPoint.x, iPoint.y, iPoint.z);
  for (const VORVisClippingVolume* volume : _volumes)
    if (volume->Contains(point)) return 0;
  return 1;
}
