// Scene-graph filter of triangulated clipping volumes: what lies inside any of its volumes is cut away.
#pragma once
#include <vector>

#include "VORVisClippingVolume.h"
#include "VORVisFilter.h"

class VOR_EXPORT VORVisClippingVolumesFilter : public VORVisFilter {
  VOR_DECLARE_CLASS(VORVisClippingVolumesFilter)
 public:
  // A new filter with a reference for the caller: the clipping method and the most volumes it takes at once.
  static VORVisClippingVolumesFilter* Create(int iMethod, int iCount);
  ~VORVisClippingVolumesFilter() override;

  // The filter holds a reference of its own; S_FALSE for a null volume.
  HRESULT AddVolume(VORVisClippingVolume* iVolume);
  HRESULT RemoveAllVolumes();
  int GetVolumeCount() const { return static_cast<int>(_volumes.size()); }
  // From 0 to GetVolumeCount() - 1; null outside.
  VORVisClippingVolume* GetVolume(int iIndex) const;
  int GetMethod() const { return _method; }
  int GetCount() const { return _count; }
  HRESULT SetSupportedViewpointsType(int iType);
  int GetSupportedViewpointsType() const { return _viewpointsType; }
  HRESULT SetClippingDirectionMode(int iMode);
  int GetClippingDirectionMode() const { return _directionMode; }

  int Keeps(const VORMathPointf& iPoint) const override;

 private:
  VORVisClippingVolumesFilter() = default;
  int _method = 0, _count = 0, _viewpointsType = 0, _directionMode = 0;
  std::vector<VORVisClippingVolume*> _volumes;
};
