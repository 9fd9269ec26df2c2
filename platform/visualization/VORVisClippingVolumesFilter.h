// A scene-graph filter that cuts what a bag rep draws by triangulated volumes; it holds a reference on each.
#pragma once
#include <vector>

#include "VORVisClippingVolume.h"
#include "VORVisFilter.h"

class VOR_EXPORT VORVisClippingVolumesFilter : public VORVisFilter {
  VOR_DECLARE_CLASS(VORVisClippingVolumesFilter)
 public:
  ~VORVisClippingVolumesFilter() override;
  // A new filter with a reference for the caller: the clipping method and the largest count of volumes that the
  // renderer cuts by at once are kept for it.
  static VORVisClippingVolumesFilter* Create(int iClippingMethod, int iMaxVolumes);
  // E_INVALIDARG for no volume.
  HRESULT AddVolume(VORVisClippingVolume* iVolume);
  void RemoveAllVolumes();
  int GetVolumeCount() const { return static_cast<int>(_volumes.size()); }
  // Positions from 0; null outside.
  VORVisClippingVolume* GetVolume(int iIndex) const;
  HRESULT SetSupportedViewpointsType(int iType);
  HRESULT SetClippingDirectionMode(int iMode);
  int GetClippingMethod() const { return _method; }
  int GetMaxVolumes() const { return _maxVolumes; }
  int GetSupportedViewpointsType() const { return _viewpoints; }
  int GetClippingDirectionMode() const { return _direction; }

 private:
  VORVisClippingVolumesFilter() = default;
  int _method = 0, _maxVolumes = 0, _viewpoints = 0, _direction = 0;
  std::vector<VORVisClippingVolume*> _volumes;
};
