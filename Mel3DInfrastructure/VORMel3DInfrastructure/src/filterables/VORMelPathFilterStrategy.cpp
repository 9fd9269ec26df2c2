/*
 * Supplies a filter strategy with its root product and context from a path, and maps a path that
 * starts at some reference onto the strategy's own path. BuildContext and BuildRootProduct both
 * find the root through _RetrieveRootProductInPath and reduce it to a reference with
 * GetReferenceOf. DoCreatePathFromPath cuts a clone of the own path back to the matching element,
 * then extends it with occurrences. The flag _validOccurrencePath, set in the constructor, decides
 * whether that clone is the result or a path is rebuilt from the root occurrence.
 */
#include "VORMelPathFilterStrategy.h"

#include <vector>

#include "VORIPLMNavInstance.h"
#include "VORIPLMNavOccurrence.h"
#include "VORIPLMNavReference.h"
#include "VORIPLMNavRepInstance.h"
#include "VORIPLMNavRepOccurrence.h"
#include "VORISpecObject.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPathElement.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORMelPathFilterStrategy, Implementation, VORIPlxFilterStrategy)
VOR_REGISTER_BOA(0007, VORIPlxFilterStrategy, VORMelPathFilterStrategy)

namespace {
// Releases a path made for the caller when the scope ends.
struct PathHolder {
  explicit PathHolder(VORPathElement* iPath) : path(iPath) {}
  ~PathHolder() {
    if (path) path->Release();
  }
  PathHolder(const PathHolder&) = delete;
  PathHolder& operator=(const PathHolder&) = delete;
  VORPathElement* Take() {
    VORPathElement* taken = path;
    path = nullptr;
    return taken;
  }
  VORPathElement* path;
};

bool IsPLMComponent(VORBaseUnknown* iObject) {
  return VORIPLMComponent_var(iObject) || VORIPLMNavOccurrence_var(iObject) || VORIPLMNavRepOccurrence_var(iObject);
}
}  // namespace

VORMelPathFilterStrategy::VORMelPathFilterStrategy(const VORPathElement& iPath)
    : VORMelFilterStrategyAdapter(iPath) {
  VORPLMOccurrenceWrapper wrapper(iPath);
  _validOccurrencePath = wrapper.IsValid() ? 1 : 0;
}

VORIPlxFilterStrategy* VORMelPathFilterStrategy::Create(const VORPathElement& iPath) {
  VORMelPathFilterStrategy* strategy = new (std::nothrow) VORMelPathFilterStrategy(iPath);
  if (!strategy) VOR_ASSERT_NULL_POINTER();
  return strategy;
}

// A reference comes back as it is, an occurrence gives the reference it stands for, and any other
// object gives null.
VORBaseUnknown_var VORMelPathFilterStrategy::GetReferenceOf(VORBaseUnknown* iObject) {
  if (VORIPLMNavReference_var reference = iObject) return VORBaseUnknown_var(reference._raw());
  if (VORIPLMNavOccurrence_var occurrence = iObject) {
    VORBaseUnknown_var reference;
    occurrence->GetReference(reference);
    return reference;
  }
  return nullptr;
}

VORBaseUnknown_var VORMelPathFilterStrategy::GetRootOccurrenceOfPath(VORPathElement* iPath) {
  if (!iPath) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORPLMOccurrenceWrapper wrapper(*iPath);
  VORBaseUnknown_var root;
  if (wrapper.IsValid()) wrapper.GetRootOccurrence(root);
  // The result is null both when the wrapper rejects the path and when its root is not an
  // occurrence.
  return VORBaseUnknown_var(VORIPLMNavOccurrence_var(root)._raw());
}

// A reference in the path wins over an occurrence, which is searched for only when no reference is
// found.
VORBaseUnknown_var VORMelPathFilterStrategy::FindReferenceInPath(VORPathElement* iPath) {
  if (!iPath) return nullptr;
  VORBaseUnknown_var found;
  if (iPath->FindElement(VORIPLMNavReference::ClassId(), found)) return found;
  if (iPath->FindElement(VORIPLMNavOccurrence::ClassId(), found)) return GetReferenceOf(found);
  return nullptr;
}

