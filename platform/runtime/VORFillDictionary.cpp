/*
 * Keeps the process-wide table of which class or late type answers which interface, and the
 * interfaces that modules declare. Registration stores a binding and indexes it by type; a query
 * walks the principal's late type and class chains through that index, remembers the outcome, then
 * calls the binding's creation function. One mutex guards the table and is not recursive, so
 * pending modules are registered before it is taken and creation runs after it is released.
 */
#include "VORFillDictionary.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "VOROMModule.h"
#include "VORRuntimeInternal.h"

namespace {
// What a query of one interface on a principal of one late type and class found, null included.
struct QueryKey {
  const VORMetaClass* lateType;
  const VORMetaClass* type;
  IID id;
  bool operator==(const QueryKey& iOther) const {
    return lateType == iOther.lateType && type == iOther.type && id == iOther.id;
  }
};
struct QueryKeyHash {
  std::size_t operator()(const QueryKey& iKey) const {
    uint64_t words[2];
    std::memcpy(words, &iKey.id, sizeof words);
    const std::hash<const void*> pointer;
    // The factors keep equal parts from cancelling: with lateType and type the same pointer, a
    // plain exclusive-or of their two hashes would give 0.
    return pointer(iKey.lateType) ^ (pointer(iKey.type) * 31) ^ words[0] ^ (words[1] * 131);
  }
};

struct Dictionary {
  std::mutex mutex;
  // A deque, because push_back leaves existing elements where they are: byType, answers and the
  // callers of Find hold pointers to them.
  std::deque<VORDictionaryBinding> bindings;
  std::vector<VORDictionaryDeclaration> declarations;
  // class or late type -> bindings made for it, in registration order
  std::unordered_map<const VORMetaClass*, std::vector<const VORDictionaryBinding*>> byType;
  // Every query walks the same supertypes again: their answers are kept until a binding or a supertype changes.
  std::unordered_map<QueryKey, const VORDictionaryBinding*, QueryKeyHash> answers;
  uint64_t answersGeneration = 0;
};

Dictionary& TheDictionary() {
  static Dictionary* dictionary = new Dictionary;
  return *dictionary;
}

// The caller must hold d.mutex. Only bindings filed under this exact type are seen, and the first
// registered wins when several answer the interface.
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
  // A remembered null may no longer hold, since the new binding could answer that query.
  d.answers.clear();
  const VORDictionaryBinding* binding = &d.bindings.back();
  // An extension is filed under the late types it extends, not under itself: one that extends two
  // types adds one binding and two index entries. The types are read once, here, so they must be
  // set before registering.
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
  // Must come before the lock: a registration function that calls Register takes the same mutex
  // and would block on itself.
  VORRegisterPendingModules();
  const VORDictionaryBinding* binding = nullptr;
  {
    Dictionary& d = TheDictionary();
    std::lock_guard<std::mutex> lock(d.mutex);
    const uint64_t generation = VORMetaClass::_TypeGeneration();
    if (d.answersGeneration != generation) {
      d.answers.clear();
      d.answersGeneration = generation;
    }
    const QueryKey key{iPrincipal->_VORLateType(), iPrincipal->GetMetaObject(), iIID};
    auto known = d.answers.find(key);
    if (known != d.answers.end()) {
      binding = known->second;
    } else {
      // The late type and its supertypes first, then the class and its bases.
      for (const VORMetaClass* t = key.lateType; t && !binding; t = t->Base()) binding = FindLocked(d, t, iIID);
      for (const VORMetaClass* c = key.type; c && !binding; c = c->Base()) binding = FindLocked(d, c, iIID);
      // A null result is stored too, so an interface without a binding costs one walk. For a late
      // type L based on M and a class C based on D, the order tried is L, M, C, D.
      d.answers.emplace(key, binding);
    }
  }
  if (!binding) return nullptr;
  // The condition is asked about the object itself, so its result is not cached with the binding.
  // A refusal ends the query without trying another binding.
  if (binding->condition && !binding->condition(iPrincipal)) return nullptr;
  return binding->create(iPrincipal, nullptr);
}
