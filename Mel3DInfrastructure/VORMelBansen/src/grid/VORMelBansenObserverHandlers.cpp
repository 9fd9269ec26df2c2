/*
 * Leads from an observer extension to its grid's owner view and calls the owner there; failures
 * end in an assert, as the callers get no result.
 */
#include "VORMelBansenObserverHandlers.h"

#include "VORIMelBansenPriv.h"
#include "VORSysLog.h"

namespace {
// Null comes back, after an assert, for a null grid, a missing private interface or a missing
// owner.
VORIMelBansenOwner_var OwnerOf(VORBaseUnknown* iGrid) {
  VORIMelBansenPriv_var grid(iGrid ? iGrid->GetImpl(0) : nullptr);
  if (!grid) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORIMelBansenOwner_var owner(grid->GetOwner());
  if (!owner) VOR_ASSERT_NULL_HANDLER();
  return owner;
}
}  // namespace

void VORMelBansenObserverHandlers::UpdateOwner(VORBaseUnknown* iGrid) {
  VORIMelBansenOwner_var owner = OwnerOf(iGrid);
  if (owner && FAILED(owner->UpdateBansen())) VOR_ASSERT_BOOL();
}

void VORMelBansenObserverHandlers::MoveOwnerGrid(VORBaseUnknown* iGrid, VORIMelBansenOwner::BansenTransfoKind iKind) {
  VORIMelBansenOwner_var owner = OwnerOf(iGrid);
  // A disabled grid is not moved, whereas UpdateOwner asks for its update without this test.
  if (!owner || !owner->IsBansenEnabled()) return;
  if (FAILED(owner->MoveBansen(iKind))) VOR_ASSERT_BOOL();
}
