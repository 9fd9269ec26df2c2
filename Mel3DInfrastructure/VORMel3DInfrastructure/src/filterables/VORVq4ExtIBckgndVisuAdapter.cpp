/*
 * Keeps two background settings as integer attributes of the feature and tells listeners when they
 * change. Their setters find access and key through _Check, send a pre notice, write, and send the
 * post notice only after a successful write, so a pre notice can remain without its post. The 3D
 * background and custom render style setters store nothing and just notify. The fire methods all
 * go through _Send, which builds the operation and hands it to the shared listener list.
 */
#include "VORVq4ExtIBckgndVisuAdapter.h"

#include "VORPlxBckgndVisuOperation.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VORVq4ExtIBckgndVisuAdapter, Implementation, VORBaseUnknown, "VORNull")

namespace {
const char* const kDisplayMode = "BckgndVisuMode";
const char* const kNoDisplayMode = "No displayModeKey attribute";
const char* const kBackground2D = "Background2DMode";
const char* const kNoBackground2D = "No bckgnd2DModeKey attribute";

// Both ends are included. Getter and setter share this test, so a mode accepted for writing is
// also accepted when read back.
bool IsReadableMode(int iMode) {
  return iMode >= VORIPlxBckgndVisuGet::BckgndDisplayMode0 && iMode <= VORIPlxBckgndVisuGet::BckgndDisplayMode4;
}
}  // namespace

VORVq4ExtIBckgndVisuAdapter::VORVq4ExtIBckgndVisuAdapter() : _listeners("PlxBCKGNDVP") {}

VORVq4ExtIBckgndVisuAdapter::~VORVq4ExtIBckgndVisuAdapter() = default;

// Delivers access and key together; both are fit for use only on S_OK. A missing interface or key
// gives E_UNEXPECTED, an attribute without a value gives E_FAIL.
HRESULT VORVq4ExtIBckgndVisuAdapter::_Check(const char* iName, const char* iMissing, VORISpecAttrAccess_var& oAccess,
                                            VORISpecAttrKey_var& oKey) {
  oAccess = GetImpl();
  if (!oAccess) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oKey.Attach(oAccess->GetAttrKey(iName));
  if (!oKey) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!oAccess->TestAttributeValue(oKey, 0)) {
    VOR_ASSERT_MESSAGE(iMissing);
    return E_FAIL;
  }
  return S_OK;
}

// oMode is written only on success, so the caller's initial value survives a failure.
HRESULT VORVq4ExtIBckgndVisuAdapter::GetBckgndDisplayMode(VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode& oMode) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  HRESULT rc = _Check(kDisplayMode, kNoDisplayMode, access, key);
  if (FAILED(rc)) return rc;
  int value = 0;
  if (FAILED(access->GetInteger(key, value, 0))) return E_FAIL;
  if (!IsReadableMode(value)) {
    VOR_ASSERT_MESSAGE("Invalid mode");
    return E_FAIL;
  }
  oMode = static_cast<VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode>(value);
  return S_OK;
}

HRESULT VORVq4ExtIBckgndVisuAdapter::SetBckgndDisplayMode(VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode& iMode) {
  // A mode that the getter refuses would lock the object: no later change could read its old mode.
  const int newMode = static_cast<int>(iMode);
  if (!IsReadableMode(newMode)) {
    VOR_ASSERT_MESSAGE("Invalid mode");
    return E_FAIL;
  }
  VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode oldMode = VORIPlxBckgndVisuGet::BckgndDisplayMode0;
  // Both notices carry the old mode, so without a readable one nothing is announced or written.
  if (FAILED(GetBckgndDisplayMode(oldMode))) {
    VOR_ASSERT_MESSAGE("Failed to get old mode");
    return E_FAIL;
  }
  // The two modes are not compared: setting the current mode again still writes and sends both
  // notices, unlike SetBckgnd2DMode.
  firePreDisplayModeChanged(oldMode, newMode);
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  // GetBckgndDisplayMode keeps its access and key to itself, so they are fetched again for the
  // write.
  HRESULT rc = _Check(kDisplayMode, kNoDisplayMode, access, key);
  if (FAILED(rc)) return rc;
  // A write the feature refused is no change: no post notice, and the caller is told.
  if (FAILED(access->SetInteger(key, newMode, 0))) return E_FAIL;
  firePostDisplayModeChanged(oldMode, newMode);
  return S_OK;
}

HRESULT VORVq4ExtIBckgndVisuAdapter::GetBckgnd2DMode(unsigned char& oMode) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  HRESULT rc = _Check(kBackground2D, kNoBackground2D, access, key);
  if (FAILED(rc)) return rc;
  int value = 0;
  if (FAILED(access->GetInteger(key, value, 0))) return E_FAIL;
  if (value > 1) VOR_ASSERT_BOOL();
  // Any nonzero value reads as 1: a stored 3 raises the assertion above, yet the result is still 1
  // with S_OK.
  oMode = value != 0 ? 1 : 0;
  return S_OK;
}

