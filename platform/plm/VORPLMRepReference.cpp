#include "VORPLMRepReference.h"

#include <algorithm>

#include "VORPLMRepInstance.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMRepReference, Implementation, VORIPLMComponent)

namespace {
// The live shapes, so that the shape of an object can be found from the object.
std::vector<VORPLMRepReference*>& LiveShapes() {
  static std::vector<VORPLMRepReference*> shapes;
  return shapes;
}

// The navigation face of a shape; it shares the shape's count and identity.
class __VORPLMRepReferenceNav : public VORIPLMNavRepReference {
 public:
  explicit __VORPLMRepReferenceNav(VORPLMRepReference* iOwner) : _owner(iOwner) { _VORSetPrincipal(iOwner); }
  HRESULT ListRepInstances(VORListPtrVORIPLMNavEntity& oRepInstances) override {
    return _owner->ListRepInstances(oRepInstances);
  }

 private:
  VORPLMRepReference* _owner;
};
}  // namespace

VORPLMRepReference::VORPLMRepReference(const char* iName) : _name(iName) { LiveShapes().push_back(this); }

VORPLMRepReference::~VORPLMRepReference() {
  auto& shapes = LiveShapes();
  shapes.erase(std::remove(shapes.begin(), shapes.end(), this), shapes.end());
  for (VORBaseUnknown_var& instance : _instances)
    if (auto* impl = dynamic_cast<VORPLMRepInstance*>(instance->GetImpl())) impl->_SetRemoved();
  _instances.clear();
  delete _navFacet;
}

VORBaseUnknown_var VORPLMRepReference::Create(const char* iName) {
  VORBaseUnknown_var reference;
  reference.Attach(new VORPLMRepReference(iName));
  return reference;
}

HRESULT VORPLMRepReference::QueryInterface(const IID& iIID, void** oPPV) {
  if (oPPV && iIID == VORIPLMNavRepReference::ClassId()) {
    if (!_navFacet) _navFacet = new __VORPLMRepReferenceNav(this);
    _navFacet->AddRef();
    *oPPV = _navFacet;
    return S_OK;
  }
  return VORIPLMComponent::QueryInterface(iIID, oPPV);
}

HRESULT VORPLMRepReference::AddRepInstance(VORBaseUnknown* iFatherReference, const char* iName,
                                           VORBaseUnknown_var& oInstance) {
  oInstance = nullptr;
  if (!iFatherReference || _removed) return E_INVALIDARG;
  oInstance.Attach(new VORPLMRepInstance(iName, this, iFatherReference->GetImpl()));
  _instances.push_back(oInstance);
  return S_OK;
}

HRESULT VORPLMRepReference::ListRepInstances(VORListPtrVORIPLMNavEntity& oRepInstances) {
  oRepInstances.RemoveAll();
  for (const VORBaseUnknown_var& instance : _instances) oRepInstances.Append(instance);
  return S_OK;
}

HRESULT VORPLMRepReference::RemoveRepInstance(VORBaseUnknown* iInstance) {
  for (const VORBaseUnknown_var& instance : _instances) {
    if (!instance->IsEqual(iInstance)) continue;
    static_cast<VORPLMRepInstance*>(instance._raw())->_SetRemoved();
    return S_OK;
  }
  return S_FALSE;
}

void VORPLMRepReference::AddObject(VORBaseUnknown* iObject) {
  if (!iObject) return;
  // Objects gone since are dropped: otherwise the list grows with every object ever made in the shape. The
  // newest die first as a rule, so they go from the end at once; the whole list is swept when it has doubled.
  while (!_objects.empty() && !_objects.back().IsAlive()) _objects.pop_back();
  if (_objects.size() >= _sweepAt) {
    std::erase_if(_objects, [](const VORBaseUnknown_WR& iObject) { return !iObject.IsAlive(); });
    _sweepAt = std::max<std::size_t>(16, 2 * _objects.size());
  }
  _objects.emplace_back(iObject);
}

VORBaseUnknown_var VORPLMRepReference::FindHolder(const VORBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  const VORBaseUnknown* identity = iObject->GetImpl();
  for (VORPLMRepReference* shape : LiveShapes())
    for (const VORBaseUnknown_WR& object : shape->_objects)
      if (object.Identity() == identity && object.Get()) return VORBaseUnknown_var(shape);
  return nullptr;
}
