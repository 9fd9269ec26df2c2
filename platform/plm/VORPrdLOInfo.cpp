/*
 * Carries a path of product instances together with a target, checks that the path hangs together
 * and finds the reference it starts from. The objects are made by a factory that registers itself
 * by name when the library's statics are initialised, so clients need only the component name.
 */
#include "VORPrdLOInfo.h"

#include "VORBOA.h"
#include "VORIPLMNavInstance.h"
#include "VORIPLMNavReference.h"
#include "VORIPrdObject.h"

VOR_IMPLEMENT_CLASS(VORPrdLOInfo, Implementation, VORIPLOInfo)
VOR_IMPLEMENT_CLASS(VORPrdLOInfoFactory, Implementation, VORIPLOInfoFactory)

namespace {
VORBaseUnknown* CreateFactory() { return new (std::nothrow) VORPrdLOInfoFactory(); }
const bool s_registered = [] {
  VORRegisterComponentFactory("VORPrdLOFactory", &CreateFactory);
  return true;
}();
}  // namespace

HRESULT VORPrdLOInfoFactory::CreateInfo(VORBaseUnknown_var& oInfo) {
  (void)s_registered;
  oInfo = nullptr;
  VORBaseUnknown* info = new (std::nothrow) VORPrdLOInfo();
  if (!info) return E_OUTOFMEMORY;
  oInfo.Attach(info);
  return S_OK;
}

HRESULT VORPrdLOInfo::GetProductObjects(VORListValVORIPrdObject_var& oObjects) {
  oObjects = _objects;
  return S_OK;
}

HRESULT VORPrdLOInfo::SetProductObjects(const VORListValVORIPrdObject_var& iObjects) {
  _objects = iObjects;
  return S_OK;
}

HRESULT VORPrdLOInfo::GetTarget(VORBaseUnknown_var& oTarget) {
  oTarget = _target;
  return S_OK;
}

HRESULT VORPrdLOInfo::SetTarget(VORBaseUnknown* iTarget) {
  _target = iTarget;
  return S_OK;
}

// Checks that each instance sits under the reference the previous one points to. If A holds b1 of
// B and B holds c1 of C, the list b1, c1 passes; c1, b1 fails, because b1's father A is not C. An
// empty list passes.
HRESULT VORPrdLOInfo::Validate() {
  VORBaseUnknown_var reference;
  for (int i = 1; i <= _objects.Size(); ++i) {
    VORIPLMComponent_var component(_objects[i]);
    VORIPLMNavInstance_var instance(_objects[i]);
    if (!component || component->IsRemoved() || !instance) return E_FAIL;
    VORBaseUnknown_var father;
    instance->GetFatherReference(father);
    if (!father || (reference && !father->IsEqual(reference))) return E_FAIL;
    instance->GetReference(reference);
  }
  return S_OK;
}

// The first instance's father is the root. The target is used only when the list is empty, and
// only if it is itself a navigable reference.
HRESULT VORPrdLOInfo::GetRootReference(VORBaseUnknown_var& oReference) {
  oReference = nullptr;
  if (_objects.Size()) {
    VORIPLMNavInstance_var first(_objects[1]);
    if (first) first->GetFatherReference(oReference);
  } else if (VORIPLMNavReference_var(_target)) {
    oReference = _target;
  }
  return oReference ? S_OK : E_FAIL;
}
