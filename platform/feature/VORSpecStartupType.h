// A startup of a catalog: its late type, the attributes it defines with their defaults and, once a feature is made
// of it, the frozen layout of all its attributes (the supertype's first) that features and keys index into.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "VORSpecAttrValue.h"
#include "VORSpecCatalog.h"

class VORMetaClass;

class VORSpecStartupType {
 public:
  struct Slot {
    std::string name;
    VORSpecAttrType type = tk_unknown;
    bool list = false;
    bool aggregate = false;
    VORSpecAttrValue defaultValue;
  };
  // The key objects of the layout, made on first request and shared by the features of the type while any lives.
  typedef std::vector<VORBaseUnknown_var> KeyTable;

  VORSpecStartupType(const std::string& iType, const std::string& iCatalog, const std::string& iSuperType,
                     const VORMetaClass* iLateType);
  VORSpecStartupType(const VORSpecStartupType&) = delete;
  VORSpecStartupType& operator=(const VORSpecStartupType&) = delete;

  const std::string& Type() const { return _type; }
  const std::string& Catalog() const { return _catalog; }
  const std::string& SuperType() const { return _superType; }
  const VORMetaClass* LateType() const { return _lateType; }

  // Checks definitions against each other and the ones already there; E_FAIL with a message. An attribute of the
  // supertype's name is allowed: it hides the supertype's in this startup's layout.
  HRESULT CheckAttributes(const std::vector<VORSpecAttrDefinition>& iAttributes, std::string& oMessage) const;
  // The checks of one definition alone: a name, a type, aggregation of references only, a default of the type.
  static HRESULT CheckDefinition(const VORSpecAttrDefinition& iDefinition, std::string& oMessage);
  // Adds definitions that CheckAttributes accepted.
  void AddAttributes(const std::vector<VORSpecAttrDefinition>& iAttributes);

  bool IsFrozen() const { return _frozen; }
  // Fixes the layout over the supertype's (frozen already, or null when the supertype is no startup).
  void Freeze(const VORSpecStartupType* iSuper);
  const VORSpecStartupType* Super() const { return _super; }
  // True for this startup and the startups it derives from.
  bool Derives(const VORSpecStartupType* iOther) const;

  int SlotCount() const { return static_cast<int>(_slots.size()); }
  const Slot& SlotAt(int iSlot) const { return _slots[static_cast<std::size_t>(iSlot)]; }
  // The slot of a name in the frozen layout, -1 when absent.
  int SlotOf(const char* iName) const;
  std::shared_ptr<KeyTable> Keys();

  // The entries a catalog default stands for; false with a message when the text is no value of the type.
  // Exported for the catalog fuzz target.
  static VOR_EXPORT bool ParseDefault(const VORSpecAttrDefinition& iDefinition, VORSpecAttrValue& oValue,
                                      std::string& oMessage);
  static const char* TypeName(VORSpecAttrType iType);

 private:
  const Slot* _FindOwn(const std::string& iName) const;

  std::string _type;
  std::string _catalog;
  std::string _superType;
  const VORMetaClass* _lateType;
  std::vector<Slot> _own;
  bool _frozen = false;
  const VORSpecStartupType* _super = nullptr;
  std::vector<Slot> _slots;
  std::unordered_map<std::string, int> _byName;
  std::weak_ptr<KeyTable> _keys;
};
