/*
 * Turns the result of a workspace product filter into packed paths of PLM instances and answers
 * questions about them. The iterator, count and containment queries first run CollectPackedPaths,
 * which works once and then leaves its outcome in _collector, _count and _computed until
 * ResetPackedPaths clears the way for another run. The collection reads the kept occurrences in
 * one pass, building paths and filling a ProductReading, then removes the paths that run through
 * instances leading to nothing kept. A null _collector after a run means there was no result to
 * read, while an empty one means that no path came out of it.
 */
#include "VOREPlxPVSFilterVisuFilterable.h"

#include <algorithm>
#include <string>
#include <unordered_set>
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

// The extension sits on the workspace filter object, so GetImpl() is that filter: its alias, its
// VORIWSPPVS interface and its PLM component are all asked of it below.
VOR_IMPLEMENT_CLASS(VOREPlxPVSFilterVisuFilterable, DataExtension, VORPlxExtVisuFilterable, "PCCMemPLMWspSpecPVS")
VOR_REGISTER_TIE(0013, VORIPlxPackedPathAccess, VOREPlxPVSFilterVisuFilterable)
VOR_REGISTER_TIE(0014, VORIPlxVisuFilterableInUIContext, VOREPlxPVSFilterVisuFilterable)
VOR_REGISTER_BOA(0015, VORIPlxVisuFilterable, VOREPlxPVSFilterVisuFilterable)

