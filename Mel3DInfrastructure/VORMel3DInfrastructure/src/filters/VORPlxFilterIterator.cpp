/*
 * Walks the records of one filter and hands back one object per call of Next, chosen by mode. The
 * first call runs _Init, which checks the mode and copies the records; later calls resume at
 * _nextPosition. The strategy supplies the contexts, the valid product and the filters' owner, and
 * the contexts and accepted components are fetched afresh in each call that gets that far. A
 * failure code also marks the end of the walk.
 */
#include "VORPlxFilterIterator.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIPLMNavInstance.h"
#include "VORIPLMNavReference.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORIPlxFilterStrategy.h"
#include "VORIPlxFilterableAccess.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORIPlxVisuFilterAccessPriv.h"
#include "VORIPlxVisuFilterable.h"
#include "VORSysLog.h"

namespace {
VORBaseUnknown* ImplOf(const VORBaseUnknown_var& iObject) { return iObject ? iObject->GetImpl(0) : nullptr; }
}  // namespace

VORPlxFilterIterator::VORPlxFilterIterator(VORBaseUnknown* iFilter, VORPlxFilterMode iMode, unsigned char iReturnAll,
                                           VORBaseUnknown* iStrategy)
    : _mode(iMode), _returnAll(iReturnAll) {
  if (iFilter) _filter = iFilter->GetImpl();
  if (iStrategy) _strategy = iStrategy->GetImpl();
}

VORPlxFilterIterator::VORPlxFilterIterator(const VORPlxFilterIterator& iOther) = default;
VORPlxFilterIterator& VORPlxFilterIterator::operator=(const VORPlxFilterIterator& iOther) = default;
VORPlxFilterIterator::~VORPlxFilterIterator() = default;

// Uses the strategy given to the constructor or found earlier; otherwise asks the filter and
// remembers the answer for the next call.
VORBaseUnknown_var VORPlxFilterIterator::_GetFilterStrategy() {
  if (VORBaseUnknown_var strategy = _strategy.Get()) return strategy;
  VORIPlxVisuFilterAccessPriv_var filter(_filter.Get());
  if (!filter) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var strategy;
  filter->GetFilterStrategy(strategy);
  if (!strategy) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  _strategy = strategy->GetImpl();
  return strategy;
}

HRESULT VORPlxFilterIterator::_Init() {
  VORBaseUnknown_var filterObject = _filter.Get();
  VORIPlxVisuFilterAccess_var access(filterObject);
  VORIPlxVisuFilterAccessPriv_var priv(filterObject);
  if (!access || !priv) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  _nextPosition = 1;
  // The invalid-object mode may walk a filter of either mode; another mode must equal the filter's
  // own, or the walk fails.
  if (_mode != VORPlxInvalidObjectMode && _mode != access->GetMode()) return E_FAIL;
  VORIPlxFilterStrategy_var strategy(_GetFilterStrategy());
  if (!strategy) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (VORIPLMComponent_var product = strategy->GetValidProduct()) _validProduct = product->GetImpl();
  // Sorted records come first, and one position runs over both lists: with 2 sorted and 3 plain
  // records, _count is 5 and positions 3 to 5 are the plain ones. The lists belong to this method,
  // which deletes them once copied.
  for (VORListValVORBaseUnknown_var* list : {priv->GetSortedObjectFilterList(), priv->GetObjectFilterList()}) {
    if (!list) continue;
    for (int i = 1; i <= list->Size(); ++i) _records.Append((*list)[i]);
    delete list;
  }
  _count = _records.Size();
  // A filter without records counts as a failure, so the first Next ends at once.
  return _count ? S_OK : E_FAIL;
}

HRESULT VORPlxFilterIterator::Next(VORBaseUnknown_var& oObject) {
  if (!_initialised) {
    // Set before _Init runs, so a failed set-up is not tried again and records are not appended
    // twice.
    _initialised = 1;
    if (FAILED(_Init())) {
      oObject = nullptr;
      return E_FAIL;
    }
  }
  if (!_filter.IsAlive()) return E_FAIL;
  oObject = nullptr;
  if (_nextPosition < 1) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORIPlxFilterStrategy_var strategy(_GetFilterStrategy());
  if (!strategy) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var context2D, context3D;
  if (FAILED(strategy->GetContext(context2D, context3D))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The components under which assembly links are shown: the valid product, then the owner's instances.
  VORListValVORBaseUnknown_var accepted;
  VORBaseUnknown_var validProduct = _validProduct.Get();
  if (VORIPLMComponent_var(validProduct)) accepted.Append(validProduct);
  if (_nextPosition <= _count)
    if (VORIPLMNavReference_var owner = strategy->GetFiltersOwner()) {
      VORListPtrVORIPLMNavEntity instances;
      owner->ListInstances(instances);
      for (int i = 1; i <= instances.Size(); ++i)
        if (VORIPLMComponent_var component = instances[i]) accepted.Append(VORBaseUnknown_var(component._raw()));
    }

  while (_nextPosition <= _count) {
    // The position moves on before the checks, so a rejected record is not met again and the next
    // call starts after the one returned.
    VORBaseUnknown_var recordObject = _records[_nextPosition++];
    VORIPlxFilterableAccess_var record(recordObject);
    if (!record || recordObject->IsNull()) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    VORBaseUnknown_var object;
    // These starting values do not pass: a status left at 0 fails the test for 1 below.
    int linkStatus = 0, linkKind = 3;
    record->GetFilteredObject(object, linkStatus, linkKind);
    // An object deleted behind the filter's back is no object.
    if (object && object->IsNull()) object = nullptr;
    bool pass = false;
    bool skip = false;
    VORIPlxVisuFilterable_var filterable(object);
    // S_OK is compared exactly, because S_FALSE is a success code too but must not let the object
    // pass.
    if (filterable && linkStatus == 1 && filterable->IsFilterable(ImplOf(context2D), ImplOf(context3D)) == S_OK) {
      if (linkKind != 1) {
        pass = true;
      } else {
        VORIPlxFilterLinkInfo_var linkInfo(object);
        PLMIOmbVirtualObjectDescriptor_var descriptor(linkInfo ? linkInfo->GetLinkInfo() : VORBaseUnknown_var());
        VORBaseUnknown_var component;
        if (descriptor) descriptor->GetPLMComponent(component);
        if (!component) {
          VOR_ASSERT_NULL_HANDLER();
          skip = true;
        } else if (validProduct) {
          for (int i = 1; i <= accepted.Size() && !pass; ++i)
            if (component->IsEqual(accepted[i])) pass = true;
        }
      }
    }
    // A link without a component is left out in each mode, the invalid-object mode and return-all
    // included.
    if (skip) continue;
    if (_returnAll) {
      if (object) {
        oObject = object;
        break;
      }
      continue;
    }
    if (_mode == VORPlxInvalidObjectMode) {
      if (!pass) {
        // When the object is gone the record stands in for it, so the caller still gets hold of
        // the broken entry.
        oObject = object ? object : recordObject;
        break;
      }
    } else if (pass) {
      oObject = object;
      break;
    }
  }
  return oObject ? S_OK : E_FAIL;
}
