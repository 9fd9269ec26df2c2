// Run-time type record of a class, an interface, a TIE or a late type, and the runtime's meta-class services.
#pragma once
#include "VORBaseUnknown.h"

#include <atomic>
#include <initializer_list>
#include <string>
#include <vector>

enum ENUMTypeOfClass {
  Implementation = 1,  // plain implementation, late type "VORNull"
  DataExtension = 2,   // extension of a feature type that keeps data of its own
  CacheExtension = 3,
  CodeExtension = 4,   // extension without data of its own
  InterfaceKind = 5,
  TIEStackKind = 6,    // TIE whose forwarders run through the runtime's stack context
  TIEKind = 7,
  LateTypeKind = 8
};

class VOR_EXPORT VORMetaClass {
 public:
  VORMetaClass(const char* iName, ENUMTypeOfClass iKind, const VORMetaClass* iBase, const char* iFramework,
               std::size_t iSize, const IID& iId);

  const char* Name() const { return _name.c_str(); }
  ENUMTypeOfClass Kind() const { return _kind; }
  const VORMetaClass* Base() const { return _base; }
  const char* Framework() const { return _framework.c_str(); }
  std::size_t Size() const { return _size; }
  const IID& Id() const { return _id; }
  bool IsExtension() const { return _kind == DataExtension || _kind == CacheExtension || _kind == CodeExtension; }

  // True when this meta-class or one of its bases carries the name.
  int IsAKindOf(const char* iName) const;
  // True when this meta-class or one of its bases is the given one.
  bool Derives(const VORMetaClass* iOther) const;

  // Adds a late type (a meta-class of kind LateTypeKind) that this extension extends.
  void SetExtensionOf(const VORMetaClass* iLateType);
  const std::vector<const VORMetaClass*>& ExtendedTypes() const { return _extendedTypes; }

  // TIE meta-classes know their interface and implementation classes.
  const VORMetaClass* TieInterface() const { return _tieInterface; }
  const VORMetaClass* TieClass() const { return _tieClass; }
  void _SetTie(const VORMetaClass* iInterface, const VORMetaClass* iClass) {
    _tieInterface = iInterface;
    _tieClass = iClass;
  }
  // Late types get their supertype from the catalog that defines them.
  void _SetBase(const VORMetaClass* iBase);
  // Counts the changes of supertypes and extended types, so that what was looked up along them can be dropped.
  static uint64_t _TypeGeneration();
  void _SetFramework(const char* iFramework) { _framework = iFramework ? iFramework : ""; }

 private:
  std::string _name;
  ENUMTypeOfClass _kind;
  const VORMetaClass* _base;
  std::string _framework;
  std::size_t _size;
  IID _id;
  std::vector<const VORMetaClass*> _extendedTypes;
  const VORMetaClass* _tieInterface = nullptr;
  const VORMetaClass* _tieClass = nullptr;
};

namespace qnt::internal {

// Scoped lock of the runtime, held while a meta-class is built; recursive, since building one asks for its bases.
class VOR_EXPORT om_guard {
 public:
  om_guard();
  ~om_guard();
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
};

VOR_EXPORT VORMetaClass* fct_RetrieveMetaObject(const char* iClassName, ENUMTypeOfClass iKind,
                                                const VORMetaClass* iBase, const char* iLateType,
                                                const char* iFramework, std::size_t iSize);
// Any meta-class by name; a name not known yet is taken as a late type that a catalog will define.
VOR_EXPORT VORMetaClass* fct_FindMetaObject(const char* iName);
VOR_EXPORT VORMetaClass* Tie_InitMetaObject(const IID& iInterfaceId, const char* iInterfaceName,
                                            const VORMetaClass* iInterfaceMeta, const VORMetaClass* iClassMeta,
                                            int iKind);
VOR_EXPORT VORMetaClass* fct_InitMetaObjectItf(const IID& iInterfaceId, const VORMetaClass* iBase,
                                               const char* iInterfaceName, const char* iFramework);
VOR_EXPORT void fct_InitMetaObjectItfEpilog(VORMetaClass* iMeta, const char* iFramework, const IID& iInterfaceId);
// Records the name of a class, interface or TIE as its module is loaded, long before its meta-class is built.
VOR_EXPORT bool fct_DeclareClassName(const char* iName);

}  // namespace qnt::internal

// Lookups of the runtime's meta-class registry.
VOR_EXPORT const VORMetaClass* VORFindInterfaceMeta(const IID& iInterfaceId);
VOR_EXPORT const VORMetaClass* VORFindInterfaceMetaByName(const char* iName);
// Existing meta-class by name, or null; never creates.
VOR_EXPORT const VORMetaClass* VORLookupMetaObject(const char* iName);
// True for the name of a class, an interface or a TIE of a loaded module, whether its meta-class is built yet or
// not (it is built on first use); false for late types and unknown names.
VOR_EXPORT bool VORIsClassName(const char* iName);
// How many meta-classes the runtime holds, late types included (they live as long as the process).
VOR_EXPORT std::size_t VORMetaObjectCount();

// The double-checked creation shared by every class, interface and TIE: the cell is written only under om_guard.
template <class Build>
const VORMetaClass* VORLazyMetaObject(std::atomic<const VORMetaClass*>& ioCell, Build iBuild) {
  const VORMetaClass* meta = ioCell.load(std::memory_order_acquire);
  if (meta) return meta;
  qnt::internal::om_guard guard;
  meta = ioCell.load(std::memory_order_relaxed);
  if (!meta) {
    meta = iBuild();
    ioCell.store(meta, std::memory_order_release);
  }
  return meta;
}

// Builds a class meta-class: the first late type goes to fct_RetrieveMetaObject, the further ones to SetExtensionOf.
VOR_EXPORT VORMetaClass* VORBuildClassMetaObject(const char* iClassName, ENUMTypeOfClass iKind,
                                                 const VORMetaClass* iBase,
                                                 std::initializer_list<const char*> iLateTypes,
                                                 const char* iFramework, std::size_t iSize);
