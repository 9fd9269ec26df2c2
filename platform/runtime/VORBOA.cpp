/*
 * Connects interfaces to the objects that implement them and creates components by name. An
 * implementation is either the component's principal object or an extension made on first need and
 * kept in the principal's extras. BOA requests return that implementation itself, while a tie is a
 * separate object that delegates to it; cached ties sit in the same extras, where Tie_Link finds
 * them. Creation by name uses two tables filled beforehand by registration.
 */
#include "VORBOA.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "VORComponentExtras.h"

namespace {
// Walks up the base classes; the kind is tested too, so an implementation class is passed over
// even if its identifier matches.
bool MetaAnswers(const VORMetaClass* iMeta, const IID& iIID) {
  for (const VORMetaClass* m = iMeta; m; m = m->Base())
    if (m->Kind() == InterfaceKind && m->Id() == iIID) return true;
  return false;
}

struct Creators {
  std::mutex mutex;
  std::unordered_map<const VORMetaClass*, VORCreateItselfFunction> byMeta;
  std::unordered_map<std::string, VORCreateItselfFunction> factories;
};
Creators& TheCreators() {
  // Made on first use and not destroyed, so registration from static initialisers works whatever
  // order they run in.
  static Creators* creators = new Creators;
  return *creators;
}
}  // namespace

// Gives a borrowed pointer: callers that hand it out must add a reference themselves. Starting
// from the principal makes the answer the same whichever face of the component was passed.
VORBaseUnknown* VORFindOrCreateImplementation(VORBaseUnknown* iObject, const VORMetaClass* iClassMeta,
                                              VORCreateItselfFunction iCreateItself) {
  if (!iObject || !iClassMeta) return nullptr;
  VORBaseUnknown* principal = iObject->_VORPrincipal();
  const VORMetaClass* own = principal->GetMetaObject();
  if (own && own->Derives(iClassMeta)) return principal;
  // A class that is not an extension cannot be added to a foreign object, so there is nothing to
  // create.
  if (!iClassMeta->IsExtension()) return nullptr;
  VORComponentExtras& extras = principal->_VORExtras();
  // One extension per class and component: its data would otherwise be split between copies.
  for (auto& [meta, extension] : extras.extensions)
    if (meta == iClassMeta) return extension;
  VORBaseUnknown* extension = iCreateItself ? iCreateItself() : nullptr;
  if (!extension) return nullptr;
  // The principal owns the extension's first reference; its count is the principal's from now on.
  extension->_VORSetPrincipal(principal);
  extras.extensions.emplace_back(iClassMeta, extension);
  return extension;
}

// The interface is checked on the implementation's own class chain, since no tie stands between;
// the caller receives a counted pointer.
VORBaseUnknown* ToCreateBOA(VORBaseUnknown* iObject, VORBaseUnknown*, const VORMetaClass* iClassMeta,
                            const IID& iInterfaceId, VORCreateItselfFunction iCreateItself) {
  VORBaseUnknown* implementation = VORFindOrCreateImplementation(iObject, iClassMeta, iCreateItself);
  if (!implementation || !MetaAnswers(implementation->GetMetaObject(), iInterfaceId)) return nullptr;
  implementation->AddRef();
  return implementation;
}

// Looks only among ties already made and creates none; null tells the caller that a tie has yet to
// be constructed.
VORBaseUnknown* Tie_Link(VORBaseUnknown* iObject, VORBaseUnknown*, const IID& iInterfaceId) {
  if (!iObject) return nullptr;
  VORComponentExtras* extras = iObject->_VORPrincipal()->_VORExtrasIfAny();
  if (!extras) return nullptr;
  for (auto& [id, tie] : extras->ties)
    if (id == iInterfaceId) {
      tie->AddRef();
      return tie;
    }
  return nullptr;
}

HRESULT Tie_Construct(VORBaseUnknown* iTie, const VORMetaClass* iTieMeta, VORBaseUnknown* iObject, const IID&,
                      int iClassKind, VORBaseUnknown** ioCell, VORCreateItselfFunction iCreateItself,
                      VORBaseUnknown*) {
  if (!iTie || !iTieMeta || !iObject || !iTieMeta->TieClass()) return E_FAIL;
  VORBaseUnknown* implementation = VORFindOrCreateImplementation(iObject, iTieMeta->TieClass(), iCreateItself);
  if (!implementation) return E_FAIL;
  VORBaseUnknown* principal = implementation->_VORPrincipal();
  iTie->_VORSetDelegate(implementation);
  iTie->_VORSetPrincipal(principal);
  // The caller's cell is filled only if empty, and without adding a reference.
  if (ioCell && !*ioCell) *ioCell = implementation;
  if (iTieMeta->Kind() == TIEStackKind) {
    // Made anew for every request: it counts for itself and keeps its component alive.
    iTie->_VORSetSelfCounted(true);
    // This count stands for the tie's hold on the component. Such a tie is not put in the extras,
    // so Tie_Link does not find it.
    principal->AddRef();
  } else {
    // A cached tie takes no count on the principal, which would otherwise keep itself alive
    // through its own extras.
    principal->_VORExtras().ties.emplace_back(iTieMeta->TieInterface()->Id(), iTie);
  }
  (void)iClassKind;
  return S_OK;
}

void VORSetCreateItself(const VORMetaClass* iClassMeta, VORCreateItselfFunction iCreateItself) {
  if (!iClassMeta) return;
  Creators& c = TheCreators();
  std::lock_guard<std::mutex> lock(c.mutex);
  // A later registration for the same class replaces the earlier one.
  c.byMeta[iClassMeta] = iCreateItself;
}

void VORRegisterComponentFactory(const char* iComponentName, VORCreateItselfFunction iFactory) {
  if (!iComponentName) return;
  Creators& c = TheCreators();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.factories[iComponentName] = iFactory;
}

// A factory registered under the name wins; otherwise the name must be that of an Implementation
// class with a registered creator. On failure *oObject is left null, unless the pointer itself was
// null.
HRESULT VORInstantiateComponent(const char* iComponentName, const IID& iInterfaceId, void** oObject) {
  if (!oObject) return E_INVALIDARG;
  *oObject = nullptr;
  if (!iComponentName) return E_INVALIDARG;
  VORCreateItselfFunction create = nullptr;
  {
    // The lock covers only the lookup. The creator is called after it is released, so a creator
    // that registers something itself does not deadlock.
    Creators& c = TheCreators();
    std::lock_guard<std::mutex> lock(c.mutex);
    auto factory = c.factories.find(iComponentName);
    if (factory != c.factories.end()) create = factory->second;
  }
  if (!create) {
    const VORMetaClass* meta = VORLookupMetaObject(iComponentName);
    if (meta && meta->Kind() == Implementation) {
      Creators& c = TheCreators();
      std::lock_guard<std::mutex> lock(c.mutex);
      auto found = c.byMeta.find(meta);
      if (found != c.byMeta.end()) create = found->second;
    }
  }
  VORBaseUnknown* object = create ? create() : nullptr;
  if (!object) return E_FAIL;
  HRESULT rc = object->QueryInterface(iInterfaceId, oObject);
  // Drops the creation count only after the query has added the caller's. If the query failed,
  // this was the last count and the object goes away.
  object->Release();
  return SUCCEEDED(rc) && *oObject ? S_OK : E_NOINTERFACE;
}
