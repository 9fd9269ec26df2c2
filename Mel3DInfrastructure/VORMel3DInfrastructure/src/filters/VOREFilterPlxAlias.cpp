/*
 * Reads and writes the name of a FilterPlx feature through its Name attribute, with NameKey
 * supplying access and key to both directions.
 */
#include "VOREFilterPlxAlias.h"

#include "VORISpecAttrAccess.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREFilterPlxAlias, CodeExtension, VORIAlias, "FilterPlx")
VOR_REGISTER_BOA(0036, VORIAlias, VOREFilterPlxAlias)

namespace {
// An empty key is the one sign of failure, so callers test it before they use oAccess.
VORISpecAttrKey_var NameKey(VORBaseUnknown* iFilter, VORISpecAttrAccess_var& oAccess) {
  oAccess = iFilter;
  if (!oAccess) {
    VOR_ASSERT_MESSAGE("No adhesion to VORISpecAttrAccess of FilterPlx");
    return VORISpecAttrKey_var();
  }
  VORISpecAttrKey_var key;
  key.Attach(oAccess->GetAttrKey("Name"));
  if (!key) VOR_ASSERT_MESSAGE("No key named Name on feature FilterPlx");
  return key;
}
}  // namespace

VORUnicodeString VOREFilterPlxAlias::GetAlias() {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = NameKey(GetImpl(), access);
  if (!key) return VORUnicodeString();
  if (access->TestAttributeValue(key)) {
    VORUnicodeString name;
    access->GetString(key, name);
    return name;
  }
  // Reached when the attribute exists but holds no value. A missing key gives an empty string
  // instead of this default.
  return VOREOsmAlias::GetAlias();
}

void VOREFilterPlxAlias::SetAlias(const VORUnicodeString& iName) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = NameKey(GetImpl(), access);
  if (key) access->SetString(key, iName);
}
