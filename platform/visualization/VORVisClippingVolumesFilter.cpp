/*
 * Holds volumes as raw pointers with references counted by hand: AddVolume takes one per entry,
 * and RemoveAllVolumes, which the destructor also runs, gives them back. A volume added twice is
 * therefore released twice. The method, limit, viewpoint and direction settings are stored and
 * returned as given.
 */
#include "VORVisClippingVolumesFilter.h"

#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORVisClippingVolumesFilter, Implementation, VORVisFilter)

VORVisClippingVolumesFilter::~VORVisClippingVolumesFilter() { RemoveAllVolumes(); }

VORVisClippingVolumesFilter* VORVisClippingVolumesFilter::Create(int iClippingMethod, int iMaxVolumes) {
  VORVisClippingVolumesFilter* filter = new (std::nothrow) VORVisClippingVolumesFilter;
  if (filter) filter->_method = iClippingMethod, filter->_maxVolumes = iMaxVolumes;
  return filter;
}

HRESULT VORVisClippingVolumesFilter::AddVolume(VORVisClippingVolume* iVolume) {
  if (!iVolume) return E_INVALIDARG;
  iVolume->AddRef();
  _volumes.push_back(iVolume);
  return S_OK;
}

void VORVisClippingVolumesFilter::RemoveAllVolumes() {
  for (VORVisClippingVolume* volume : _volumes) volume->Release();
  _volumes.clear();
}

// Adds no reference for the caller, who needs one of their own to use the volume after
// RemoveAllVolumes.
VORVisClippingVolume* VORVisClippingVolumesFilter::GetVolume(int iIndex) const {
  return iIndex >= 0 && iIndex < GetVolumeCount() ? _volumes[static_cast<std::size_t>(iIndex)] : nullptr;
}

HRESULT VORVisClippingVolumesFilter::SetSupportedViewpointsType(int iType) {
  _viewpoints = iType;
  return S_OK;
}

HRESULT VORVisClippingVolumesFilter::SetClippingDirectionMode(int iMode) {
  _direction = iMode;
  return S_OK;
}