HRESULT VORVq4ExtIBckgndVisuAdapter::SetBckgnd2DMode(unsigned char iMode) {
  // Brought to 0 or 1 as in the getter, so an argument of 5 is stored as 1.
  const int target = iMode != 0 ? 1 : 0;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  HRESULT rc = _Check(kBackground2D, kNoBackground2D, access, key);
  if (FAILED(rc)) return rc;
  int stored = 0;
  if (FAILED(access->GetInteger(key, stored, 0))) return E_FAIL;
  // An unchanged mode returns without write or notice. The raw integer is compared, so a stored 3
  // with target 1 counts as a change and is rewritten as 1.
  if (stored == target) return S_OK;
  firePreBckgnd2DModeChanged();
  if (FAILED(access->SetInteger(key, target, 0))) return E_FAIL;
  firePostBckgnd2DModeChanged();
  return S_OK;
}

// There is no stored state to compare with, so repeating a call with the same value sends the same
// notice again.
HRESULT VORVq4ExtIBckgndVisuAdapter::SetBckgnd3DBackgroundMode(unsigned char iMode) {
  if (iMode)
    fireBckgnd3DBackgroundModeIn();
  else
    fireBckgnd3DBackgroundModeOut();
  return S_OK;
}

// The style is passed on without a range test.
HRESULT VORVq4ExtIBckgndVisuAdapter::SetCustomRenderStyle(unsigned int iStyle) {
  fireCustomRenderStyleChanged(iStyle);
  return S_OK;
}

HRESULT VORVq4ExtIBckgndVisuAdapter::AddBckgndVisuListener(VORIPlxBckgndVisuListener* iListener) {
  if (!iListener) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // The implementation object is the identity, so another interface pointer of it finds the same entry.
  return _listeners.AddListener(iListener->GetImpl(0));
}

HRESULT VORVq4ExtIBckgndVisuAdapter::RemoveBckgndVisuListener(VORIPlxBckgndVisuListener* iListener) {
  if (!iListener) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // Uses the same identity as AddBckgndVisuListener; the interface pointer itself might not match
  // the filed entry.
  return _listeners.RemoveListener(iListener->GetImpl(0));
}

// iKind decides which of the other arguments mean something, and the fire methods pass 0 for the
// rest. A failed delivery is asserted but not returned, so a setter's result says nothing about
// its listeners.
void VORVq4ExtIBckgndVisuAdapter::_Send(int32_t iKind, unsigned char iOldFlag, unsigned char iNewFlag, int iOldMode,
                                        int iNewMode, uint32_t iStyle) {
  VORIPlxBckgndVisuGet_var sender(GetImpl());
  if (!sender) VOR_ASSERT_NULL_POINTER();
  VORPlxBckgndVisuOperation operation(iKind, sender);
  operation.SetFlags(iOldFlag, iNewFlag);
  operation.SetModes(iOldMode, iNewMode);
  operation.SetStyle(iStyle);
  if (FAILED(_listeners.InvokeClients(&operation, 0))) VOR_ASSERT_MESSAGE("Failed to warn listeners");
}

// The old and new states travel in the flag pair here, whereas the display mode notices use the
// integer pair.
void VORVq4ExtIBckgndVisuAdapter::firePreHasBackgroundChanged(unsigned char iOld, unsigned char iNew) {
  _Send(VORPlxBckgndVisuOperation::PreHasBackgroundChanged, iOld, iNew, 0, 0, 0);
}

void VORVq4ExtIBckgndVisuAdapter::firePostHasBackgroundChanged(unsigned char iOld, unsigned char iNew) {
  _Send(VORPlxBckgndVisuOperation::PostHasBackgroundChanged, iOld, iNew, 0, 0, 0);
}

void VORVq4ExtIBckgndVisuAdapter::firePreDisplayModeChanged(int iOld, int iNew) {
  _Send(VORPlxBckgndVisuOperation::PreDisplayModeChanged, 0, 0, iOld, iNew, 0);
}

void VORVq4ExtIBckgndVisuAdapter::firePostDisplayModeChanged(int iOld, int iNew) {
  _Send(VORPlxBckgndVisuOperation::PostDisplayModeChanged, 0, 0, iOld, iNew, 0);
}

// Carries no values. SetBckgnd2DMode sends it before the write, while the attribute still holds
// the old mode.
void VORVq4ExtIBckgndVisuAdapter::firePreBckgnd2DModeChanged() {
  _Send(VORPlxBckgndVisuOperation::PreBckgnd2DModeChanged, 0, 0, 0, 0, 0);
}

// Sent once the write has succeeded, so the attribute already holds the new mode.
void VORVq4ExtIBckgndVisuAdapter::firePostBckgnd2DModeChanged() {
  _Send(VORPlxBckgndVisuOperation::PostBckgnd2DModeChanged, 0, 0, 0, 0, 0);
}

void VORVq4ExtIBckgndVisuAdapter::fireBckgnd3DBackgroundModeIn() {
  _Send(VORPlxBckgndVisuOperation::Bckgnd3DBackgroundModeIn, 0, 0, 0, 0, 0);
}

void VORVq4ExtIBckgndVisuAdapter::fireBckgnd3DBackgroundModeOut() {
  _Send(VORPlxBckgndVisuOperation::Bckgnd3DBackgroundModeOut, 0, 0, 0, 0, 0);
}

// The only notice that fills the style argument.
void VORVq4ExtIBckgndVisuAdapter::fireCustomRenderStyleChanged(unsigned int iStyle) {
  _Send(VORPlxBckgndVisuOperation::CustomRenderStyleChanged, 0, 0, 0, 0, iStyle);
}
