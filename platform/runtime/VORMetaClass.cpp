#include "VORMetaClass.h"

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {
struct MetaRegistry {
  std::recursive_mutex guard;  // om_guard
  std::mutex tables;
  std::unordered_map<std::string, VORMetaClass*> byName;
  std::vector<std::pair<IID, VORMetaClass*>> interfaces;
  std::vector<std::unique_ptr<VORMetaClass>> owned;
  // Classes, interfaces and TIEs of the loaded modules, built or not.
  std::unordered_set<std::string> classNames;
};

MetaRegistry& Registry() {
  static MetaRegistry* registry = new MetaRegistry;  // meta-classes live as long as the process
  return *registry;
}

// A class identifier derived from its name, stable from run to run.
IID NameId(const char* iName) {
  // Two hashes run over the same characters and fill the 16 bytes of the identifier: h1 gives the
  // first three fields, h2 the eight bytes of Data4, lowest byte first. The casts to unsigned char
  // keep the result the same whether char is signed or not.
  uint64_t h1 = 1469598103934665603ull, h2 = 1099511628211ull;
  for (const char* p = iName; *p; ++p) {
    h1 = (h1 ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    h2 = (h2 ^ static_cast<unsigned char>(*p)) * 6364136223846793005ull + 1;
  }
  IID id{static_cast<uint32_t>(h1 >> 32), static_cast<uint16_t>(h1 >> 16), static_cast<uint16_t>(h1), {}};
  for (int i = 0; i < 8; ++i) id.Data4[i] = static_cast<uint8_t>(h2 >> (8 * i));
  return id;
}

VORMetaClass* Add(const char* iName, ENUMTypeOfClass iKind, const VORMetaClass* iBase, const char* iFramework,
                  std::size_t iSize, const IID& iId) {
  MetaRegistry& r = Registry();
  std::lock_guard<std::mutex> lock(r.tables);
  // An existing record is answered as it is, and the other arguments are then ignored, even when
  // the kinds differ. The exception is a stored late type asked for as another kind: if "Part" is
  // a late type and arrives as Implementation, a new record takes over the name. The old one is
  // not altered.
  auto found = r.byName.find(iName);
  if (found != r.byName.end()) {
    VORMetaClass* existing = found->second;
    // A late type named before its catalog was read becomes the class when the class arrives.
    if (existing->Kind() == iKind || iKind == LateTypeKind) return existing;
    if (existing->Kind() != LateTypeKind) return existing;
  }
  r.owned.push_back(std::make_unique<VORMetaClass>(iName, iKind, iBase, iFramework, iSize, iId));
  VORMetaClass* meta = r.owned.back().get();
  r.byName[iName] = meta;
  return meta;
}
}  // namespace

VORMetaClass::VORMetaClass(const char* iName, ENUMTypeOfClass iKind, const VORMetaClass* iBase,
                           const char* iFramework, std::size_t iSize, const IID& iId)
    : _name(iName ? iName : ""), _kind(iKind), _base(iBase), _framework(iFramework ? iFramework : ""),
      _size(iSize), _id(iId) {}

// Compares names along the base chain, starting with this record itself; Derives walks the same
// chain but compares records.
int VORMetaClass::IsAKindOf(const char* iName) const {
  if (!iName) return 0;
  for (const VORMetaClass* m = this; m; m = m->_base)
    if (m->_name == iName) return 1;
  return 0;
}

bool VORMetaClass::Derives(const VORMetaClass* iOther) const {
  for (const VORMetaClass* m = this; m; m = m->_base)
    if (m == iOther) return true;
  return false;
}

namespace {
std::atomic<uint64_t> g_typeGeneration{0};
}  // namespace

void VORMetaClass::SetExtensionOf(const VORMetaClass* iLateType) {
  // A null or repeated type leaves the list and the counter alone, so cached answers are not
  // dropped for nothing.
  if (!iLateType) return;
  for (const VORMetaClass* t : _extendedTypes)
    if (t == iLateType) return;
  _extendedTypes.push_back(iLateType);
  ++g_typeGeneration;
}

void VORMetaClass::_SetBase(const VORMetaClass* iBase) {
  _base = iBase;
  // Raised after the base is set: a reader that sees the new number also finds the new supertype.
  ++g_typeGeneration;
}

uint64_t VORMetaClass::_TypeGeneration() { return g_typeGeneration.load(); }

namespace qnt::internal {

om_guard::om_guard() { Registry().guard.lock(); }
om_guard::~om_guard() { Registry().guard.unlock(); }

VORMetaClass* fct_RetrieveMetaObject(const char* iClassName, ENUMTypeOfClass iKind, const VORMetaClass* iBase,
                                     const char* iLateType, const char* iFramework, std::size_t iSize) {
  if (!iClassName || !*iClassName) return nullptr;
  VORMetaClass* meta = Add(iClassName, iKind, iBase, iFramework, iSize, NameId(iClassName));
  // "VORNull" stands for no late type and must not reach fct_FindMetaObject, which would create a
  // late type of that name.
  if (iLateType && std::strcmp(iLateType, "VORNull") != 0) meta->SetExtensionOf(fct_FindMetaObject(iLateType));
  return meta;
}

VORMetaClass* fct_FindMetaObject(const char* iName) {
  // The block ends the lock before Add, which takes the same non-recursive mutex. If another
  // thread adds the name in between, Add finds it and answers that record.
  if (!iName || !*iName) return nullptr;
  {
    MetaRegistry& r = Registry();
    std::lock_guard<std::mutex> lock(r.tables);
    auto found = r.byName.find(iName);
    if (found != r.byName.end()) return found->second;
  }
  return Add(iName, LateTypeKind, nullptr, "", 0, NameId(iName));
}

VORMetaClass* Tie_InitMetaObject(const IID& iInterfaceId, const char* iInterfaceName,
                                 const VORMetaClass* iInterfaceMeta, const VORMetaClass* iClassMeta, int iKind) {
  if (!iInterfaceMeta || !iClassMeta) return nullptr;
  // The interface IShape and the class Part give the name "TIEIShapePart". The record has the
  // interface as its base, so Derives holds for the interface, and it carries the interface's
  // identifier.
  std::string name = std::string("TIE") + (iInterfaceName ? iInterfaceName : "") + iClassMeta->Name();
  VORMetaClass* meta = Add(name.c_str(), iKind == TIEStackKind ? TIEStackKind : TIEKind, iInterfaceMeta,
                           iClassMeta->Framework(), 0, iInterfaceId);
  meta->_SetTie(iInterfaceMeta, iClassMeta);
  return meta;
}

VORMetaClass* fct_InitMetaObjectItf(const IID& iInterfaceId, const VORMetaClass* iBase, const char* iInterfaceName,
                                    const char* iFramework) {
  if (!iInterfaceName) return nullptr;
  return Add(iInterfaceName, InterfaceKind, iBase, iFramework, 0, iInterfaceId);
}

void fct_InitMetaObjectItfEpilog(VORMetaClass* iMeta, const char* iFramework, const IID& iInterfaceId) {
  if (!iMeta) return;
  MetaRegistry& r = Registry();
  std::lock_guard<std::mutex> lock(r.tables);
  if (iFramework) iMeta->_SetFramework(iFramework);
  // The first meta-class entered for an identifier stays. VORFindInterfaceMeta searches this list
  // alone, so an interface is found by identifier only after this step.
  for (auto& entry : r.interfaces)
    if (entry.first == iInterfaceId) return;
  r.interfaces.emplace_back(iInterfaceId, iMeta);
}

bool fct_DeclareClassName(const char* iName) {
  if (!iName || !*iName) return false;
  MetaRegistry& r = Registry();
  std::lock_guard<std::mutex> lock(r.tables);
  r.classNames.insert(iName);
  return true;
}

}  // namespace qnt::internal

const VORMetaClass* VORFindInterfaceMeta(const IID& iInterfaceId) {
  MetaRegistry& r = Registry();
  std::lock_guard<std::mutex> lock(r.tables);
  for (auto& entry : r.interfaces)
    if (entry.first == iInterfaceId) return entry.second;
  return nullptr;
}

const VORMetaClass* VORFindInterfaceMetaByName(const char* iName) {
  const VORMetaClass* meta = VORLookupMetaObject(iName);
  // A class or late type of that name does not count as an interface and gives null.
  return meta && meta->Kind() == InterfaceKind ? meta : nullptr;
}

const VORMetaClass* VORLookupMetaObject(const char* iName) {
  if (!iName) return nullptr;
  MetaRegistry& r = Registry();
  std::lock_guard<std::mutex> lock(r.tables);
  auto found = r.byName.find(iName);
  return found == r.byName.end() ? nullptr : found->second;
}

bool VORIsClassName(const char* iName) {
  if (!iName) return false;
  const std::string name(iName);
  MetaRegistry& r = Registry();
  std::lock_guard<std::mutex> lock(r.tables);
  if (r.classNames.count(name)) return true;
  // A meta-class built by hand, outside the macros, is known once built.
  auto found = r.byName.find(name);
  return found != r.byName.end() && found->second->Kind() != LateTypeKind;
}

std::size_t VORMetaObjectCount() {
  MetaRegistry& r = Registry();
  std::lock_guard<std::mutex> lock(r.tables);
  return r.owned.size();
}

VORMetaClass* VORBuildClassMetaObject(const char* iClassName, ENUMTypeOfClass iKind, const VORMetaClass* iBase,
                                      std::initializer_list<const char*> iLateTypes, const char* iFramework,
                                      std::size_t iSize) {
  // With an empty list "VORNull" is passed and no type is extended. With the late types A and B, A
  // goes in through this first call and the loop skips it and adds B.
  const char* first = iLateTypes.size() ? *iLateTypes.begin() : "VORNull";
  VORMetaClass* meta = qnt::internal::fct_RetrieveMetaObject(iClassName, iKind, iBase, first, iFramework, iSize);
  if (!meta) return nullptr;
  bool skip = true;
  for (const char* lateType : iLateTypes) {
    if (skip) {
      skip = false;
      continue;
    }
    meta->SetExtensionOf(qnt::internal::fct_FindMetaObject(lateType));
  }
  return meta;
}
