/*
 * Holds the path to an occurrence as weak references, so it keeps none of its components alive.
 * The path setters record what they are given without testing that it hangs together;
 * CheckDescriptor walks the path on demand, and GetDescriptorState reports its result with the
 * other flags. Getters resolve the references at the time of the call, so answers can change as
 * components die. Throughout, Identity tells whether something was recorded, even if it has died
 * since, while Get gives the live object or nothing.
 */
#include "VOROmbVirtualObjectDescriptor.h"

#include "VORBOA.h"
#include "VORIPLMNavInstance.h"
#include "VORIPLMNavReference.h"
#include "VORIPLMNavRepInstance.h"

VOR_IMPLEMENT_CLASS(VOROmbVirtualObjectDescriptor, Implementation, PLMIOmbVirtualObjectDescriptor)
VOR_IMPLEMENT_CLASS(VOROmbVirtualObjectDescriptorFactory, Implementation, PLMIOmbVirtualObjectDescriptorFactory)

namespace {
VORBaseUnknown* CreateDescriptorFactory() { return new (std::nothrow) VOROmbVirtualObjectDescriptorFactory(); }
// The factory is reached by its component name, as the module asks for it.
const bool s_registered = [] {
  // Runs while the constant is initialised with the library's other statics; InstantiateEmptyVOD
  // relies on this name being registered.
  VORRegisterComponentFactory("PLMOmbVirtualObjectDescriptorFactory", &CreateDescriptorFactory);
  return true;
}();

// A dead weak reference reads as an empty handle, so this one test rejects dead components,
// removed ones and objects that are no PLM component.
bool Usable(const VORBaseUnknown_var& iComponent) {
  VORIPLMComponent_var component(iComponent);
  return component && !component->IsRemoved();
}
}  // namespace

