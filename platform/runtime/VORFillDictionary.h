// The runtime's object dictionary: which class answers which interface, and the interfaces modules declare.
#pragma once
#include <string>
#include <vector>

#include "VORMetaClass.h"

class VOROMModule;

typedef VORBaseUnknown* (*VORCreationFunction)(VORBaseUnknown* iObject, VORBaseUnknown* iRuntimeObject);
typedef int (*VORConditionFunction)(VORBaseUnknown* iObject);

struct VORDictionaryBinding {
  const VORMetaClass* classMeta;
  const VORMetaClass* interfaceMeta;
  VORCreationFunction create;
  VORConditionFunction condition;
  int flag;
  const VOROMModule* module;  // the module whose table registered it, null outside one
};

struct VORDictionaryDeclaration {
  IID id;
  const VORMetaClass* interfaceMeta;
  const VOROMModule* module;
};

class VOR_EXPORT VORFillDictionary {
 public:
  // Binds a class to an interface; an extension binds for each late type it extends.
  static bool Register(const VORMetaClass* iClassMeta, const VORMetaClass* iInterfaceMeta,
                       VORCreationFunction iCreate, VORConditionFunction iCondition, int iFlag);
  // Declares an interface that a module defines.
  static bool Register(const IID& iInterfaceId, const VORMetaClass* iInterfaceMeta);

  static std::vector<VORDictionaryBinding> Bindings();
  static std::vector<VORDictionaryDeclaration> Declarations();
  // The binding the dictionary would use for a class or late type name and an interface, or null.
  static const VORDictionaryBinding* Find(const char* iTypeName, const IID& iInterfaceId);
};
