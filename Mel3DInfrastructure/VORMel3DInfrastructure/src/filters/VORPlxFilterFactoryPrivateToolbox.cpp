/*
 * Creates the objects a filter is made of: the filter itself, its object records and assembly
 * links. A filter is instantiated from a catalog into a container and then given its mode, while
 * records are delegated to VOREPlxObjectFilterAccess, which is told the list to use. Each creator
 * answers an empty result on failure.
 */
#include "VORPlxFilterFactoryPrivateToolbox.h"

#include "VOREPlxObjectFilterAccess.h"
#include "VORISpecAttrAccess.h"
#include "VORMelASMLinkFilterable.h"
#include "VORMelProtectedServices.h"
#include "VOROsmSUHandler.h"
#include "VORSysLog.h"

VORBaseUnknown_var VORPlxFilterFactoryPrivateToolbox::CreateFilterInternal(const VORIContainer_var& iContainer,
                                                                          VORPlxFilterMode iMode) {
  if (!iContainer) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VOROsmSUHandler handler("FilterPlx", "", "DraftCatalog.feat");
  VORBaseUnknown_var filter;
  handler.Instanciate(filter, iContainer, VORUnicodeString(""));
  if (!filter) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // Just the displaying mode is written; with another mode the attribute keeps the value it got at
  // instantiation.
  if (iMode == VORPlxDisplayingMode) {
    VORISpecAttrAccess_var access(filter);
    VORISpecAttrKey_var key;
    // Without access the key stays empty, so the one test below covers both failures and access
    // can be used after it.
    if (access) key.Attach(access->GetAttrKey("FilterMode"));
    // A filter left with the wrong mode, or half made, would be reachable by nobody: it goes again.
    if (!key) {
      VOR_ASSERT_NULL_HANDLER();
      VORMelProtectedServices::DeleteSpec(filter);
      return nullptr;
    }
    if (FAILED(access->SetInteger(key, 2))) {
      VOR_ASSERT_BOOL();
      VORMelProtectedServices::DeleteSpec(filter);
      return nullptr;
    }
  }
  return filter;
}

VORBaseUnknown_var VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(VORBaseUnknown* iFilter,
                                                                           VORBaseUnknown* iObject) {
  if (!iFilter || !iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  // The cast turns -1 into the largest unsigned int, where the sorted variant passes its caller's
  // position.
  return VOREPlxObjectFilterAccess::CreateObjectFilterRecord(iFilter, iObject, "ObjectFilterList",
                                                             static_cast<unsigned int>(-1));
}

VORBaseUnknown_var VORPlxFilterFactoryPrivateToolbox::CreateSortedObjectFilterPlx(VORBaseUnknown* iFilter,
                                                                                 VORBaseUnknown* iObject,
                                                                                 unsigned int iPosition) {
  if (!iFilter || !iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  return VOREPlxObjectFilterAccess::CreateObjectFilterRecord(iFilter, iObject, "SortedObjectFilterList", iPosition);
}

VORBaseUnknown_var VORPlxFilterFactoryPrivateToolbox::CreateASMLink() {
  VORBaseUnknown_var link;
  // Attach takes over the new object's first reference instead of adding one.
  link.Attach(new (std::nothrow) VORMelASMLinkFilterable());
  if (!link) VOR_ASSERT_NULL_HANDLER();
  return link;
}
