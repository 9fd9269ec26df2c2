/*
 * Turns attribute names into keys and forwards each call to the feature's own attribute access.
 * Every method builds an Attribute, which queries VORISpecAttrAccess and looks the name up, then
 * either calls the matching method with the key or answers a fixed failure value. Nothing is
 * cached between calls, so each one costs an interface query and a name lookup; code that reads
 * the same attribute many times can hold a key and use VORISpecAttrAccess directly.
 */
#include "VORMelAttrAccessToolbox.h"

namespace {
// The feature's attribute access and the key of the name, both empty when either is missing.
struct Attribute {
  // The access handle is filled in the initializer list because the body needs it to look up the
  // key.
  Attribute(VORBaseUnknown* iFeature, const char* iName) : access(iFeature) {
    // The key comes with a reference for the caller, so Attach takes it over; a plain assignment
    // would add a second one that nobody releases.
    if (access && iName) key.Attach(access->GetAttrKey(iName));
  }
  // Both handles must be set before either is used: an object without attribute access and an
  // unknown name end up the same here.
  explicit operator bool() const { return access && key; }
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
};
}  // namespace

int VORMelAttrAccessToolbox::HasAttribute(VORBaseUnknown* iFeature, const char* iName) {
  // Presence comes from the key lookup and not from the value, so an empty list or an unset
  // reference still answers 1.
  return Attribute(iFeature, iName) ? 1 : 0;
}

int VORMelAttrAccessToolbox::GetListSize(VORBaseUnknown* iFeature, const char* iName) {
  Attribute a(iFeature, iName);
  // A missing attribute and an empty list both give 0; HasAttribute tells them apart.
  return a ? a.access->GetListSize(a.key) : 0;
}

HRESULT VORMelAttrAccessToolbox::RemoveAll(VORBaseUnknown* iFeature, const char* iName) {
  Attribute a(iFeature, iName);
  // A single value also ends in E_FAIL, this time from the access itself, since only lists can be
  // emptied this way.
  return a ? a.access->RemoveAll(a.key) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::RemoveAt(VORBaseUnknown* iFeature, const char* iName, int iPosition) {
  Attribute a(iFeature, iName);
  return a ? a.access->RemoveAt(a.key, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::GetInteger(VORBaseUnknown* iFeature, const char* iName, int& oValue,
                                            int iPosition) {
  Attribute a(iFeature, iName);
  // On failure oValue keeps what the caller put in it, so a default set before the call survives a
  // missing attribute.
  return a ? a.access->GetInteger(a.key, oValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::SetInteger(VORBaseUnknown* iFeature, const char* iName, int iValue, int iPosition) {
  Attribute a(iFeature, iName);
  // The position goes through unchanged: on a list of 3, position 2 replaces the second entry,
  // while 0 or 4 appends a fourth.
  return a ? a.access->SetInteger(a.key, iValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::GetDouble(VORBaseUnknown* iFeature, const char* iName, double& oValue,
                                           int iPosition) {
  Attribute a(iFeature, iName);
  return a ? a.access->GetDouble(a.key, oValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::SetDouble(VORBaseUnknown* iFeature, const char* iName, double iValue,
                                           int iPosition) {
  Attribute a(iFeature, iName);
  return a ? a.access->SetDouble(a.key, iValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::GetBoolean(VORBaseUnknown* iFeature, const char* iName, bool& oValue,
                                            int iPosition) {
  Attribute a(iFeature, iName);
  return a ? a.access->GetBoolean(a.key, oValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::SetBoolean(VORBaseUnknown* iFeature, const char* iName, bool iValue,
                                            int iPosition) {
  Attribute a(iFeature, iName);
  return a ? a.access->SetBoolean(a.key, iValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::GetString(VORBaseUnknown* iFeature, const char* iName, VORUnicodeString& oValue,
                                           int iPosition) {
  Attribute a(iFeature, iName);
  return a ? a.access->GetString(a.key, oValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::SetString(VORBaseUnknown* iFeature, const char* iName,
                                           const VORUnicodeString& iValue, int iPosition) {
  Attribute a(iFeature, iName);
  return a ? a.access->SetString(a.key, iValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::GetSpecObject(VORBaseUnknown* iFeature, const char* iName,
                                               VORBaseUnknown_var& oValue, int iPosition) {
  Attribute a(iFeature, iName);
  // An unset single reference answers S_FALSE with an empty handle, which SUCCEEDED accepts, so
  // the handle has to be tested as well.
  return a ? a.access->GetSpecObject(a.key, oValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::SetSpecObject(VORBaseUnknown* iFeature, const char* iName, VORBaseUnknown* iValue,
                                               int iPosition) {
  Attribute a(iFeature, iName);
  return a ? a.access->SetSpecObject(a.key, iValue, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::GetExternalObject(VORBaseUnknown* iFeature, const char* iName, int iMode,
                                                   VORBaseUnknown_var& oTarget, int iPosition) {
  Attribute a(iFeature, iName);
  // The access's answer is passed on as it is, so VOR_E_LINK_NOT_RESOLVED (link present, target
  // gone) stays distinct from E_FAIL.
  return a ? a.access->GetExternalObject(a.key, iMode, oTarget, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::SetExternalLink(VORBaseUnknown* iFeature, const char* iName,
                                                 VORBaseUnknown* iTarget, int iPosition) {
  Attribute a(iFeature, iName);
  // Unlike the reference set by SetSpecObject, this link is weak and does not keep iTarget alive.
  return a ? a.access->SetExternalLink(a.key, iTarget, iPosition) : E_FAIL;
}

HRESULT VORMelAttrAccessToolbox::UnsetExternalLink(VORBaseUnknown* iFeature, const char* iName, int iPosition) {
  Attribute a(iFeature, iName);
  return a ? a.access->UnsetExternalLink(a.key, iPosition) : E_FAIL;
}
