/*
 * Builds the product side of the structure. A reference holds strong handles on the instances made
 * under it and on one root occurrence, so both last at least as long as it does. Navigation
 * queries go to a separate facet object that forwards to the reference's own list, so an instance
 * added or removed here shows at once through either face. Removal also marks the instance and
 * reports it to the modeler's event register.
 */
#include "VORPLMProductReference.h"

#include "VORIPLMModelerEventRegister.h"
#include "VORPLMProductInstance.h"
#include "VORPLMProductOccurrence.h"

VOR_IMPLEMENT_INTERFACE(VORIPLMComponent, VORBaseUnknown, "5A1C0D20-7E01-4B6A-9C10-0000504C4D10")
VOR_IMPLEMENT_INTERFACE(VORIPLMNavReference, VORBaseUnknown, "5A1C0D20-7E01-4B6A-9C10-0000504C4D11")
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMProductReference, Implementation, VORIPLMComponent)

namespace {
// The navigation face of a reference; it shares the reference's count and identity.
class __VORPLMReferenceNav : public VORIPLMNavReference {
 public:
  // The facet holds a plain pointer to its owner; the owner deletes the facet in its destructor,
  // so the pointer stays good for the facet's whole life.
  explicit __VORPLMReferenceNav(VORPLMProductReference* iOwner) : _owner(iOwner) { _VORSetPrincipal(iOwner); }
  HRESULT ListInstances(VORListPtrVORIPLMNavEntity& oInstances) override { return _owner->ListInstances(oInstances); }
  HRESULT ListRepInstances(VORListPtrVORIPLMNavEntity& oRepInstances) override {
    oRepInstances.RemoveAll();
    return S_OK;
  }
  HRESULT ListChildEntities(int iFirstKind, int iSecondKind, VORListPtrVORIPLMNavEntity& oEntities) override {
    oEntities.RemoveAll();
    for (int kind : {iFirstKind, iSecondKind}) {
      if (kind != 1) continue;  // the stand-in's references hold no representation instances
      // ListInstances empties the list it is given, so it fills a temporary one; passing oEntities
      // would wipe what the first kind had added.
      VORListPtrVORIPLMNavEntity instances;
      _owner->ListInstances(instances);
      for (int i = 1; i <= instances.Size(); ++i) oEntities.Append(instances[i]);
    }
    return S_OK;
  }

 private:
  VORPLMProductReference* _owner;
};
}  // namespace

VORPLMProductReference::VORPLMProductReference(const char* iName) : _name(iName) {}

VORPLMProductReference::~VORPLMProductReference() {
  // A caller may still hold an instance after the reference is gone, so each is marked removed
  // before the list lets go of it.
  for (VORBaseUnknown_var& instance : _instances)
    if (auto* impl = dynamic_cast<VORPLMProductInstance*>(instance->GetImpl())) impl->_SetRemoved();
  _instances.clear();
  _rootOccurrence = nullptr;
  // The facet has no count of its own to end its life, so it is deleted directly.
  delete _navFacet;
}

VORBaseUnknown_var VORPLMProductReference::Create(const char* iName) {
  VORBaseUnknown_var reference;
  reference.Attach(new VORPLMProductReference(iName));
  return reference;
}

HRESULT VORPLMProductReference::QueryInterface(const IID& iIID, void** oPPV) {
  if (oPPV && iIID == VORIPLMNavReference::ClassId()) {
    // Made on the first request and kept, so later queries give the same facet.
    if (!_navFacet) _navFacet = new __VORPLMReferenceNav(this);
    _navFacet->AddRef();
    *oPPV = _navFacet;
    return S_OK;
  }
  return VORIPLMComponent::QueryInterface(iIID, oPPV);
}

HRESULT VORPLMProductReference::AddInstance(VORBaseUnknown* iChildReference, const char* iName,
                                            VORBaseUnknown_var& oInstance) {
  oInstance = nullptr;
  // The child must be a product reference behind whatever interface was passed. The removed flag
  // tested is that of this father, not the child's, and oInstance is already null when this fails.
  if (!iChildReference || !dynamic_cast<VORPLMProductReference*>(iChildReference->GetImpl()) || _removed)
    return E_INVALIDARG;
  // Attach takes over the count the new object starts with, for the caller; the list then adds its
  // own.
  oInstance.Attach(new VORPLMProductInstance(iName, iChildReference->GetImpl(), this));
  _instances.push_back(oInstance);
  return S_OK;
}

HRESULT VORPLMProductReference::RemoveInstance(VORBaseUnknown* iInstance) {
  if (!iInstance) return E_INVALIDARG;
  for (auto it = _instances.begin(); it != _instances.end(); ++it) {
    if (!(*it)->IsEqual(iInstance)) continue;
    // This handle keeps the instance alive once the list has dropped it, for the marking and the
    // event below.
    VORBaseUnknown_var removed = *it;
    _instances.erase(it);
    if (auto* impl = dynamic_cast<VORPLMProductInstance*>(removed->GetImpl())) impl->_SetRemoved();
    // Sent after the erase and the marking, so a listener that lists the instances no longer finds
    // this one.
    VORPLMModelerEvent event;
    event.entityType = VORPLMEntityInstance;
    event.actionType = VORPLMActionDelete;
    event.entity = removed;
    if (VORIPLMModelerEventRegister_var eventRegister = VORPLMModelerEventProvider::GetEventRegister())
      eventRegister->SendEvent(event);
    return S_OK;
  }
  // A stranger is no error: S_FALSE passes SUCCEEDED, so compare with S_OK to learn whether
  // something was removed.
  return S_FALSE;
}

HRESULT VORPLMProductReference::ListInstances(VORListPtrVORIPLMNavEntity& oInstances) {
  oInstances.RemoveAll();
  for (const VORBaseUnknown_var& instance : _instances) oInstances.Append(instance);
  return S_OK;
}

HRESULT VORPLMProductReference::GetRootOccurrence(VORBaseUnknown_var& oOccurrence) {
  // A root has neither father nor instance. The occurrence refers back to this reference weakly,
  // so keeping it here makes no cycle.
  if (!_rootOccurrence) _rootOccurrence.Attach(new VORPLMProductOccurrence(nullptr, nullptr, this));
  oOccurrence = _rootOccurrence;
  return S_OK;
}
