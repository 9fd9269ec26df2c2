/*
 * Implements a product instance and exposes it under two further interfaces through small facet
 * objects that forward to it. QueryInterface makes a facet when its interface is first asked for,
 * keeps it for later requests and passes other interfaces to the base class; the destructor
 * deletes both facets. Occurrences are not stored here: ListOccurrences asks the father
 * occurrence, which makes and keeps them.
 */
#include "VORPLMProductInstance.h"

#include "VORIPrdObject.h"
#include "VORPLMProductOccurrence.h"

VOR_IMPLEMENT_INTERFACE(VORIPLMNavInstance, VORBaseUnknown, "5A1C0D20-7E01-4B6A-9C10-0000504C4D12")
VOR_IMPLEMENT_INTERFACE(VORIPrdObject, VORBaseUnknown, "5A1C0D20-7E01-4B6A-9C10-0000504C4D13")
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMProductInstance, Implementation, VORIPLMComponent)

namespace {
class __VORPLMInstanceNav : public VORIPLMNavInstance {
 public:
  explicit __VORPLMInstanceNav(VORPLMProductInstance* iOwner) : _owner(iOwner) { _VORSetPrincipal(iOwner); }
  HRESULT GetReference(VORBaseUnknown_var& oReference) override { return _owner->GetReference(oReference); }
  HRESULT GetFatherReference(VORBaseUnknown_var& oReference) override {
    return _owner->GetFatherReference(oReference);
  }
  HRESULT ListOccurrences(VORBaseUnknown* iFather, VORListPtrVORIPLMNavEntity& oOccurrences) override {
    return _owner->ListOccurrences(iFather, oOccurrences);
  }

 private:
  // Not counted: the instance owns the facet, so a counted pointer back would keep the instance
  // alive for ever.
  VORPLMProductInstance* _owner;
};

class __VORPLMInstancePrd : public VORIPrdObject {
 public:
  explicit __VORPLMInstancePrd(VORPLMProductInstance* iOwner) : _owner(iOwner) { _VORSetPrincipal(iOwner); }
  HRESULT GetComponent(VORBaseUnknown_var& oComponent) override {
    oComponent = _owner;
    return S_OK;
  }

 private:
  VORPLMProductInstance* _owner;
};
}  // namespace

VORPLMProductInstance::VORPLMProductInstance(const char* iName, VORBaseUnknown* iReference,
                                             VORBaseUnknown* iFatherReference)
    : _name(iName), _reference(iReference), _father(iFatherReference) {}

VORPLMProductInstance::~VORPLMProductInstance() {
  delete _navFacet;
  delete _prdFacet;
}

// Cuts the link upward but keeps the child reference: GetFatherReference then gives null, still
// with S_OK, while GetReference is unaffected.
void VORPLMProductInstance::_SetRemoved() {
  _removed = 1;
  _father = nullptr;
}

HRESULT VORPLMProductInstance::QueryInterface(const IID& iIID, void** oPPV) {
  if (oPPV && iIID == VORIPLMNavInstance::ClassId()) {
    // Kept in _navFacet so that repeated requests give the same object.
    if (!_navFacet) _navFacet = new __VORPLMInstanceNav(this);
    _navFacet->AddRef();
    *oPPV = _navFacet;
    return S_OK;
  }
  if (oPPV && iIID == VORIPrdObject::ClassId()) {
    if (!_prdFacet) _prdFacet = new __VORPLMInstancePrd(this);
    _prdFacet->AddRef();
    *oPPV = _prdFacet;
    return S_OK;
  }
  return VORIPLMComponent::QueryInterface(iIID, oPPV);
}

HRESULT VORPLMProductInstance::GetReference(VORBaseUnknown_var& oReference) {
  oReference = _reference;
  return S_OK;
}

HRESULT VORPLMProductInstance::GetFatherReference(VORBaseUnknown_var& oReference) {
  oReference = _father.Get();
  return S_OK;
}

HRESULT VORPLMProductInstance::ListOccurrences(VORBaseUnknown* iFatherOccurrence,
                                               VORListPtrVORIPLMNavEntity& oOccurrences) {
  oOccurrences.RemoveAll();
  if (!iFatherOccurrence) return E_INVALIDARG;
  auto* father = dynamic_cast<VORPLMProductOccurrence*>(iFatherOccurrence->GetImpl());
  if (!father) return E_INVALIDARG;
  // The list gets one occurrence at most. An instance that the father's reference does not list
  // leaves it empty, which still counts as success.
  if (VORBaseUnknown_var child = father->ChildFor(this)) oOccurrences.Append(child);
  return S_OK;
}
