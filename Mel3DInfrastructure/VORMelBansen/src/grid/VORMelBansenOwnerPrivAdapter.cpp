/*
 * Finds, creates and displays the grid that an owner view keeps in an attribute of its feature.
 * The display methods reach the grid through _GetBansen, which caches what GetBansen reads from
 * the attribute. CreateAndStoreBansen makes a new grid and stores it there, but does not check the
 * working support it is given. That check is separate: IsWoSSimpleValid and IsWoSVODValid compare
 * a support's plane with the owner's view plane.
 */
#include "VORMelBansenOwnerPrivAdapter.h"

#include "VORIContainer.h"
#include "VORIGSMCartesianGrid.h"
#include "VORIGSMWorkingSupport.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenPriv.h"
#include "VORIMelBansenVisuPriv.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VORMelBansenToolbox.h"
#include "VORMelProtectedServices.h"
#include "VOROsmSUHandler.h"
#include "VORSysLog.h"

namespace {
const char* const kBansenCatalog = "DraftCatalogExt.feat";
}

VORMelBansenOwnerPrivAdapter::VORMelBansenOwnerPrivAdapter() = default;
VORMelBansenOwnerPrivAdapter::~VORMelBansenOwnerPrivAdapter() = default;

// Reads the attribute afresh on each call. A missing attribute gives null without an assert,
// unlike a missing name or owner feature.
VORBaseUnknown_var VORMelBansenOwnerPrivAdapter::GetBansen() {
  const char* name = GetBansenAttributeName();
  if (!name) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORISpecAttrAccess_var attributes(GetOwnerSpecObject());
  if (!attributes) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORISpecAttrKey_var key;
  key.Attach(attributes->GetAttrKey(name));
  if (!key) return nullptr;
  VORBaseUnknown_var grid;
  attributes->GetSpecObject(key, grid);
  return VORISpecObject_var(grid);
}

// Creates the grid in the container of the owner's feature, stores it in the attribute, then gives
// it its WOS. The result is either a grid for which all these steps succeeded or null.
VORBaseUnknown_var VORMelBansenOwnerPrivAdapter::CreateAndStoreBansen(const VORBaseUnknown_var& iWOS) {
  const char* name = GetBansenAttributeName();
  if (!name) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORISpecObject_var owner(GetOwnerSpecObject());
  VORISpecAttrAccess_var attributes(owner);
  if (!owner || !attributes) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORIContainer_var container;
  container.Attach(owner->GetFeatContainer());
  if (!container) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // A host that names no startup type gets no grid rather than a handler over a null name.
  const char* type = GetBansenStartupType();
  VORBaseUnknown_var grid;
  if (type) VOROsmSUHandler(type, "", kBansenCatalog).Instanciate(grid, container, VORUnicodeString(""));
  if (!grid) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // A grid that cannot be stored with its WOS would be reachable by nobody: it goes again on every failure.
  VORISpecAttrKey_var key;
  key.Attach(attributes->GetAttrKey(name));
  if (!key) {
    VOR_ASSERT_NULL_POINTER();
    VORMelProtectedServices::DeleteSpec(grid);
    return nullptr;
  }
  if (FAILED(attributes->SetSpecObject(key, grid))) {
    VOR_ASSERT_BOOL();
    VORMelProtectedServices::DeleteSpec(grid);
    return nullptr;
  }
  // A null WOS is no failure: the grid is stored and returned without one.
  if (iWOS) {
    VORIMelBansenPriv_var priv(grid);
    if (!priv) VOR_ASSERT_NULL_HANDLER();
    if (!priv || FAILED(priv->SetWOS(iWOS))) {
      // A missing interface has already been asserted above, so only a refused WOS is asserted
      // here.
      if (priv) VOR_ASSERT_BOOL();
      VORMelProtectedServices::DeleteSpec(grid);
      return nullptr;
    }
  }
  return grid;
}

// Falls back to the attribute when nothing usable is cached. A null result is not remembered, so a
// grid stored later is found by the next call.
VORBaseUnknown_var VORMelBansenOwnerPrivAdapter::_GetBansen() {
  // A deleted grid may be held alive by the view's observables: it counts as gone once out of its container.
  if (VORBaseUnknown_var cached = _bansen.Get()) {
    VORISpecObject_var feature(cached);
    VORIContainer_var container;
    if (feature) container.Attach(feature->GetFeatContainer());
    // Having a container is the test for a live grid; without one the cache is emptied and the
    // attribute read again.
    if (container) return cached;
    _bansen = nullptr;
  }
  VORIMelBansenPriv_var grid(GetBansen());
  if (!grid) return nullptr;
  _bansen = grid;
  return grid;
}

HRESULT VORMelBansenOwnerPrivAdapter::InitDisplayBansen(const VORBaseUnknown_var& iEditor) {
  VORIMelBansenVisuPriv_var display(_GetBansen());
  // S_FALSE tells the caller that there is no grid to display, which is not an error;
  // DisplayBansen and HideBansen answer the same way.
  if (!display) return S_FALSE;
  return display->InitDisplay(VORIMelBansenDisplayEditor_var(iEditor));
}

HRESULT VORMelBansenOwnerPrivAdapter::DisplayBansen() {
  VORIMelBansenVisuPriv_var display(_GetBansen());
  if (!display) return S_FALSE;
  return display->Display();
}

HRESULT VORMelBansenOwnerPrivAdapter::HideBansen() {
  VORIMelBansenVisuPriv_var display(_GetBansen());
  if (!display) return S_FALSE;
  return display->Hide();
}

// True only when both planes could be obtained and the toolbox finds them compatible; a plane that
// cannot be had counts as no fit.
bool VORMelBansenOwnerPrivAdapter::_FitsViewPlane(const VORBaseUnknown_var& iWOS, bool iThroughDescriptor) {
  VORIMelBansenOwner_var owner(this);
  if (!owner) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  VORMathPlane viewPlane, wosPlane;
  if (FAILED(owner->GetViewPlane(viewPlane))) return false;
  // The result is compared with S_OK below because FAILED lets S_FALSE through: with S_FALSE,
  // wosPlane would be compared without having been filled in.
  HRESULT result = iThroughDescriptor ? VORMelBansenToolbox::GetWosPlaneFromVOD(iWOS, wosPlane)
                                      : VORMelBansenToolbox::GetWosPlane(iWOS, wosPlane);
  // S_FALSE leaves no plane to compare.
  if (result != S_OK) return false;
  return VORMelBansenToolbox::CheckPlanesCompatibility(viewPlane, wosPlane);
}

// The support must carry a Cartesian grid; another kind of grid, or none, is refused before any
// plane is compared.
bool VORMelBansenOwnerPrivAdapter::IsWoSSimpleValid(const VORBaseUnknown_var& iWOS) {
  VORIGSMWorkingSupport_var support(iWOS);
  if (!support || !VORIGSMCartesianGrid_var(support->GetGrid())) return false;
  return _FitsViewPlane(iWOS, false);
}

// Makes no test of the support's grid type: only the plane obtained through GetWosPlaneFromVOD
// decides.
bool VORMelBansenOwnerPrivAdapter::IsWoSVODValid(const VORBaseUnknown_var& iWOS) { return _FitsViewPlane(iWOS, true); }
