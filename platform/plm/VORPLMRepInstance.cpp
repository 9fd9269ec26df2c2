/*
 * Answers which shape a representation instance uses and which product reference it sits under.
 * Both are held weakly, so either answer can fail once its target is gone. Navigation queries are
 * served by a facet, made on first request, that forwards to the instance.
 */
#include "VORPLMRepInstance.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMRepInstance, Implementation, VORIPLMComponent)

namespace {
// The navigation face of a representation instance; it shares the instance's count and identity.
class __VORPLMRepInstanceNav : public VORIPLMNavRepInstance {
 public:
  explicit __VORPLMRepInstanceNav(VORPLMRepInstance* iOwner) : _owner(iOwner) { _VORSetPrincipal(iOwner); }
  HRESULT GetAggregatingObject(VORBaseUnknown_var& oFather) override { return _owner->GetAggregatingObject(oFather); }
  HRESULT GetRepReference(VORBaseUnknown_var& oRepReference) override {
    return _owner->GetRepReference(oRepReference);
  }
  HRESULT ListRepOccurrences(VORBaseUnknown*, VORListPtrVORIPLMNavEntity& oOccurrences) override {
    // Representation occurrences are made by whoever shows the shape; the instance keeps none.
    oOccurrences.RemoveAll();
    // The list comes back empty and the code still passes SUCCEEDED, so a caller can loop over the
    // result without a special case.
    return S_FALSE;
  }

 private:
  VORPLMRepInstance* _owner;
};
}  // namespace

VORPLMRepInstance::VORPLMRepInstance(const char* iName, VORBaseUnknown* iRepReference,
                                     VORBaseUnknown* iFatherReference)
    : _name(iName), _repReference(iRepReference), _father(iFatherReference) {}

// The facet counts through the instance, so nothing else ends its life.
VORPLMRepInstance::~VORPLMRepInstance() { delete _navFacet; }

HRESULT VORPLMRepInstance::QueryInterface(const IID& iIID, void** oPPV) {
  if (oPPV && iIID == VORIPLMNavRepInstance::ClassId()) {
    if (!_navFacet) _navFacet = new __VORPLMRepInstanceNav(this);
    _navFacet->AddRef();
    *oPPV = _navFacet;
    return S_OK;
  }
  return VORIPLMComponent::QueryInterface(iIID, oPPV);
}

HRESULT VORPLMRepInstance::GetAggregatingObject(VORBaseUnknown_var& oFather) {
  // Get turns the weak pointer into a counted handle, which keeps the father alive while the
  // caller uses it; it is null if the father has gone.
  oFather = _father.Get();
  return oFather ? S_OK : E_FAIL;
}

HRESULT VORPLMRepInstance::GetRepReference(VORBaseUnknown_var& oRepReference) {
  oRepReference = _repReference.Get();
  return oRepReference ? S_OK : E_FAIL;
}
