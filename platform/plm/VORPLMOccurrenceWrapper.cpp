/*
 * Turns different ways of naming a product occurrence into one chain, root first and leaf last,
 * and turns that chain back into scene paths, instance lists and descriptors. A constructor that
 * cannot resolve its input leaves the chain empty, and the conversions answer E_FAIL for an empty
 * chain. FromDescriptor relies on the instance-list constructor for its walk down, and
 * GetVODescriptor relies on GetPathOfInstances for the way back.
 */
#include "VORPLMOccurrenceWrapper.h"

#include <algorithm>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORBOA.h"
#include "VORIPLMNavOccurrence.h"
#include "VORIPLMNavReference.h"
#include "VORIPLMNavRepOccurrence.h"
#include "VORPLMProductOccurrence.h"
#include "VORPLMProductReference.h"
#include "VORPathElement.h"

namespace {
bool IsRootOccurrence(VORBaseUnknown* iObject) {
  VORIPLMNavOccurrence_var occurrence(iObject);
  if (!occurrence) return false;
  VORBaseUnknown_var father;
  occurrence->GetFather(father);
  return !father;
}
}  // namespace

VORPLMOccurrenceWrapper::VORPLMOccurrenceWrapper(VORBaseUnknown* iObject) {
  if (!iObject) return;
  // A reference is not itself an occurrence, so its root occurrence stands for it as a chain of
  // one.
  if (auto* reference = dynamic_cast<VORPLMProductReference*>(iObject->GetImpl())) {
    VORBaseUnknown_var root;
    if (SUCCEEDED(reference->GetRootOccurrence(root)) && root) _chain.push_back(root);
    return;
  }
  VORIPLMNavOccurrence_var occurrence(iObject);
  while (occurrence) {
    _chain.push_back(VORBaseUnknown_var(occurrence->GetImpl()));
    VORBaseUnknown_var father;
    occurrence->GetFather(father);
    occurrence = father._raw();
  }
  // The walk went from the leaf up, while the other methods expect the root at the front.
  std::reverse(_chain.begin(), _chain.end());
}

VORPLMOccurrenceWrapper::VORPLMOccurrenceWrapper(const VORPathElement& iPath) {
  if (iPath.GetSize() < 1 || !IsRootOccurrence(iPath[0])) return;
  _chain.push_back(VORBaseUnknown_var(iPath[0]->GetImpl()));
  for (int i = 1; i < iPath.GetSize(); ++i) {
    VORIPLMNavOccurrence_var occurrence(iPath[i]);
    // Elements that are not product occurrences are passed over without ending the chain.
    if (!occurrence) continue;
    VORBaseUnknown_var father;
    occurrence->GetFather(father);
    // Stops at the first occurrence that is not directly under the chain's last one: a path R, B
    // where B's father is A leaves the chain at R, while R, A, B gives all three.
    if (!father || !father->IsEqual(_chain.back())) break;
    _chain.push_back(VORBaseUnknown_var(occurrence->GetImpl()));
  }
  // Runs after the chain is complete, because the father is compared with the final leaf. The
  // first representation occurrence settles the matter, matching or not.
  for (int i = 1; i < iPath.GetSize(); ++i) {
    VORIPLMNavRepOccurrence_var repOccurrence(iPath[i]);
    if (!repOccurrence) continue;
    VORBaseUnknown_var father;
    repOccurrence->GetFatherOccurrence(father);
    if (father && father->IsEqual(_chain.back())) _repOccurrence = VORBaseUnknown_var(repOccurrence->GetImpl());
    break;
  }
}

HRESULT VORPLMOccurrenceWrapper::GetPLMNavRepOccurrenceObject(VORBaseUnknown_var& oRepOccurrence) const {
  oRepOccurrence = _repOccurrence;
  return oRepOccurrence ? S_OK : E_FAIL;
}

VORPLMOccurrenceWrapper::VORPLMOccurrenceWrapper(VORBaseUnknown* iRootOccurrence,
                                                 const VORListValVORBaseUnknown_var& iInstances) {
  if (!iRootOccurrence || !IsRootOccurrence(iRootOccurrence)) return;
  auto* current = dynamic_cast<VORPLMProductOccurrence*>(iRootOccurrence->GetImpl());
  if (!current) return;
  // Built aside so that a missing child leaves _chain empty and the wrapper invalid, not cut short
  // at the wrong leaf.
  std::vector<VORBaseUnknown_var> chain{VORBaseUnknown_var(current)};
  for (int i = 1; i <= iInstances.Size(); ++i) {
    VORBaseUnknown_var child = current->ChildFor(iInstances[i]);
    if (!child) return;
    chain.push_back(child);
    // The cast holds because ChildFor hands out VORPLMProductOccurrence objects, and chain keeps
    // this one alive for the next step.
    current = static_cast<VORPLMProductOccurrence*>(child._raw());
  }
  _chain = std::move(chain);
}

