#include "VORFillDictionary.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "VOROMModule.h"
#include "VORRuntimeInternal.h"

namespace {
struct Dictionary {
  std::mutex mutex;
  std::deque<VORDictionaryBinding> bindings;
  std::vector<VORDictionaryDeclaration> declarations;
  // class or late type -> bindings made for it, in registration order
  std::unordered_map<const VORMetaClass*, std::vector<const VORDictionaryBinding*>> byType;
};

Dictionary& TheDictionary() {
  static Dictionary* dictionary = new Dictionary;
  return *dictionary;
}

const VORDictionaryBinding* FindLocked(Dictionary& d, const VORMetaClass* iType, const IID& iInterfaceId) {
  auto found = d.byType.find(iType);
  if (found == d.byType.end()) return nullptr;
  for (const VORDictionaryBinding* b : found->second)
    if (b->interfaceMeta->Id() == iInterfaceId) return b;
  return nullptr;
}
}  // namespace

bool VORFillDictionary::Register(const VORMetaClass* iClassMeta, const VORMetaClass* iInterfaceMeta,
                                 VORCreationFunction iCreate, VORConditionFunction iCondition, int iFlag) {
  if (!iClassMeta || !iInterfaceMeta || !iCreate) return false;
  Dictionary& d = TheDictionary();
  std::lock_guard<std::mutex> lock(d.mutex);
  // The same binding twice is one binding: a table run again changes nothing.
  for (const VORDictionaryBinding& b : d.bindings)
    if (b.classMeta == iClassMeta && b.interfaceMeta == iInterfaceMeta && b.create == iCreate) return false;
  d.bindings.push_back({iClassMeta, iInterfaceMeta, iCreate, iCondition, iFlag, VOROMModule::_Registering()});
  const VORDictionaryBinding* binding = &d.bindings.back();
  if (iClassMeta->IsExtension()) {
    for (const VORMetaClass* lateType : iClassMeta->ExtendedTypes()) d.byType[lateType].push_back(binding);
  } else {
    d.byType[iClassMeta].push_back(binding);
  }
  return true;
}

bool VORFillDictionary::Register(const IID& iInterfaceId, const VORMetaClass* iInterfaceMeta) {
  if (!iInterfaceMeta) return false;
  Dictionary& d = TheDictionary();
  std::lock_guard<std::mutex> lock(d.mutex);
  for (const VORDictionaryDeclaration& decl : d.declarations)
    if (decl.id == iInterfaceId) return false;
  d.declarations.push_back({iInterfaceId, iInterfaceMeta, VOROMModule::_Registering()});
  return true;
}

std::vector<VORDictionaryBinding> VORFillDictionary::Bindings() {
  VORRegisterPendingModules();
  Dictionary& d = TheDictionary();
  std::lock_guard<std::mutex> lock(d.mutex);
  return {d.bindings.begin(), d.bindings.end()};
}

std::vector<VORDictionaryDeclaration> VORFillDictionary::Declarations() {
  VORRegisterPendingModules();
  Dictionary& d = TheDictionary();
  std::lock_guard<std::mutex> lock(d.mutex);
  return d.declarations;
}

const VORDictionaryBinding* VORFillDictionary::Find(const char* iTypeName, const IID& iInterfaceId) {
  const VORMetaClass* type = VORLookupMetaObject(iTypeName);
  if (!type) return nullptr;
  VORRegisterPendingModules();
  Dictionary& d = TheDictionary();
  std::lock_guard<std::mutex> lock(d.mutex);
  return FindLocked(d, type, iInterfaceId);
}

VORBaseUnknown* VORDictionaryQuery(VORBaseUnknown* iPrincipal, const IID& iIID) {
  if (!iPrincipal) return nullptr;
  VORRegisterPendingModules();
  const VORDictionaryBinding* binding = nullptr;
  {
    Dictionary& d = TheDictionary();
    std::lock_guard<std::mutex> lock(d.mutex);
    // The late type and its supertypes first, then the class and its bases.
    for (const VORMetaClass* t = iPrincipal->_VORLateType(); t && !binding; t = t->Base())
      binding = FindLocked(d, t, iIID);
    for (const VORMetaClass* c = iPrincipal->GetMetaObject(); c && !binding; c = c->Base())
      binding = FindLocked(d, c, iIID);
  }
  if (!binding) return nullptr;
  if (binding->condition && !binding->condition(iPrincipal)) return nullptr;
  return binding->create(iPrincipal, nullptr);
}
