/*
 * Makes the feature's own name serve as its alias, read and written through VORISpecObject on the
 * implementation, so no second name is stored here.
 */
#include "VORIAlias.h"
#include "VORISpecObject.h"
#include "VORSpecCatalog.h"

VOR_IMPLEMENT_CLASS(VOREOsmAlias, CodeExtension, VORIAlias, VORSpecCatalog::RootType())
VOR_REGISTER_BOA(0101, VORIAlias, VOREOsmAlias)

VORUnicodeString VOREOsmAlias::GetAlias() {
  VORISpecObject_var feature(GetImpl());
  return feature ? feature->GetName() : VORUnicodeString();
}

void VOREOsmAlias::SetAlias(const VORUnicodeString& iName) {
  VORISpecObject_var feature(GetImpl());
  if (feature) feature->SetName(iName);
}