HRESULT VORPLMOccurrenceWrapper::GetRootOccurrence(VORBaseUnknown_var& oOccurrence) const {
  oOccurrence = _chain.empty() ? VORBaseUnknown_var() : _chain.front();
  return oOccurrence ? S_OK : E_FAIL;
}

VORBaseUnknown_var VORPLMOccurrenceWrapper::GetLeafOccurrence() const {
  return _chain.empty() ? VORBaseUnknown_var() : _chain.back();
}

HRESULT VORPLMOccurrenceWrapper::BuildPathElement(VORPathElement*& oPath, VORPathElement* iBasePath) const {
  oPath = nullptr;
  if (_chain.empty()) return E_FAIL;
  // The base path is cloned so that the caller's own stays unchanged: base X with chain R, A gives
  // X, R, A.
  VORPathElement* path = iBasePath ? iBasePath->Clone() : new (std::nothrow) VORPathElement();
  if (!path) return E_OUTOFMEMORY;
  for (const VORBaseUnknown_var& occurrence : _chain) path->AddChildElement(occurrence);
  oPath = path;
  return S_OK;
}

HRESULT VORPLMOccurrenceWrapper::GetPathOfInstances(VORListValVORBaseUnknown_var& oInstances) const {
  oInstances.RemoveAll();
  if (_chain.empty()) return E_FAIL;
  // Starts at 1 because the root is entered by its reference, not by an instance: a chain R, A, B
  // gives the instances of A and B, and R alone adds none and is still a success.
  for (std::size_t i = 1; i < _chain.size(); ++i) {
    VORBaseUnknown_var instance;
    VORIPLMNavOccurrence_var(_chain[i])->GetInstance(instance);
    if (!instance) return E_FAIL;
    oInstances.Append(instance);
  }
  if (_repInstance) oInstances.Append(_repInstance);
  return S_OK;
}

HRESULT VORPLMOccurrenceWrapper::GetVODescriptor(VORBaseUnknown_var& oDescriptor, int) const {
  oDescriptor = nullptr;
  VORListValVORBaseUnknown_var instances;
  if (FAILED(GetPathOfInstances(instances))) return E_FAIL;
  VORBaseUnknown_var root;
  if (FAILED(VORIPLMNavOccurrence_var(_chain.front())->GetReference(root))) return E_FAIL;
  PLMIOmbVirtualObjectDescriptorFactory* factory = nullptr;
  if (FAILED(VORInstantiateComponent("PLMOmbVirtualObjectDescriptorFactory",
                                     PLMIOmbVirtualObjectDescriptorFactory::ClassId(),
                                     reinterpret_cast<void**>(&factory))) || !factory)
    return E_FAIL;
  VORBaseUnknown_var made;
  factory->CreateDescriptor(made);
  // The factory came as a raw counted pointer, so it is released by hand, ahead of the returns
  // below.
  factory->Release();
  PLMIOmbVirtualObjectDescriptor_var descriptor(made);
  if (!descriptor) return E_FAIL;
  descriptor->SetRootComponent(root);
  descriptor->SetComponentPath(instances);
  oDescriptor = made;
  return S_OK;
}

VORPLMOccurrenceWrapper VORPLMOccurrenceWrapper::FromDescriptor(PLMIOmbVirtualObjectDescriptor* iDescriptor,
                                                                VORBaseUnknown* iRootOccurrence) {
  VORPLMOccurrenceWrapper wrapper;
  if (!iDescriptor) return wrapper;
  VORBaseUnknown_var root;
  if (FAILED(iDescriptor->GetRootComponent(root)) || !root) return wrapper;
  VORBaseUnknown_var rootOccurrence = iRootOccurrence;
  // Without a given occurrence, a wrapper on the root reference supplies one; if it has none, the
  // test that follows ends the call.
  if (!rootOccurrence) {
    VORPLMOccurrenceWrapper ofRoot(root._raw());
    ofRoot.GetRootOccurrence(rootOccurrence);
  }
  VORIPLMNavOccurrence_var occurrence(rootOccurrence);
  if (!occurrence) return wrapper;
  VORBaseUnknown_var shown;
  // A root occurrence of another product cannot lead to the descriptor's components.
  if (FAILED(occurrence->GetReference(shown)) || !shown || !shown->IsEqual(root)) return wrapper;
  VORListValVORBaseUnknown_var instances;
  iDescriptor->GetComponentPath(instances);
  for (int i = 1; i <= instances.Size(); ++i)
    if (!instances[i]) return wrapper;
  VORPLMOccurrenceWrapper chain(rootOccurrence._raw(), instances);
  if (!chain.IsValid()) return wrapper;
  chain._repInstance = nullptr;
  // The representation is optional, so the result is not tested; when one is given,
  // GetPathOfInstances appends it after the chain's instances.
  iDescriptor->GetRepComponent(chain._repInstance);
  return chain;
}
