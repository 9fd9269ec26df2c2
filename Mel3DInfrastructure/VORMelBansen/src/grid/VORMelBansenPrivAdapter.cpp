/*
 * Reads and writes a grid feature's "Shown" flag through GetAttribute, which finds both the
 * attribute access and the key for IsShown and SetShown. The owner link is kept in the object
 * itself, not in an attribute. TestWOSGridType takes the grid from GetWOSGrid and judges it by its
 * interface, then by its style.
 */
#include "VORMelBansenPrivAdapter.h"

#include "VORIGSMCartesianGrid.h"
#include "VORIGSMIrregularGrid.h"
#include "VORSysLog.h"

namespace {
const char* const kShown = "Shown";
// The one style of cartesian grid that a view can show.
constexpr int kUsableGridStyle = 2;
}  // namespace

VORMelBansenPrivAdapter::VORMelBansenPrivAdapter() = default;
VORMelBansenPrivAdapter::~VORMelBansenPrivAdapter() = default;

bool VORMelBansenPrivAdapter::GetAttribute(const char* iName, VORISpecAttrAccess_var& oAttributes,
                                           VORISpecAttrKey_var& oKey) {
  oAttributes = VORISpecAttrAccess_var(this);
  if (oAttributes) oKey.Attach(oAttributes->GetAttrKey(iName));
  if (!oAttributes || !oKey) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  return true;
}

HRESULT VORMelBansenPrivAdapter::SetOwner(const VORBaseUnknown_var& iOwner) {
  if (!iOwner) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  _owner = iOwner;
  return S_OK;
}

VORBaseUnknown_var VORMelBansenPrivAdapter::GetOwner() { return _owner.Get(); }

bool VORMelBansenPrivAdapter::IsShown() {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!GetAttribute(kShown, attributes, key)) return false;
  // A flag whose value test fails reads as not shown, without an assertion; a missing key has
  // already raised one in GetAttribute.
  if (!attributes->TestAttributeValue(key)) return false;
  bool shown = false;
  attributes->GetBoolean(key, shown, 0);
  return shown;
}

HRESULT VORMelBansenPrivAdapter::SetShown(bool iShown) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!GetAttribute(kShown, attributes, key)) return E_UNEXPECTED;
  if (FAILED(attributes->SetBoolean(key, iShown, 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

bool VORMelBansenPrivAdapter::TestWOSGridType() {
  VORBaseUnknown_var grid = GetWOSGrid(false);
  if (!grid) return false;
  // A cartesian grid passes with style 2 and fails with another. An irregular grid fails quietly,
  // as no grid does; just a grid of neither kind raises the assertion.
  if (VORIGSMCartesianGrid_var cartesian = VORIGSMCartesianGrid_var(grid))
    return cartesian->GetGridStyle() == kUsableGridStyle;
  if (VORIGSMIrregularGrid_var(grid)) return false;
  VOR_ASSERT_MESSAGE("Grid Unknown type");
  return false;
}
