/*
 * Builds the tree of product occurrences on demand. Children are made in ChildFor, and
 * ListChildren goes through it for the instances of the reference; both read the reference's
 * instances on each call, so the answers follow changes in the structure. Children once made stay
 * in _children, which gives repeated requests the same occurrence. PathName climbs the other way,
 * through the fathers, and its text is the identifier links use.
 */
#include "VORPLMProductOccurrence.h"

#include "VORIPLMNavInstance.h"
#include "VORIPLMNavReference.h"
#include "VORISpecObject.h"

VOR_IMPLEMENT_INTERFACE(VORIPLMNavOccurrence, VORBaseUnknown, "5A1C0D20-7E01-4B6A-9C10-0000504C4D14")
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMProductOccurrence, Implementation, VORIPLMNavOccurrence)

namespace {
// Occurrences can be the target of links: their identifier is the path of names from the root.
class __VORPLMOccurrenceLink : public VORILinkableObject {
 public:
  explicit __VORPLMOccurrenceLink(VORPLMProductOccurrence* iOwner) : _owner(iOwner) { _VORSetPrincipal(iOwner); }
  VORUnicodeString GetIdentifier() override { return _owner->PathName(); }

 private:
  VORPLMProductOccurrence* _owner;
};
}  // namespace

VORPLMProductOccurrence::VORPLMProductOccurrence(VORBaseUnknown* iFather, VORBaseUnknown* iInstance,
                                                 VORBaseUnknown* iReference)
    : _father(iFather), _instance(iInstance), _reference(iReference) {}

VORPLMProductOccurrence::~VORPLMProductOccurrence() {
  // Releases the children while this occurrence's other members still exist.
  _children.clear();
  delete _linkFacet;
}

HRESULT VORPLMProductOccurrence::QueryInterface(const IID& iIID, void** oPPV) {
  if (oPPV && iIID == VORILinkableObject::ClassId()) {
    if (!_linkFacet) _linkFacet = new __VORPLMOccurrenceLink(this);
    _linkFacet->AddRef();
    *oPPV = _linkFacet;
    return S_OK;
  }
  return VORIPLMNavOccurrence::QueryInterface(iIID, oPPV);
}

HRESULT VORPLMProductOccurrence::GetFather(VORBaseUnknown_var& oFather) {
  oFather = _father.Get();
  return S_OK;
}

HRESULT VORPLMProductOccurrence::GetInstance(VORBaseUnknown_var& oInstance) {
  oInstance = _instance.Get();
  return S_OK;
}

HRESULT VORPLMProductOccurrence::GetReference(VORBaseUnknown_var& oReference) {
  oReference = _reference.Get();
  return oReference ? S_OK : E_FAIL;
}

HRESULT VORPLMProductOccurrence::ListChildren(VORListPtrVORIPLMNavEntity& oChildren) {
  oChildren.RemoveAll();
  VORIPLMNavReference_var reference(_reference.Get());
  if (!reference) return E_FAIL;
  VORListPtrVORIPLMNavEntity instances;
  reference->ListInstances(instances);
  // Keeps the order of ListInstances and leaves out instances for which ChildFor gives null.
  for (int i = 1; i <= instances.Size(); ++i)
    if (VORBaseUnknown_var child = ChildFor(instances[i])) oChildren.Append(child);
  return S_OK;
}

VORBaseUnknown_var VORPLMProductOccurrence::ChildFor(VORBaseUnknown* iInstance) {
  if (!iInstance) return nullptr;
  VORIPLMNavReference_var reference(_reference.Get());
  if (!reference) return nullptr;
  VORListPtrVORIPLMNavEntity instances;
  reference->ListInstances(instances);
  // Tested before the kept children, so an instance taken out of the reference yields null even
  // when its occurrence is still in _children.
  if (!instances.Locate(iInstance)) return nullptr;
  for (const VORBaseUnknown_var& child : _children) {
    VORBaseUnknown_var instance;
    static_cast<VORPLMProductOccurrence*>(child._raw())->GetInstance(instance);
    if (instance && instance->IsEqual(iInstance)) return child;
  }
  VORBaseUnknown_var childReference;
  // An instance without the navigation interface gets a child with a null reference, on which
  // GetReference and ListChildren return E_FAIL.
  VORIPLMNavInstance_var nav(iInstance);
  if (nav) nav->GetReference(childReference);
  VORBaseUnknown_var child;
  child.Attach(new VORPLMProductOccurrence(this, iInstance->GetImpl(), childReference));
  _children.push_back(child);
  return child;
}

// The recursion ends at the root, which has no father: a root named Car with instances Axle.1 and
// then Wheel.2 below it gives Car/Axle.1/Wheel.2.
VORUnicodeString VORPLMProductOccurrence::PathName() {
  VORUnicodeString name;
  VORBaseUnknown_var father = _father.Get();
  if (auto* up = father ? dynamic_cast<VORPLMProductOccurrence*>(father->GetImpl()) : nullptr)
    name = up->PathName() + "/";
  // The root has no instance and is named by its reference; where no named component is found, a
  // question mark fills the place.
  VORIPLMComponent_var named(_instance.Identity() ? _instance.Get() : _reference.Get());
  return name + (named ? named->GetPLMName() : VORUnicodeString("?"));
}
