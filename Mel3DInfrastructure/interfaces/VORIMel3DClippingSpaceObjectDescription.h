// The stored description of a 3D object used as a clipping volume: its link, its synchronisation and the
// volume results (meshes) computed for it.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMel3DClippingSpaceObjectDescription;

class VOR_EXPORT VORIMel3DClippingSpaceObjectDescription : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingSpaceObjectDescription)
 public:
  // iVOD: a handle on a PLMIOmbVirtualObjectDescriptor.
  virtual HRESULT SetVolumeDescription(const VORBaseUnknown_var& iVOD) = 0;
  // S_OK with the descriptor of the linked object, S_FALSE when no link is set, E_FAIL when it does not resolve.
  virtual HRESULT GetVolumeDescription(VORBaseUnknown_var& oObject) = 0;
  virtual HRESULT GetVolumeDescriptionVOD(PLMIOmbVirtualObjectDescriptor_var& oVOD) = 0;
  virtual HRESULT UnsetVolumeDescription() = 0;
  virtual HRESULT GetVolumeDescriptionSyncStatus(int& oStatus) = 0;
  virtual HRESULT SynchronizeVolumeDescription() = 0;
  virtual HRESULT CreateVolumeResult(int& oIndex) = 0;
  // Member i (1-based) of the results; empty when there is none.
  virtual VORBaseUnknown_var GetVolumeResult(int iIndex) = 0;
  virtual int GetVolumeResultCount() = 0;
  virtual HRESULT RemoveVolumeResult(int iIndex) = 0;
  virtual HRESULT RemoveAllVolumeResults() = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DClippingSpaceObjectDescription)