HRESULT VOROmbVirtualObjectDescriptorFactory::CreateDescriptor(VORBaseUnknown_var& oDescriptor) {
  (void)s_registered;
  oDescriptor = nullptr;
  VORBaseUnknown* descriptor = new (std::nothrow) VOROmbVirtualObjectDescriptor();
  if (!descriptor) return E_OUTOFMEMORY;
  oDescriptor.Attach(descriptor);
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::CheckDescriptor() {
  VORBaseUnknown_var root = _root.Get();
  // The root is mandatory: instances without one do not resolve, while a usable root with an empty
  // path does.
  if (!Usable(root) || !VORIPLMNavReference_var(root)) return E_FAIL;
  // Holds the product the next instance must lie under. With root R and path i1, i2, the father of
  // i1 must be R; if i1 instantiates A, the father of i2 must then be A.
  VORBaseUnknown_var reference = root;
  for (const VORBaseUnknown_WR& weak : _instances) {
    VORBaseUnknown_var item = weak.Get();
    VORIPLMNavInstance_var instance(item);
    if (!Usable(item) || !instance) return E_FAIL;
    VORBaseUnknown_var father;
    if (FAILED(instance->GetFatherReference(father)) || !father || !father->IsEqual(reference)) return E_FAIL;
    VORBaseUnknown_var next;
    if (FAILED(instance->GetReference(next)) || !next) return E_FAIL;
    reference = next;
  }
  // The representation component is optional, so only one that was recorded and is now dead or
  // removed fails the check. Its place under the path is not tested, nor is the leaf object.
  if (_rep.Identity() && !Usable(_rep.Get())) return E_FAIL;
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::SetRootComponent(VORBaseUnknown* iRoot) {
  _root = iRoot;
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::GetRootComponent(VORBaseUnknown_var& oRoot) {
  oRoot = _root.Get();
  return oRoot ? S_OK : E_FAIL;
}

HRESULT VOROmbVirtualObjectDescriptor::GetComponentPath(VORListValVORBaseUnknown_var& oInstances) {
  oInstances.RemoveAll();
  // Dead instances stay as empty entries, so positions still match the depth in the path; callers
  // must test each entry.
  for (const VORBaseUnknown_WR& weak : _instances) oInstances.Append(weak.Get());
  return S_OK;
}

// Replaces all instances, but the root only when the first component is a product reference. R,
// i1, i2 sets root R and two instances; i1, i2 records both under the root already set; an empty
// list clears the instances and keeps the root. The representation component and the leaf object
// are left alone.
HRESULT VOROmbVirtualObjectDescriptor::_SetComponents(const std::vector<VORBaseUnknown_var>& iComponents) {
  _instances.clear();
  std::size_t first = 0;
  if (!iComponents.empty() && VORIPLMNavReference_var(iComponents.front())) {
    _root = iComponents.front();
    first = 1;
  }
  for (std::size_t i = first; i < iComponents.size(); ++i) _instances.emplace_back(iComponents[i]);
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::SetComponentPath(const VORListValVORBaseUnknown_var& iComponents) {
  std::vector<VORBaseUnknown_var> all;
  for (int i = 1; i <= iComponents.Size(); ++i) all.push_back(iComponents[i]);
  return _SetComponents(all);
}

HRESULT VOROmbVirtualObjectDescriptor::SetComponentVector(const VOROmxBaseVector& iComponents) {
  std::vector<VORBaseUnknown_var> all;
  // This vector counts from 0 and the list above from 1; both are brought to one form so that
  // _SetComponents has a single rule for the root.
  for (int i = 0; i < iComponents.Size(); ++i) all.push_back(iComponents[i]);
  return _SetComponents(all);
}

HRESULT VOROmbVirtualObjectDescriptor::SetRepComponent(VORBaseUnknown* iComponent) {
  // Refused before anything is changed. Null passes and clears the component.
  if (iComponent && !VORIPLMComponent_var(iComponent)) return E_INVALIDARG;
  _rep = iComponent;
  // A representation instance given to an empty descriptor designates it under the product that aggregates it.
  VORIPLMNavRepInstance_var instance(iComponent);
  // Identity is tested rather than Get, so a root that was set and has died still prevents a new
  // one from being chosen.
  if (instance && !_root.Identity() && _instances.empty()) {
    VORBaseUnknown_var father;
    if (SUCCEEDED(instance->GetAggregatingObject(father)) && father) _root = father;
  }
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::GetRepComponent(VORBaseUnknown_var& oComponent) {
  oComponent = _rep.Get();
  // Having no representation component is no failure here, unlike a missing root or leaf, so
  // callers must test the handle.
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::GetPLMComponent(VORBaseUnknown_var& oComponent) {
  // If the last instance is dead the call fails; it does not fall back to an earlier instance or
  // the root.
  oComponent = _instances.empty() ? _root.Get() : _instances.back().Get();
  return oComponent ? S_OK : E_FAIL;
}

HRESULT VOROmbVirtualObjectDescriptor::SetLeafObject(VORBaseUnknown* iObject) {
  _leaf = iObject;
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::GetLeafObject(VORBaseUnknown_var& oObject) {
  oObject = _leaf.Get();
  return oObject ? S_OK : E_FAIL;
}

HRESULT VOROmbVirtualObjectDescriptor::Duplicate(VORBaseUnknown_var& oCopy) {
  oCopy = nullptr;
  VOROmbVirtualObjectDescriptor* copy = new (std::nothrow) VOROmbVirtualObjectDescriptor();
  if (!copy) return E_OUTOFMEMORY;
  // The weak references are copied as they stand, dead ones included, so a broken path stays
  // broken in the copy. Changing the path of one descriptor afterwards does not affect the other.
  copy->_root = _root;
  copy->_instances = _instances;
  copy->_rep = _rep;
  copy->_leaf = _leaf;
  oCopy.Attach(copy);
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::GetTargetObject(const IID& iIID, VORBaseUnknown_var& oObject) {
  oObject = nullptr;
  VORBaseUnknown_var leaf = _leaf.Get();
  if (!leaf) return E_FAIL;
  VORBaseUnknown* answer = nullptr;
  if (FAILED(leaf->QueryInterface(iIID, reinterpret_cast<void**>(&answer))) || !answer) return E_FAIL;
  // QueryInterface returned a reference of its own, which the handle takes over.
  oObject.Attach(answer);
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::GetComponentVector(VOROmxBaseVector& oComponents) {
  oComponents.RemoveAll();
  // A dead root is left out, but dead instances below stay as empty entries. The first instance is
  // thus at index 1 with a live root and at index 0 without one.
  if (VORBaseUnknown_var root = _root.Get()) oComponents.Append(root);
  for (const VORBaseUnknown_WR& weak : _instances) oComponents.Append(weak.Get());
  return S_OK;
}

HRESULT VOROmbVirtualObjectDescriptor::GetVectorRepComponent(VORBaseUnknown_var& oComponent) {
  oComponent = _rep.Get();
  // S_FALSE is a success code, so SUCCEEDED does not tell whether there is a component.
  return oComponent ? S_OK : S_FALSE;
}

HRESULT VOROmbVirtualObjectDescriptor::GetDescriptorState(bool& oRooted, bool& oResolved, bool& oWithRep,
                                                          bool& oBroken, bool& oEmpty) {
  // Tests for a live root only: a dead one reads as not rooted but broken, and a removed one that
  // is still alive as both rooted and broken.
  oRooted = static_cast<bool>(_root.Get());
  oResolved = SUCCEEDED(CheckDescriptor());
  oWithRep = static_cast<bool>(_rep.Get());
  oBroken = false;
  for (const VORBaseUnknown_WR& weak : _instances) {
    VORBaseUnknown_var item = weak.Get();
    if (!Usable(item)) oBroken = true;
  }
  // An unset root is not broken, though the descriptor does not resolve without it.
  if (_root.Identity() && !Usable(_root.Get())) oBroken = true;
  if (_rep.Identity() && !Usable(_rep.Get())) oBroken = true;
  // Goes by what was recorded, so a descriptor whose components have all died is broken, not
  // empty.
  oEmpty = !_root.Identity() && _instances.empty() && !_rep.Identity() && !_leaf.Identity();
  return S_OK;
}