namespace {
// The component an identifier names in the session, or null.
VORBaseUnknown_var FindComponent(const VORBaseUnknown_var& iIdentifier) {
  VORBaseUnknown_var component;
  // The return code is not looked at: a component still null after the call is what tells callers
  // that the session does not have it.
  VORMelPLMComponentsToolbox::FindInSession(iIdentifier, component);
  return component;
}

// Compares position by position, so order counts. A null element in the first path makes the paths
// differ, even when the second has a null at the same place.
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

// Asserts and refuses an entry that is no PLM identifier, so that the caller can skip it and read
// on.
bool IsIdentifier(const VORBaseUnknown_var& iEntry) {
  if (VORIAdpPLMIdentificator_var(iEntry)) return true;
  VOR_ASSERT_NULL_HANDLER();
  return false;
}

// A navigation query that failed (asserted "BOOL IS FALSE") or gave nothing (asserted "NULL handler").
HRESULT Answered(HRESULT iQuery, const VORBaseUnknown* iAnswer) {
  // The failure is tested first, so the answer of a failed query is not considered. Both cases
  // come back as E_UNEXPECTED and differ only in the assertion.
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

using ImplementationSet = std::unordered_set<const VORBaseUnknown*>;

// A path built during the reading, and where its components' implementations lie among those noted.
struct BuiltPath {
  // A half-open range into the shared components vector. With first 6 and end 9 the path runs
  // through components 6, 7 and 8.
  std::size_t first, end;
  // Element count of the path, kept so that it can be handed to the collector again without
  // opening the path.
  int length;
};

// What deciding the excluded instances needs of the product, noted component by component as the occurrences
// are read, while each component is at hand: every kept instance with its reference, and the references that
// aggregate kept geometry. The instances are sorted once at the end instead of being looked up as they come, which
// keeps a large product's reading in order in memory.
class ProductReading {
 public:
  explicit ProductReading(std::size_t iOccurrences) { _instances.reserve(iOccurrences); }

  // E_UNEXPECTED when the component's place in the product cannot be read.
  HRESULT Note(const VORBaseUnknown_var& iComponent) {
    // A component is either an instance, noted with its reference, or a representation instance,
    // which marks the reference aggregating it. Other components are accepted and add nothing.
    if (VORIPLMNavInstance_var instance = iComponent) {
      VORBaseUnknown_var reference;
      if (FAILED(instance->GetReference(reference))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      VORIPLMNavReference_var navReference(reference);
      if (FAILED(Answered(S_OK, navReference))) return E_UNEXPECTED;
      // Duplicates are let in here, since an instance shared by many occurrences is met once per
      // occurrence. Excluded removes them after sorting.
      _instances.push_back({instance->GetImpl(), navReference});
    } else if (VORIPLMNavRepInstance_var repInstance = iComponent) {
      // A representation instance met again has already marked its father, so the navigation query
      // is made once per distinct one.
      if (!_repInstances.insert(repInstance->GetImpl()).second) return S_OK;
      VORBaseUnknown_var father;
      const HRESULT query = repInstance->GetAggregatingObject(father);
      if (FAILED(Answered(query, father))) return E_UNEXPECTED;
      _withGeometry.insert(father->GetImpl());
    }
    return S_OK;
  }

  // The instances that lead neither to kept geometry nor to a kept child instance, by implementation; each
  // distinct instance is looked at once.
  HRESULT Excluded(ImplementationSet& oExcluded) {
    oExcluded.clear();
    // The sort has to come first: std::unique removes only neighbouring duplicates, and IsKept
    // does a binary search over the same vector.
    std::sort(_instances.begin(), _instances.end(), [](const Instance& iFirst, const Instance& iSecond) {
      return iFirst.implementation < iSecond.implementation;
    });
    _instances.erase(std::unique(_instances.begin(), _instances.end(),
                                 [](const Instance& iFirst, const Instance& iSecond) {
                                   return iFirst.implementation == iSecond.implementation;
                                 }),
                     _instances.end());
    for (const Instance& instance : _instances) {
      // Geometry is looked up on the reference, so instances sharing a reference that aggregates
      // kept geometry all stay.
      if (_withGeometry.count(instance.reference->GetImpl())) continue;
      VORListPtrVORIPLMNavEntity children;
      if (FAILED(instance.reference->ListInstances(children))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      bool leadsOn = false;
      for (int c = 1; c <= children.Size() && !leadsOn; ++c) {
        if (!VORIPLMComponent_var(children[c])) {
          VOR_ASSERT_NULL_POINTER();
          return E_UNEXPECTED;
        }
        // Kept means noted during the reading, whether or not that child is itself excluded. If I1
        // holds only I2, and I2 leads to nothing, I2 is excluded but I1 stays. The loop ends at
        // the first child that leads on.
        leadsOn = VORIPLMNavInstance_var(children[c]) && IsKept(children[c]->GetImpl());
      }
      if (!leadsOn) oExcluded.insert(instance.implementation);
    }
    return S_OK;
  }

 private:
  struct Instance {
    const VORBaseUnknown* implementation;
    VORIPLMNavReference_var reference;
  };
  // Once sorted.
  bool IsKept(const VORBaseUnknown* iImplementation) const {
    auto at = std::lower_bound(
        _instances.begin(), _instances.end(), iImplementation,
        [](const Instance& iInstance, const VORBaseUnknown* iWanted) { return iInstance.implementation < iWanted; });
    // lower_bound gives the first implementation not below the wanted one, so the equality test is
    // needed to tell a hit from a mere neighbour.
    return at != _instances.end() && at->implementation == iImplementation;
  }
  // The representation instances already handled, and the references found to aggregate kept
  // geometry.
  ImplementationSet _repInstances, _withGeometry;
  std::vector<Instance> _instances;
};

// Null for a null object as well as for one that is not a path. Callers keep the handle they
// passed for as long as they use the pointer.
VORPathElement* AsPath(const VORBaseUnknown_var& iObject) {
  return iObject ? dynamic_cast<VORPathElement*>(iObject->GetImpl()) : nullptr;
}
}  // namespace

VOREPlxPVSFilterVisuFilterable::VOREPlxPVSFilterVisuFilterable() = default;
VOREPlxPVSFilterVisuFilterable::~VOREPlxPVSFilterVisuFilterable() = default;

// The name decides first: without "_3dm" in the alias the filter is refused. Neither context is
// used.
VORPlxFilterableStatus VOREPlxPVSFilterVisuFilterable::EvaluateFilterability(VORBaseUnknown*, VORBaseUnknown*) {
  VORIAlias_var alias(GetImpl());
  if (!alias) {
    VOR_ASSERT_NULL_HANDLER();
    return NotFilterable;
  }
  const std::string name = alias->GetAlias().ConvertToChar();
  if (name.find("_3dm") == std::string::npos) return NotFilterable;
  // Before a collection the filter is taken as filterable without computing anything. Afterwards
  // it is refused only if there was no collector, so a failed reading, which leaves an empty
  // collector, still counts as filterable.
  return _computed && !_collector ? NotFilterable : Filterable;
}

// Gives a new iterator on each call. S_FALSE with a null iterator means that the filter had no
// result.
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
  // Also S_OK with 0 when there is no result or the reading failed. The count alone does not tell
  // these cases from a filter that keeps nothing.
  oCount = _count;
  return S_OK;
}

// S_OK when the path is among the kept ones, E_FAIL when it is not or cannot be converted, S_FALSE
// when there is no result to compare with.
HRESULT VOREPlxPVSFilterVisuFilterable::ContainsPackedPath(VORPathElement* iPath) {
  CollectPackedPaths();
  if (!_collector) return S_FALSE;
  VORBaseUnknown_var converted = BuildInstancePath(iPath);
  VORPathElement* instancePath = AsPath(converted);
  if (!instancePath) return E_FAIL;
  VORPathElement wanted;
  // Elements that are no PLM components are left out before comparing. A path of five elements,
  // two of them not PLM, is looked for among the collected paths of length 3.
  for (int i = 0; i < instancePath->GetSize(); ++i)
    if (VORMelFilterToolbox::IsPLMComponent((*instancePath)[i])) wanted.AddChildElement((*instancePath)[i]);
  const VORListValVORBaseUnknown_var& candidates = _collector->GetPathsOfLength(wanted.GetSize());
  // The collector's lists count from 1, whereas path elements count from 0.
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

// The state is cleared before the notice goes out, so a listener that asks for the paths in reply
// starts a new collection. _count keeps its old value until then, which does not show because
// GetPackedPathCount collects first.
HRESULT VOREPlxPVSFilterVisuFilterable::ResetPackedPaths() {
  _collector.reset();
  _computed = 0;
  FireOnFilterableStatusChange(NotFilterable, Filterable);
  return S_OK;
}

// A collection that failed counts as done too, so this gives 1 again only after ResetPackedPaths.
int VOREPlxPVSFilterVisuFilterable::NeedsPackedPathComputation() { return _computed ? 0 : 1; }

void VOREPlxPVSFilterVisuFilterable::CollectPackedPaths() {
  if (_computed) return;
  // Set before the work, so a failure below is not tried again on each query but stays until the
  // reset.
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
  // ResetPackedPaths clears the collector together with _computed, so a collector still present at
  // this point is unexpected and is left as it is.
  if (_collector) {
    VOR_ASSERT_BOOL();
    return;
  }
  if (!result) return;
  // Created before the occurrences are read: from here on a failure leaves an empty collector, not
  // a null one.
  _collector = std::make_unique<PackedPathCollector>();
  VORListPtrVORListPtrVORIAdpPLMIdentificator occurrences;
  if (FAILED(result->GetOccurrences(occurrences, nullptr))) {
    VOR_ASSERT_BOOL();
    return;
  }
  // One pass over the kept occurrences while their components are at hand: each entry is read once, the
  // occurrence's path is built at once and what the exclusion needs is noted; each list is freed as read.
  std::size_t entries = 0;
  // An upper bound for the components vector, since an entry adds at most one component to it.
  for (const auto& identifiers : occurrences)
    if (identifiers) entries += identifiers->Size();
  ProductReading product(occurrences.size());
  std::vector<const VORBaseUnknown*> components;  // the implementations each built path runs through
  components.reserve(entries);
  std::vector<BuiltPath> built;
  built.reserve(occurrences.size());
  _collector->Reserve(static_cast<int>(occurrences.size()));
  HRESULT reading = S_OK;
  for (auto& identifiers : occurrences) {
    if (FAILED(reading)) break;
    if (!IsUsableList(identifiers)) continue;
    VORBaseUnknown_var instancePath;
    instancePath.Attach(new (std::nothrow) VORPathElement());
    VORPathElement* path = AsPath(instancePath);
    // Without a path object the occurrence gives no path, but its components are still noted for
    // the exclusion.
    if (!path) VOR_ASSERT_NULL_POINTER();
    // A path stops at its first component the session does not have; the rest is still read for the exclusion.
    bool dropped = !path;
    const std::size_t first = components.size();
    for (int i = 1; i <= identifiers->Size() && SUCCEEDED(reading); ++i) {
      const VORBaseUnknown_var entry = (*identifiers)[i];
      // An entry that is no identifier is passed over without dropping the path, unlike a
      // component the session does not have.
      if (!IsIdentifier(entry)) continue;
      const VORBaseUnknown_var component = FindComponent(entry);
      if (!component) {
        dropped = true;
        continue;
      }
      // Comes before the test of dropped: instances behind a missing component still count as kept
      // when Excluded looks for children.
      reading = product.Note(component);
      if (dropped) continue;
      components.push_back(component->GetImpl());
      AppendAsInstance(*path, component);
    }
    identifiers->RemoveAll();
    identifiers.reset();
    if (dropped) {
      // Takes back what this path had added, so the ranges in built stay right. If it began at 6
      // and added three components before the missing one, the size goes from 9 back to 6.
      components.resize(first);
      continue;
    }
    if (path->GetSize() == 0) VOR_ASSERT_BOOL();
    // built and the collector grow together, so entry p here is path p + 1 in the collector's
    // list. The filtering below relies on that.
    built.push_back({first, components.size(), path->GetSize()});
    _collector->Add(instancePath, path->GetSize());
  }
  occurrences.clear();
  ImplementationSet excluded;
  // An incomplete reading could exclude instances whose children were just not read yet, so the
  // paths built so far are given up as well. _count is still 0 here.
  if (FAILED(reading) || FAILED(product.Excluded(excluded))) {
    VOR_ASSERT_BOOL();
    _collector = std::make_unique<PackedPathCollector>();
    return;
  }
  _count = static_cast<unsigned int>(built.size());
  if (excluded.empty()) return;
  // Paths through an excluded instance leave, the others keep their order.
  auto all = std::move(_collector);
  _collector = std::make_unique<PackedPathCollector>();
  _count = 0;
  for (std::size_t p = 0; p < built.size(); ++p) {
    const BuiltPath& path = built[p];
    bool keep = true;
    // One excluded component anywhere in its range is enough to remove a path.
    for (std::size_t at = path.first; at < path.end && keep; ++at) keep = !excluded.count(components[at]);
    if (!keep) continue;
    _collector->Add(all->GetPaths()[static_cast<int>(p) + 1], path.length);
    ++_count;
  }
}

// Null when iPath is null or when the copy or the new path cannot be had. Callers see it as a null
// path through AsPath.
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
  for (int i = 0; i < copy->GetSize(); ++i) AppendAsInstance(*built, (*copy)[i]);
  return result;
}

void VOREPlxPVSFilterVisuFilterable::AppendAsInstance(VORPathElement& ioPath, VORBaseUnknown* iElement) {
  VORBaseUnknown_var replacement;
  // An occurrence without an instance is replaced by its reference. Elements that are no
  // occurrences go in unchanged, so a path already made of instances keeps its elements.
  if (VORIPLMNavOccurrence_var occurrence = iElement) {
    occurrence->GetInstance(replacement);
    if (!replacement) occurrence->GetReference(replacement);
  } else if (VORIPLMNavRepOccurrence_var repOccurrence = iElement) {
    repOccurrence->GetRepInstance(replacement);
    VORIPLMNavRepInstance_var repInstance(replacement);
    if (!replacement && repInstance) repInstance->GetRepReference(replacement);
  } else {
    ioPath.AddChildElement(iElement);
    return;
  }
  // An occurrence that yields nothing is asserted and left out, which makes the built path shorter
  // than its source.
  if (!replacement) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  ioPath.AddChildElement(replacement);
}

// Compares the reference the filter applies to with the first one found in the UI path: S_OK when
// they are equal, S_FALSE when they differ, E_FAIL when the path has none, E_UNEXPECTED when
// something needed cannot be read.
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
  // The filtered root can be a reference or an occurrence. Both are brought down to the reference,
  // so that the final comparison is between like objects.
  if (VORIPLMNavReference_var(root))
    rootReference = root;
  else if (VORIPLMNavOccurrence_var occurrence = root)
    occurrence->GetReference(rootReference);
  if (!rootReference) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var pathReference;
  // The walk goes from the start of the path and stops at the first reference or occurrence. If
  // the path holds occurrences of A and then B, only A is compared, even when B is the filtered
  // root.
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
