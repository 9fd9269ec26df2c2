#include "VOREPlxPVSFilterVisuFilterable.h"

#include <string>
#include <vector>

#include "PackedPathIterator.h"
#include "VORDftPLMFilterServices.h"
#include "VORIAdpPLMIdentificator.h"
#include "VORIAlias.h"
#include "VORIPLMNavInstance.h"
#include "VORIPLMNavOccurrence.h"
#include "VORIPLMNavReference.h"
#include "VORIPLMNavRepInstance.h"
#include "VORIPLMNavRepOccurrence.h"
#include "VORIPlxPackedPathAccess.h"
#include "VORIPlxVisuFilterableInUIContext.h"
#include "VORIWSPPVS.h"
#include "VORIWSPPVSResult.h"
#include "VORMelFilterToolbox.h"
#include "VORMelPLMComponentsToolbox.h"
#include "VORPathElement.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREPlxPVSFilterVisuFilterable, DataExtension, VORPlxExtVisuFilterable, "PCCMemPLMWspSpecPVS")
VOR_REGISTER_TIE(0013, VORIPlxPackedPathAccess, VOREPlxPVSFilterVisuFilterable)
VOR_REGISTER_TIE(0014, VORIPlxVisuFilterableInUIContext, VOREPlxPVSFilterVisuFilterable)
VOR_REGISTER_BOA(0015, VORIPlxVisuFilterable, VOREPlxPVSFilterVisuFilterable)

