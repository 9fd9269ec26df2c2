/*
 * Answers the filter queries of the types "GSMPlane" and "MechanicalRefPlane" with the plane
 * itself. IsFilterable sets the status to Filterable unconditionally and lets the base class turn
 * it into the result. Root, visible and background objects all come from GetImpl, so no father or
 * child is looked up.
 */
#include "VOREPlx3DWirePlaneVisuFilterable.h"

#include "VORGetEnv.h"

VOR_IMPLEMENT_CLASS(VOREPlx3DWirePlaneVisuFilterable, DataExtension, VORPlxExtVisuFilterable, "GSMPlane",
                    "MechanicalRefPlane")
VOR_REGISTER_BOA(0009, VORIPlxVisuFilterable, VOREPlx3DWirePlaneVisuFilterable)

namespace {
// This source's copy of the flag; the part and geometrical-set adapter's copy is the one that is read.
const bool s_nftaffsLM = VORGetEnv("NFTAFFS_LM") != nullptr;
}  // namespace

VOREPlx3DWirePlaneVisuFilterable::VOREPlx3DWirePlaneVisuFilterable() { (void)s_nftaffsLM; }
VOREPlx3DWirePlaneVisuFilterable::~VOREPlx3DWirePlaneVisuFilterable() = default;

HRESULT VOREPlx3DWirePlaneVisuFilterable::IsFilterable(VORBaseUnknown*, VORBaseUnknown*) {
  SetFilterableStatus(Filterable, 0);
  return GetHRFilterableStatus();
}

HRESULT VOREPlx3DWirePlaneVisuFilterable::GetRootObject(VORIPlxVisuFilterable_var& oRoot) {
  oRoot = VORIPlxVisuFilterable_var(GetImpl());
  return S_OK;
}

HRESULT VOREPlx3DWirePlaneVisuFilterable::GetVisibleObject(VORIPlxVisuFilterable_var& oVisible) {
  return GetRootObject(oVisible);
}

// Appends without clearing, so one list can gather the objects of several filterables.
HRESULT VOREPlx3DWirePlaneVisuFilterable::GetBkgdObjectsToFilter(VORListValVORBaseUnknown_var& ioObjects) {
  ioObjects.Append(VORBaseUnknown_var(GetImpl()));
  return S_OK;
}