// The root occurrence is preferred and FindReferenceInPath is the fallback, so the answer may be
// an occurrence or a reference. Callers therefore pass it through GetReferenceOf.
VORBaseUnknown_var VORMelPathFilterStrategy::_RetrieveRootProductInPath() {
  PathHolder path(GetPath());
  if (!path.path) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORBaseUnknown_var root = GetRootOccurrenceOfPath(path.path);
  if (!root) root = FindReferenceInPath(path.path);
  return root;
}

// The base class builds its context first. SetContext follows only when the path yields a
// reference, so a path without one keeps the base result.
void VORMelPathFilterStrategy::BuildContext() {
  VORMelFilterStrategyAdapter::BuildContext();
  VORBaseUnknown_var reference = GetReferenceOf(_RetrieveRootProductInPath());
  if (reference) SetContext(nullptr, reference);
}

void VORMelPathFilterStrategy::BuildRootProduct() {
  VORMelFilterStrategyAdapter::BuildRootProduct();
  VORBaseUnknown_var reference = GetReferenceOf(_RetrieveRootProductInPath());
  if (reference) SetValidProduct(VORIPLMComponent_var(reference));
}

HRESULT VORMelPathFilterStrategy::RemovePathElement(VORPathElement* iPath, VORBaseUnknown* iElement) {
  if (!iPath || !iElement) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  int size = iPath->GetSize();
  if (size < 1) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  iPath->RemoveElement(iElement);
  // Exactly one element must be gone, for example 4 before and 3 after. DoCreatePathFromPath walks
  // the path by index and relies on this.
  if (iPath->GetSize() != size - 1) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Appends to oInstances in path order without emptying it first. On failure the list may already
// hold the instances found so far.
HRESULT VORMelPathFilterStrategy::CollectPathInstances(VORPathElement* iPath, VORListValVORBaseUnknown_var& oInstances) {
  if (!iPath) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  for (int i = 0; i < iPath->GetSize(); ++i) {
    VORBaseUnknown* element = (*iPath)[i];
    // Representation occurrences are tested before representation instances because one object may
    // answer to both, and then the result of GetRepInstance is what must be listed.
    if (VORIPLMNavRepOccurrence_var repOccurrence = element) {
      VORBaseUnknown_var repInstance;
      if (FAILED(repOccurrence->GetRepInstance(repInstance))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      if (!VORIPLMNavRepInstance_var(repInstance)) {
        VOR_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
      }
      oInstances.Append(repInstance);
    } else if (VORIPLMNavRepInstance_var(element)) {
      oInstances.Append(VORBaseUnknown_var(element));
    } else if (VORIPLMNavOccurrence_var occurrence = element) {
      VORBaseUnknown_var instance;
      if (FAILED(occurrence->GetInstance(instance))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      // An occurrence without an instance, such as a root, adds nothing and is no error.
      if (instance) oInstances.Append(instance);
    }
  }
  return S_OK;
}

// Finds the reference that iPath starts from in the own path, then replays the rest of iPath below
// it. With an own path of top, arm, hand and an iPath of arm's reference plus one instance, hand
// is removed, arm becomes the anchor and the instance's occurrence is appended, giving three
// elements. The caller must release the returned path, and null means no path could be made. The
// iteration position of iPath may be changed on the way.
VORPathElement* VORMelPathFilterStrategy::DoCreatePathFromPath(VORPathElement* iPath) {
  PathHolder own(GetPath());
  if (!own.path || !iPath) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  // The root reference is element 0: a path without one is refused before it is read.
  if (iPath->GetSize() < 1) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORBaseUnknown_var root;
  if (VORIPLMNavReference_var reference = (*iPath)[0]) {
    root = reference;
  } else if (VORIPLMNavOccurrence_var occurrence = (*iPath)[0]) {
    VORBaseUnknown_var instance;
    occurrence->GetInstance(instance);
    // An occurrence with an instance sits below a parent, so it is refused as a starting point.
    if (instance) {
      VOR_ASSERT_BOOL();
      return nullptr;
    }
    occurrence->GetReference(root);
    if (!root) {
      VOR_ASSERT_NULL_HANDLER();
      return nullptr;
    }
  } else {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // The cut and the extension are made on a clone, so the path from GetPath keeps its elements.
  PathHolder clone(own.path->Clone());
  if (!clone.path) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  if (clone.path->GetSize() < 1) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORBaseUnknown_var anchor;
  // Walking from the end finds the deepest match and lets elements be removed without shifting the
  // indexes still to visit: after index 2 goes, index 1 is unchanged.
  for (int i = clone.path->GetSize() - 1; i >= 0 && !anchor; --i) {
    VORBaseUnknown_var element((*clone.path)[i]);
    if (VORIPLMNavReference_var(element)) {
      if (element->IsEqual(root)) anchor = element;
    } else if (VORIPLMNavOccurrence_var occurrence = element) {
      if (!_validOccurrencePath) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      VORBaseUnknown_var reference;
      occurrence->GetReference(reference);
      if (!reference) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
      if (reference->IsEqual(root))
        anchor = element;
      else if (FAILED(RemovePathElement(clone.path, element)))
        return nullptr;
    } else if (FAILED(RemovePathElement(clone.path, element))) {
      return nullptr;
    }
  }
  if (!anchor) return nullptr;
  // The next instance is looked up below current. It starts at the anchor, which stands for
  // element 0 of iPath, so the loop begins at 1.
  VORBaseUnknown_var current = anchor;
  for (int i = 1; i < iPath->GetSize(); ++i) {
    VORBaseUnknown* element = (*iPath)[i];
    if (!element) {
      VOR_ASSERT_NULL_HANDLER();
      return nullptr;
    }
    if (VORIPLMNavInstance_var instance = element) {
      VORListPtrVORIPLMNavEntity occurrences;
      if (FAILED(instance->ListOccurrences(current, occurrences)) || occurrences.Size() == 0) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      // The list counts from 1. Of several occurrences the first is used, and it is put in a
      // handle before the list is emptied.
      VORBaseUnknown_var first = occurrences[1];
      occurrences.RemoveAll();
      if (!first) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
      clone.path->AddChildElement(first);
      current = first;
    } else if (VORIPLMNavRepInstance_var repInstance = element) {
      // An element that is already an occurrence needs no lookup. Representations do not move
      // current, so later instances are still resolved below the last product occurrence.
      if (VORIPLMNavRepOccurrence_var(element)) {
        clone.path->AddChildElement(element);
        continue;
      }
      VORListPtrVORIPLMNavEntity occurrences;
      if (FAILED(repInstance->ListRepOccurrences(current, occurrences)) || occurrences.Size() == 0) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      VORIPLMNavRepOccurrence_var first(occurrences[1]);
      occurrences.RemoveAll();
      if (!first) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
      clone.path->AddChildElement(first);
    } else {
      clone.path->AddChildElement(element);
    }
  }
  // GetRootOccurrenceOfPath needs a path the wrapper accepts, so without one the extended clone is
  // the final result.
  if (!_validOccurrencePath) return clone.Take();

  VORListValVORBaseUnknown_var instances;
  if (FAILED(CollectPathInstances(clone.path, instances))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORBaseUnknown_var rootOccurrence = GetRootOccurrenceOfPath(own.path);
  if (!rootOccurrence) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORPLMOccurrenceWrapper wrapper(rootOccurrence, instances);
  VORPathElement* built = nullptr;
  if (FAILED(wrapper.BuildPathElement(built, nullptr)) || !built) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  PathHolder result(built);
  iPath->InitToLeafElement();
  // The rebuilt path comes from the collected instances alone, so a feature at the leaf of iPath
  // has to be added again together with its fathers.
  VORBaseUnknown* leaf = iPath->NextFatherElement();
  if (leaf && !IsPLMComponent(leaf) && VORISpecObject_var(leaf)) {
    std::vector<VORBaseUnknown_var> chain;
    VORISpecObject_var feature(leaf);
    while (feature) {
      chain.emplace_back(feature->GetImpl());
      VORBaseUnknown_var father;
      father.Attach(feature->GetFather());
      feature = father._raw();
    }
    // The chain was gathered upwards but a path runs downwards: leaf, father, grandfather is added
    // as grandfather, father, leaf.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) result.path->AddChildElement(*it);
  }
  return result.Take();
}
