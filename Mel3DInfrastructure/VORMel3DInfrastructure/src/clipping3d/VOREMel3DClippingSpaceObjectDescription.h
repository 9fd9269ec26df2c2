// The behaviour of a SpaceObjectDescription feature: the link to a 3D object used as a clipping volume, with a
// cache of its descriptor, and the volume results computed for it.
#pragma once
#include "VORIMel3DClippingSpaceObjectDescription.h"

class VOREMel3DClippingSpaceObjectDescription : public VORIMel3DClippingSpaceObjectDescription {
  VOR_DECLARE_CLASS(VOREMel3DClippingSpaceObjectDescription)
 public:
  VOREMel3DClippingSpaceObjectDescription();
  ~VOREMel3DClippingSpaceObjectDescription() override;

  HRESULT SetVolumeDescription(const VORBaseUnknown_var& iVOD) override;
  HRESULT GetVolumeDescription(VORBaseUnknown_var& oObject) override;
  HRESULT GetVolumeDescriptionVOD(PLMIOmbVirtualObjectDescriptor_var& oVOD) override;
  HRESULT UnsetVolumeDescription() override;
  HRESULT GetVolumeDescriptionSyncStatus(int& oStatus) override;
  HRESULT SynchronizeVolumeDescription() override;
  HRESULT CreateVolumeResult(int& oIndex) override;
  VORBaseUnknown_var GetVolumeResult(int iIndex) override;
  int GetVolumeResultCount() override;
  HRESULT RemoveVolumeResult(int iIndex) override;
  HRESULT RemoveAllVolumeResults() override;

 private:
  PLMIOmbVirtualObjectDescriptor_var _VolumeDescriptionVOD;
};
