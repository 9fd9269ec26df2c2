/*
 * Keeps the grids of a window in step with the owner views it observes. AddBansen registers the
 * manager as an observer, and the owners' notices then arrive in the On... methods, which redo
 * either the sender alone through UpdateBansen or the whole window through UpdateGrids. An owner's
 * grid is applied just when its show mode is on and it is enabled. The active owner decides
 * whether the window uses such a grid or its own.
 */
#include "VORMelWindowGridManagerAdapter.h"

#include "VORIMelBansenOwnerObservable.h"
#include "VORIMelBansenOwnerObserver.h"
#include "VORIMelBansenOwnerPriv.h"
#include "VORIMelBansenVisuPriv.h"
#include "VORSysLog.h"

VORMelWindowGridManagerAdapter::VORMelWindowGridManagerAdapter() = default;
VORMelWindowGridManagerAdapter::~VORMelWindowGridManagerAdapter() = default;

HRESULT VORMelWindowGridManagerAdapter::AddBansen(const VORBaseUnknown_var& iOwner) {
  VORIMelBansenOwnerObservable_var observable(iOwner);
  if (!iOwner || !observable) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Observing starts before the grid is displayed, so notices sent during the display can already
  // reach this manager.
  if (FAILED(observable->AddObserver(VORIMelBansenOwnerObserver_var(this)))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORIMelBansenOwnerPriv_var adapter(iOwner);
  if (!adapter) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(adapter->DisplayBansen())) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  UpdateBansen(iOwner);
  return S_OK;
}

HRESULT VORMelWindowGridManagerAdapter::RemoveBansen(const VORBaseUnknown_var& iOwner) {
  VORIMelBansenOwnerObservable_var observable(iOwner);
  if (!iOwner || !observable) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(observable->RemoveObserver(VORIMelBansenOwnerObserver_var(this)))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORIMelBansenOwnerPriv_var adapter(iOwner);
  if (!adapter) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(adapter->HideBansen())) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The whole window is gone through, not this owner alone, because UpdateGrids first drops the
  // use of an owner's grid and then chooses again from the active owner.
  UpdateGrids();
  return S_OK;
}

HRESULT VORMelWindowGridManagerAdapter::UpdateBansen(const VORBaseUnknown_var& iOwner) {
  if (!iOwner) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var active = GetActiveBansenOwner();
  // With no active owner the flag is 0: the owner's grid can still be applied, but the window's
  // choice of grid is not switched.
  _UpdateBOGrids(iOwner, active && iOwner->IsEqual(active) ? 1 : 0);
  return S_OK;
}

HRESULT VORMelWindowGridManagerAdapter::MoveBansen(const VORBaseUnknown_var& iOwner,
                                                   VORIMelBansenOwner::BansenTransfoKind iKind) {
  VORIMelBansenOwner_var owner(iOwner);
  if (!owner) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // No grid is updated here; that is done in OnMoveBansen, when the owner gives notice of the
  // move.
  if (FAILED(owner->MoveBansen(iKind))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

void VORMelWindowGridManagerAdapter::_RefreshGrid(const VORBaseUnknown_var& iOwner) {
  VORIMelBansenOwnerPriv_var adapter(iOwner);
  if (!adapter) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  // An owner without a grid, or a grid without this display interface, is passed over without an
  // assertion.
  if (VORIMelBansenVisuPriv_var display = VORIMelBansenVisuPriv_var(adapter->GetBansen())) display->Refresh();
}

void VORMelWindowGridManagerAdapter::_UpdateBOGrids(const VORBaseUnknown_var& iOwner, int iIsActive) {
  if (!iOwner) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  VORIMelBansenOwner_var owner(iOwner);
  if (!owner) return;
  // A usable grid is applied whether or not its owner is active, but only the active owner
  // switches the window, to that grid or back to the window's own. An inactive owner with no
  // usable grid is just refreshed.
  if (owner->GetBansenShowMode() && owner->IsBansenEnabled()) {
    if (iIsActive) UseBansenGrid(1);
    ApplyBansenGrid(owner);
  } else if (iIsActive) {
    UseWindowGrid(1);
  }
  _RefreshGrid(iOwner);
}

void VORMelWindowGridManagerAdapter::UpdateGrids() {
  VORBaseUnknown_var active = GetActiveBansenOwner();
  UseBansenGrid(0);
  VORListValVORBaseUnknown_var owners;
  GetBansenOwners(owners);
  for (int position = 1; position <= owners.Size(); ++position) {
    VORIMelBansenOwner_var owner(owners[position]);
    if (!owner) continue;
    if (owner->GetBansenShowMode() && owner->IsBansenEnabled()) ApplyBansenGrid(owner);
    _RefreshGrid(owner);
  }
  // The active owner comes last, even if the loop has already met it, so that its grid is the last
  // one applied. With usable owners A and B and A active, the calls are UseBansenGrid(0), apply A,
  // apply B, UseBansenGrid(1), apply A.
  VORIMelBansenOwner_var activeOwner(active);
  // With no active owner, UseBansenGrid stays at 0 and the window's own grid is not asked for.
  if (!activeOwner) return;
  if (activeOwner->GetBansenShowMode() && activeOwner->IsBansenEnabled()) {
    UseBansenGrid(1);
    ApplyBansenGrid(activeOwner);
  } else {
    UseWindowGrid(1);
  }
  _RefreshGrid(activeOwner);
}

void VORMelWindowGridManagerAdapter::OnSetBansenShowMode(VORBaseUnknown* iSender) {
  if (!iSender) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  UpdateGrids();
}

void VORMelWindowGridManagerAdapter::OnDisableBansen(VORBaseUnknown* iSender) {
  if (!iSender) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  UpdateGrids();
}

void VORMelWindowGridManagerAdapter::OnEnableBansen(VORBaseUnknown* iSender) {
  VORIMelBansenOwner_var owner(iSender);
  if (!owner) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  // AddBansen has updated just the sender; UpdateGrids then brings the other owners in line. After
  // a failure the grids are not gone through.
  if (SUCCEEDED(AddBansen(owner)))
    UpdateGrids();
  else
    VOR_ASSERT_BOOL();
}

void VORMelWindowGridManagerAdapter::OnMoveBansen(VORBaseUnknown* iSender, VORIMelBansenOwner::BansenTransfoKind) {
  if (!VORIMelBansenOwner_var(iSender)) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  UpdateGrids();
}

void VORMelWindowGridManagerAdapter::OnUpdateBansen(VORBaseUnknown* iSender) {
  VORIMelBansenOwner_var owner(iSender);
  if (!owner) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  // Redoes the sender's grid alone; the other owners are left as they are.
  if (FAILED(UpdateBansen(owner))) VOR_ASSERT_BOOL();
}
