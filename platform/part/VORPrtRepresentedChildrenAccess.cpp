/*
 * Lists the features below a chosen one that are not absorbed and pass an interface filter.
 * SetMechanicalFeature must come before GetRepresentedChildren, which otherwise answers 0; the
 * filter is optional and stays until it is replaced.
 */
#include "VORPrtRepresentedChildrenAccess.h"

#include "VORMelAttrAccessToolbox.h"
#include "VORMetaClass.h"
#include "VORPrtTree.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPrtRepresentedChildrenAccess, Implementation, VORIMmiRepresentedChildrenAccess)

namespace {
bool Answers(VORBaseUnknown* iObject, const std::string& iInterface) {
  const VORMetaClass* itf = VORFindInterfaceMetaByName(iInterface.c_str());
  void* answer = nullptr;
  // An unknown interface name counts as not answered: in the wanted list it rejects every feature,
  // in the unwanted list none.
  if (!itf || FAILED(iObject->QueryInterface(itf->Id(), &answer)) || !answer) return false;
  static_cast<VORBaseUnknown*>(answer)->Release();
  return true;
}
}  // namespace

HRESULT VORPrtRepresentedChildrenAccess::SetMechanicalFeature(VORBaseUnknown* iFeature) {
  if (!iFeature) return E_INVALIDARG;
  _feature = iFeature;
  return S_OK;
}

HRESULT VORPrtRepresentedChildrenAccess::SetInterfaceFilter(const std::vector<std::string>& iWanted,
                                                            const std::vector<std::string>& iUnwanted) {
  _wanted = iWanted;
  _unwanted = iUnwanted;
  return S_OK;
}

int VORPrtRepresentedChildrenAccess::GetRepresentedChildren(VORListValVORBaseUnknown_var& oChildren) {
  oChildren.RemoveAll();
  VORBaseUnknown_var feature = _feature.Get();
  VORListValVORBaseUnknown_var all;
  if (!feature || FAILED(VORPrtTree::ListDescendants(feature, all))) return 0;
  for (int i = 1; i <= all.Size(); ++i) {
    VORBaseUnknown_var absorbing;
    VORMelAttrAccessToolbox::GetSpecObject(all[i], "AbsorbedBy", absorbing);
    if (absorbing) continue;
    bool kept = true;
    // Empty lists reject nothing. With VORIMf3DBehavior wanted and VORIInputDescription unwanted,
    // a GSMPlane answers only the first and is kept, while a GSMMonoDim answers both and is
    // dropped.
    for (const std::string& name : _wanted) kept = kept && Answers(all[i], name);
    for (const std::string& name : _unwanted) kept = kept && !Answers(all[i], name);
    if (kept) oChildren.Append(all[i]);
  }
  return oChildren.Size();
}
