// A feature: an object of a startup's late type that holds its attributes by key, knows the features that refer to
// it (so that deleting it touches only them), and answers VORISpecObject, VORISpecEvents and VORILinkableObject
// through member facets that share its count and identity. What its aggregating attributes hold is its own: it is
// deleted with the feature, or when the attribute lets it go, unless another aggregating attribute holds it too.
#pragma once
#include <string>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "VORISpecAttrAccess.h"
#include "VORSpecAttrValue.h"
#include "VORSpecEventsFacet.h"
#include "VORSpecLinkableFacet.h"
#include "VORSpecObjectFacet.h"
#include "VORSpecStartupType.h"

class VORSpecContainerImpl;

class VORSpecObjectImpl : public VORISpecAttrAccess {
  VOR_DECLARE_CLASS(VORSpecObjectImpl)
 public:
  VORSpecObjectImpl(VORSpecStartupType* iStartup, const VORUnicodeString& iName);
  ~VORSpecObjectImpl() override;
  VORSpecObjectImpl(const VORSpecObjectImpl&) = delete;
  VORSpecObjectImpl& operator=(const VORSpecObjectImpl&) = delete;

  using VORISpecAttrAccess::QueryInterface;
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  int IsNull() const override { return _deleted ? 1 : 0; }

  VORISpecAttrKey* GetAttrKey(const char* iName) override;
  int HasAttribute(VORISpecAttrKey* iKey) override;
  int TestAttributeValue(VORISpecAttrKey* iKey, int iPosition = 0) override;
  HRESULT Unset(VORISpecAttrKey* iKey) override;
  int GetListSize(VORISpecAttrKey* iKey) override;
  HRESULT RemoveAll(VORISpecAttrKey* iKey) override;
  HRESULT RemoveAt(VORISpecAttrKey* iKey, int iPosition) override;
  HRESULT GetInteger(VORISpecAttrKey* iKey, int& oValue, int iPosition = 0) override;
  HRESULT SetInteger(VORISpecAttrKey* iKey, int iValue, int iPosition = 0) override;
  HRESULT GetDouble(VORISpecAttrKey* iKey, double& oValue, int iPosition = 0) override;
  HRESULT SetDouble(VORISpecAttrKey* iKey, double iValue, int iPosition = 0) override;
  HRESULT GetBoolean(VORISpecAttrKey* iKey, bool& oValue, int iPosition = 0) override;
  HRESULT SetBoolean(VORISpecAttrKey* iKey, bool iValue, int iPosition = 0) override;
  HRESULT GetString(VORISpecAttrKey* iKey, VORUnicodeString& oValue, int iPosition = 0) override;
  HRESULT SetString(VORISpecAttrKey* iKey, const VORUnicodeString& iValue, int iPosition = 0) override;
  HRESULT GetSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown_var& oFeature, int iPosition = 0) override;
  HRESULT SetSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown* iFeature, int iPosition = 0) override;
  HRESULT InsertSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown* iFeature, int iPosition) override;
  int LocateSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown* iFeature, int iFrom = 1) override;
  HRESULT ListSpecObjects(VORISpecAttrKey* iKey, VORListValVORBaseUnknown_var& oFeatures) override;
  HRESULT SetExternalLink(VORISpecAttrKey* iKey, VORBaseUnknown* iTarget, int iPosition = 0) override;
  HRESULT GetExternalObject(VORISpecAttrKey* iKey, int iMode, VORBaseUnknown_var& oTarget,
                            int iPosition = 0) override;
  int HasLink(VORISpecAttrKey* iKey, int iPosition = 0) override;
  HRESULT UnsetExternalLink(VORISpecAttrKey* iKey, int iPosition = 0) override;
  HRESULT SetLinkObject(VORISpecAttrKey* iKey, VORBaseUnknown* iLink, int iPosition = 0) override;
  HRESULT GetLinkObject(VORISpecAttrKey* iKey, VORBaseUnknown_var& oLink, int iPosition = 0) override;
  HRESULT ListPointingObjects(VORListValVORBaseUnknown_var& oFeatures) override;
  HRESULT GetIntegerList(VORISpecAttrKey* iKey, VORRawCollint& oValues) override;
  HRESULT SetIntegerList(VORISpecAttrKey* iKey, const VORRawCollint& iValues) override;
  HRESULT GetDoubleList(VORISpecAttrKey* iKey, VORRawColldouble& oValues) override;
  HRESULT SetDoubleList(VORISpecAttrKey* iKey, const VORRawColldouble& iValues) override;

  // The feature behind any of its interfaces, extensions or TIEs; null for any other object.
  static VORSpecObjectImpl* _From(const VORBaseUnknown* iObject);

  // What the facets answer.
  const char* _Type() const { return _startup->Type().c_str(); }
  const VORUnicodeString& _Name() const { return _name; }
  HRESULT _SetName(const VORUnicodeString& iName);
  VORBaseUnknown_var _Father() const;
  HRESULT _SetFather(VORBaseUnknown* iFather);
  VORSpecContainerImpl* _Container() const { return _container; }
  unsigned long long _Serial() const { return _serial; }
  VORSpecStartupType* _Startup() const { return _startup; }
  bool _IsDeleted() const { return _deleted; }
  bool _IsBeingDeleted() const { return _deleting; }

  // The body of DeleteSpec: the delete event; then every feature it alone aggregates, each through its own
  // removal and the same way, the newest entries first; then out of every holder and the container, attributes
  // emptied.
  HRESULT _Delete();
  // Every attribute and its entries as text, for tests that compare stored states.
  std::string _Describe() const;
  // Copies of features by their originals, for a clone.
  typedef std::unordered_map<const VORSpecObjectImpl*, VORSpecObjectImpl*> Copies;
  // What this feature owns, in attribute order: what its aggregating attributes hold and whose father it is.
  void _ListOwned(std::vector<VORSpecObjectImpl*>& oOwned) const;
  // The father of a copy, the copy of its original's father: no chain to check, the originals' had no loop.
  void _SetCopiedFather(VORSpecObjectImpl* iFather) { _father = static_cast<const VORBaseUnknown*>(iFather); }
  // A copy of every value of a feature of the same startup; an aggregating entry whose feature has a copy in
  // iCopies holds the copy instead.
  void _CopyValuesFrom(const VORSpecObjectImpl& iOriginal, const Copies& iCopies);

  // The container's list of its features, oldest first; the container holds one reference per feature.
  VORSpecContainerImpl* _container = nullptr;
  VORSpecObjectImpl* _previousInContainer = nullptr;
  VORSpecObjectImpl* _nextInContainer = nullptr;

 private:
  // Reads and writes may meet an injected fault; queries (sizes, tests, positions) never do.
  enum class Access { Read, Write, Query };

  // The slot a key reaches on this feature, -1 when none.
  int _SlotOf(VORISpecAttrKey* iKey) const;
  // The slot after the checks of every access: a live feature, a key of it, the wanted type (tk_unknown: any),
  // and no injected fault; -1 otherwise.
  int _Checked(VORISpecAttrKey* iKey, VORSpecAttrType iType, Access iAccess) const;
  bool _IsList(int iSlot) const { return _startup->SlotAt(iSlot).list; }

  template <class Entries, class Out>
  HRESULT _GetPlain(VORISpecAttrKey* iKey, VORSpecAttrType iType, Out& oValue, int iPosition);
  template <class Entries, class In>
  HRESULT _SetPlain(VORISpecAttrKey* iKey, VORSpecAttrType iType, const In& iValue, int iPosition);
  HRESULT _GetHandle(VORISpecAttrKey* iKey, VORSpecAttrType iType, VORBaseUnknown_var& oObject, int iPosition);
  // External-link reads and cuts on a link attribute: through the universal link's descriptor.
  HRESULT _GetLinkTarget(VORISpecAttrKey* iKey, VORBaseUnknown_var& oTarget, int iPosition);
  HRESULT _UnsetLinkObject(VORISpecAttrKey* iKey, int iPosition);
  HRESULT _StoreSpec(int iSlot, std::size_t iIndex, bool iInsert, VORSpecObjectImpl* iTarget,
                     VORSpecHandles& ioGraveyard);

  // Every reference change of a feature-reference slot goes through these two, on the referenced feature.
  void _AddBackReference(VORSpecObjectImpl* iHolder, int iSlot);
  void _RemoveBackReference(VORSpecObjectImpl* iHolder, int iSlot);
  // Takes iCount references to iTarget out of a slot (newest first), without touching iTarget's back-references.
  void _DropReferences(int iSlot, const VORSpecObjectImpl* iTarget, int iCount, VORSpecHandles& ioGraveyard);
  // Empties a slot; its references leave their targets' back-references, their handles go to the graveyard.
  void _ClearSlot(int iSlot, bool iToDefault, VORSpecHandles& ioGraveyard);

  // True while a feature that is not being deleted holds this one in an aggregating attribute.
  bool _IsAggregated() const;
  // What this feature aggregates and nothing else does, each once, the newest entries first.
  std::vector<VORBaseUnknown_var> _OwnAggregates() const;
  // True when handles beyond the container's, its holders' entries and iOthers more hold the feature.
  bool _IsHeldBeyond(int iOthers) const;
  // A deletion in two steps: the delete event while the feature is whole, then the emptying.
  void _BeginDelete();
  void _FinishDelete();
  // Deletes the features an aggregating slot let go (iReleased, by a removal) that nothing aggregates any more.
  void _DeleteReleased(int iSlot, const VORSpecHandles& iReleased);
  // Deletes a feature that the modeler takes away on its own (with its father, or let go by an aggregate) through
  // its life cycle, as a host would remove it, so that a type with a removal of its own keeps its promises. With
  // iJoin, the DeleteSpec that the removal comes back to hands the feature to that deletion loop instead of
  // starting one. A removal that keeps the feature does not keep it from going.
  void _RemoveThroughLifeCycle(const std::function<void(VORSpecObjectImpl*)>* iJoin);

  VORSpecObjectFacet _objectFacet;
  VORSpecEventsFacet _eventsFacet;
  VORSpecLinkableFacet _linkableFacet;
  VORSpecStartupType* _startup;
  std::shared_ptr<VORSpecStartupType::KeyTable> _keys;
  std::vector<VORSpecAttrValue> _values;
  // For each feature that refers to this one: its slots that do, and how many times.
  std::unordered_map<VORSpecObjectImpl*, std::vector<std::pair<int, int>>> _pointedBy;
  VORUnicodeString _name;
  VORBaseUnknown_WR _father;
  unsigned long long _serial;
  bool _deleting = false;
  bool _deleted = false;
};
