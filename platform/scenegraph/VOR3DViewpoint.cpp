/*
 * Keeps an ordered list of distinct reps, with one reference on each from AddRep until RemoveRep
 * or destruction. A render reads the list by index through GetRepCount and GetRep, which lends the
 * pointer without adding a reference.
 */
#include "VOR3DViewpoint.h"

#include <algorithm>

#include "VORSceneGraphFaults.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOR3DViewpoint, Implementation, VORBaseUnknown)

VOR3DViewpoint* VOR3DViewpoint::Create() { return new (std::nothrow) VOR3DViewpoint(); }

VOR3DViewpoint::~VOR3DViewpoint() {
  // The list is moved out first, so code run by a Release does not find a released rep in it.
  std::vector<VOR3DRep*> reps = std::move(_reps);
  for (VOR3DRep* rep : reps) rep->Release();
}

HRESULT VOR3DViewpoint::AddRep(VOR3DRep* iRep) {
  if (!iRep || std::find(_reps.begin(), _reps.end(), iRep) != _reps.end()) return S_FALSE;
  iRep->AddRef();
  _reps.push_back(iRep);
  return S_OK;
}

HRESULT VOR3DViewpoint::RemoveRep(VOR3DRep* iRep) {
  auto found = std::find(_reps.begin(), _reps.end(), iRep);
  if (found == _reps.end()) return S_FALSE;
  _reps.erase(found);
  // Released after leaving the list, because this may be the last reference.
  iRep->Release();
  return S_OK;
}

VOR3DRep* VOR3DViewpoint::GetRep(int iIndex) const {
  return iIndex >= 0 && iIndex < GetRepCount() ? _reps[static_cast<std::size_t>(iIndex)] : nullptr;
}

void* VOR3DViewpoint::operator new(std::size_t iSize) { return VORBaseUnknown::operator new(iSize); }
void* VOR3DViewpoint::operator new(std::size_t iSize, const std::nothrow_t& iTag) noexcept {
  // When this answers true the allocation fails without being tried, and Create returns null; the
  // throwing form above does not ask.
  if (VORSceneGraphFaults::_TakeAllocation(VORSceneGraphAllocation::Viewpoint)) return nullptr;
  return VORBaseUnknown::operator new(iSize, iTag);
}
void VOR3DViewpoint::operator delete(void* iPtr) noexcept { VORBaseUnknown::operator delete(iPtr); }