namespace {
const VORBaseUnknown* ImplOf(const VORBaseUnknown_var& iObject) { return iObject ? iObject->GetImpl() : nullptr; }

// The component an identifier names in the session, or null.
VORBaseUnknown_var FindComponent(const VORBaseUnknown_var& iIdentifier) {
  VORBaseUnknown_var component;
  VORMelPLMComponentsToolbox::FindInSession(iIdentifier, component);
  return component;
}

bool SamePath(VORPathElement* iFirst, VORPathElement* iSecond) {
  if (iFirst->GetSize() != iSecond->GetSize()) return false;
  for (int i = 0; i < iFirst->GetSize(); ++i)
    if (!(*iFirst)[i] || !(*iFirst)[i]->IsEqual((*iSecond)[i])) return false;
  return true;
}

// A list of a kept occurrence that can be walked: a missing one and an empty one are asserted.
bool IsUsableList(const std::unique_ptr<VORListPtrVORIAdpPLMIdentificator>& iList) {
  if (!iList) {
    VOR_ASSERT_NULL_POINTER();
    return false;
  }
  if (iList->Size() == 0) {
    VOR_ASSERT_BOOL();
    return false;
  }
  return true;
}

bool IsIdentifier(const VORBaseUnknown_var& iEntry) {
  if (VORIAdpPLMIdentificator_var(iEntry)) return true;
  VOR_ASSERT_NULL_HANDLER();
  return false;
}

// A navigation query that failed (asserted "BOOL IS FALSE") or gave nothing (asserted "NULL handler").
HRESULT Answered(HRESULT iQuery, const VORBaseUnknown* iAnswer) {
  if (FAILED(iQuery)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (!iAnswer) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}

VORPathElement* AsPath(const VORBaseUnknown_var& iObject) {
  return iObject ? dynamic_cast<VORPathElement*>(iObject->GetImpl()) : nullptr;
}
}  // namespace

VOREPlxPVSFilterVisuFilterable::VOREPlxPVSFilterVisuFilterable() = default;
VOREPlxPVSFilterVisuFilterable::~VOREPlxPVSFilterVisuFilterable() = default;

VORPlxFilterableStatus VOREPlxPVSFilterVisuFilterable::EvaluateFilterability(VORBaseUnknown*, VORBaseUnknown*) {
  VORIAlias_var alias(GetImpl());
  if (!alias) {
    VOR_ASSERT_NULL_HANDLER();
    return NotFilterable;
  }
  const std::string name = alias->GetAlias().ConvertToChar();
  if (name.find("_3dm") == std::string::npos) return NotFilterable;
  return _computed && !_collector ? NotFilterable : Filterable;
}

HRESULT VOREPlxPVSFilterVisuFilterable::GetPackedPathIterator(VORSpecIterator*& oIterator) {
  oIterator = nullptr;
  CollectPackedPaths();
  if (!_collector) return S_FALSE;
  oIterator = new (std::nothrow) PackedPathIterator(_collector->GetPaths());
  // No iterator is no success.
  return oIterator ? S_OK : E_FAIL;
}

HRESULT VOREPlxPVSFilterVisuFilterable::GetPackedPathCount(unsigned int& oCount) {
  CollectPackedPaths();
  oCount = _count;
  return S_OK;
}

HRESULT VOREPlxPVSFilterVisuFilterable::ContainsPackedPath(VORPathElement* iPath) {
  CollectPackedPaths();
  if (!_collector) return S_FALSE;
  VORBaseUnknown_var converted = BuildInstancePath(iPath);
  VORPathElement* instancePath = AsPath(converted);
  if (!instancePath) return E_FAIL;
  VORPathElement wanted;
  for (int i = 0; i < instancePath->GetSize(); ++i)
    if (VORMelFilterToolbox::IsPLMComponent((*instancePath)[i])) wanted.AddChildElement((*instancePath)[i]);
  const VORListValVORBaseUnknown_var& candidates = _collector->GetPathsOfLength(wanted.GetSize());
  for (int i = 1; i <= candidates.Size(); ++i) {
    VORPathElement* candidate = AsPath(candidates[i]);
    if (!candidate) {
      VOR_ASSERT_NULL_POINTER();
      return E_FAIL;
    }
    if (SamePath(candidate, &wanted)) return S_OK;
  }
  return E_FAIL;
}

HRESULT VOREPlxPVSFilterVisuFilterable::ResetPackedPaths() {
  _collector.reset();
  _computed = 0;
  FireOnFilterableStatusChange(NotFilterable, Filterable);
  return S_OK;
}

int VOREPlxPVSFilterVisuFilterable::NeedsPackedPathComputation() { return _computed ? 0 : 1; }

void VOREPlxPVSFilterVisuFilterable::CollectPackedPaths() {
  if (_computed) return;
  _computed = 1;
  _count = 0;
  VORIWSPPVS_var filter(GetImpl());
  if (!filter) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  VORBaseUnknown_var answer;
  filter->GetResult(answer);
  VORIWSPPVSResult_var result(answer);
  if (_collector) {
    VOR_ASSERT_BOOL();
    return;
  }
  if (!result) return;
  _collector = std::make_unique<PackedPathCollector>();
  VORListPtrVORListPtrVORIAdpPLMIdentificator occurrences;
  if (FAILED(result->GetOccurrences(occurrences, nullptr))) {
    VOR_ASSERT_BOOL();
    return;
  }
  // First pass: the instances and representation instances the kept occurrences run through. The components
  // found are kept in order, so that the second pass reads them back instead of asking the session again.
  VORListValVORBaseUnknown_var instances, repInstances;
  std::vector<VORBaseUnknown_var> found;
  for (const auto& identifiers : occurrences) {
    if (!IsUsableList(identifiers)) continue;
    for (int i = 1; i <= identifiers->Size(); ++i) {
      if (!IsIdentifier((*identifiers)[i])) continue;
      found.push_back(FindComponent((*identifiers)[i]));
      const VORBaseUnknown_var& component = found.back();
      if (!component) continue;
      if (VORIPLMNavInstance_var(component))
        instances.Append(component);
      else if (VORIPLMNavRepInstance_var(component))
        repInstances.Append(component);
    }
  }
  ImplementationSet excluded;
  if (FAILED(ComputeExcludedInstances(instances, repInstances, excluded))) {
    VOR_ASSERT_BOOL();
    return;
  }
  // Second pass: a path per kept occurrence, unless one of its components is missing or excluded.
  std::size_t next = 0;
  for (auto& identifiers : occurrences) {
    if (!IsUsableList(identifiers)) continue;
    // Where this occurrence's components start among those found, whatever a dropped one before left unread.
    const std::size_t first = next;
    for (int i = 1; i <= identifiers->Size(); ++i)
      if (IsIdentifier((*identifiers)[i])) ++next;
    std::size_t at = first;
    VORBaseUnknown_var path;
    path.Attach(new (std::nothrow) VORPathElement());
    VORPathElement* built = AsPath(path);
    bool dropped = !built;
    for (int i = 1; i <= identifiers->Size() && !dropped; ++i) {
      if (!IsIdentifier((*identifiers)[i])) continue;
      const VORBaseUnknown_var& component = found[at++];
      if (!component || excluded.count(ImplOf(component)))
        dropped = true;
      else
        built->AddChildElement(component);
    }
    identifiers->RemoveAll();
    identifiers.reset();
    if (dropped) continue;
    VORBaseUnknown_var instancePath = BuildInstancePath(built);
    VORPathElement* kept = AsPath(instancePath);
    if (!kept) {
      VOR_ASSERT_NULL_POINTER();
      continue;
    }
    if (kept->GetSize() == 0) VOR_ASSERT_BOOL();
    _collector->Add(instancePath, kept->GetSize());
    ++_count;
  }
  occurrences.clear();
}

HRESULT VOREPlxPVSFilterVisuFilterable::ComputeExcludedInstances(const VORListValVORBaseUnknown_var& iInstances,
                                                                 const VORListValVORBaseUnknown_var& iRepInstances,
                                                                 ImplementationSet& oExcluded) {
  oExcluded.clear();
  // A: the references that aggregate kept geometry.
  ImplementationSet withGeometry;
  for (int i = 1; i <= iRepInstances.Size(); ++i) {
    VORIPLMNavRepInstance_var repInstance(iRepInstances[i]);
    if (!repInstance) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    VORBaseUnknown_var father;
    const HRESULT query = repInstance->GetAggregatingObject(father);
    if (FAILED(Answered(query, father))) return E_UNEXPECTED;
    withGeometry.insert(father->GetImpl());
  }
  // B: the kept instances.
  ImplementationSet kept;
  for (int i = 1; i <= iInstances.Size(); ++i) {
    if (!iInstances[i]) {
      VOR_ASSERT_NULL_POINTER();
      return E_UNEXPECTED;
    }
    kept.insert(iInstances[i]->GetImpl());
  }
  // Every distinct instance is looked at once: an instance that leads neither to kept geometry nor to a kept
  // child instance is excluded.
  ImplementationSet seen;
  for (int i = 1; i <= iInstances.Size(); ++i) {
    if (!seen.insert(ImplOf(iInstances[i])).second) continue;
    VORIPLMNavInstance_var instance(iInstances[i]);
    if (!instance) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    VORBaseUnknown_var reference;
    if (FAILED(instance->GetReference(reference))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    VORIPLMNavReference_var navReference(reference);
    if (FAILED(Answered(S_OK, navReference))) return E_UNEXPECTED;
    if (withGeometry.count(reference->GetImpl())) continue;
    VORListPtrVORIPLMNavEntity children;
    if (FAILED(navReference->ListInstances(children))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    bool leadsOn = false;
    for (int c = 1; c <= children.Size() && !leadsOn; ++c) {
      if (!VORIPLMComponent_var(children[c])) {
        VOR_ASSERT_NULL_POINTER();
        return E_UNEXPECTED;
      }
      leadsOn = VORIPLMNavInstance_var(children[c]) && kept.count(children[c]->GetImpl());
    }
    if (!leadsOn) oExcluded.insert(instance->GetImpl());
  }
  return S_OK;
}

VORBaseUnknown_var VOREPlxPVSFilterVisuFilterable::BuildInstancePath(VORPathElement* iPath) {
  if (!iPath) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORBaseUnknown_var copyHolder;
  copyHolder.Attach(iPath->Clone());
  VORPathElement* copy = AsPath(copyHolder);
  VORBaseUnknown_var result;
  result.Attach(new (std::nothrow) VORPathElement());
  VORPathElement* built = AsPath(result);
  if (!copy || !built) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  for (int i = 0; i < copy->GetSize(); ++i) {
    VORBaseUnknown* element = (*copy)[i];
    VORBaseUnknown_var replacement;
    if (VORIPLMNavOccurrence_var occurrence = element) {
      occurrence->GetInstance(replacement);
      if (!replacement) occurrence->GetReference(replacement);
    } else if (VORIPLMNavRepOccurrence_var repOccurrence = element) {
      repOccurrence->GetRepInstance(replacement);
      VORIPLMNavRepInstance_var repInstance(replacement);
      if (!replacement && repInstance) repInstance->GetRepReference(replacement);
    } else {
      built->AddChildElement(element);
      continue;
    }
    if (!replacement) {
      VOR_ASSERT_NULL_POINTER();
      continue;
    }
    built->AddChildElement(replacement);
  }
  return result;
}

HRESULT VOREPlxPVSFilterVisuFilterable::IsUsableInUIContext(VORPathElement* iUIPath) {
  if (!iUIPath) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!VORIWSPPVS_var(GetImpl())) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var root;
  if (FAILED(VORDftPLMFilterServices::FindFilteredRoot(VORIPLMComponent_var(GetImpl()), root))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var rootReference;
  if (VORIPLMNavReference_var(root))
    rootReference = root;
  else if (VORIPLMNavOccurrence_var occurrence = root)
    occurrence->GetReference(rootReference);
  if (!rootReference) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var pathReference;
  for (int i = 0; i < iUIPath->GetSize() && !pathReference; ++i) {
    VORBaseUnknown* element = (*iUIPath)[i];
    if (VORIPLMNavReference_var(element)) {
      pathReference = element;
    } else if (VORIPLMNavOccurrence_var occurrence = element) {
      occurrence->GetReference(pathReference);
      if (!pathReference) {
        VOR_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
      }
    }
  }
  if (!pathReference) return E_FAIL;
  return pathReference.IsEqual(rootReference) ? S_OK : S_FALSE;
}
