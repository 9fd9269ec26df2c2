/*
 * Forwards clipping calls to a "Clipping3DInfo" feature that the master object holds in one
 * attribute; GetMasterObject and GetClipObjKey say which master and which attribute. Every call
 * goes through _GetClipObj, which caches the feature. Setters, additions and link checks let it
 * create a missing feature, while reads and removals do not and answer with a default instead.
 * Observers that arrive before there is a feature wait in _storedObservers and are handed over
 * when this adapter creates one.
 */
#include "VORMel3DClippingAdapter.h"

#include <cmath>
#include <new>

#include "VORIContainer.h"
#include "VORIMel3DBoxClippingPrivate.h"
#include "VORIMel3DClippingBoxObjectDescription.h"
#include "VORIMel3DClippingObservable.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutModificationSender.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VORMel3DClippingFeatures.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORMel3DClippingAdapter, Implementation, VORIMel3DClipping, "VORNull")

namespace {
// Answer of the calls that take a link index when there is no feature: with no links, no index can
// be valid.
constexpr HRESULT kBadIndex = -10203;
// Sag that GetSAG3D reports while there is no feature, so that reading it creates nothing.
constexpr double kDefaultSag = 0.1;
}  // namespace

VORMel3DClippingAdapter::VORMel3DClippingAdapter() = default;

VORMel3DClippingAdapter::~VORMel3DClippingAdapter() {
  // Observers may still be waiting if no feature was ever created; deleting a null list does
  // nothing.
  delete _storedObservers;
  _storedObservers = nullptr;
}

// ---- Feature lookup ----------------------------------------------------------------------------------------

VORBaseUnknown_var VORMel3DClippingAdapter::_GetClipObj(bool iCreate) {
  // While the cached feature is alive, neither the master nor its attribute is read again.
  if (VORBaseUnknown_var cached = _feature.Get()) return cached;
  // The cache gave nothing, so it is emptied before the new lookup; a failure below then leaves no
  // old entry behind. The cast gives the null the pointer type that the assignment takes.
  _feature = static_cast<const VORBaseUnknown*>(nullptr);
  VORBaseUnknown_var master = GetMasterObject();
  if (!master || !VORISpecObject_var(master)) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  const char* key = GetClipObjKey();
  VORISpecAttrAccess_var access(master);
  if (!key || !access) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORISpecAttrKey_var attribute;
  attribute.Attach(access->GetAttrKey(key));
  VORBaseUnknown_var feature;
  // A missing attribute and an attribute without a feature both go on to the creation step. A
  // failed read does not: it returns null, so that no second feature is written over one that
  // could not be read.
  if (attribute) {
    if (FAILED(VORMelAttrAccessToolbox::GetSpecObject(master, key, feature, 0))) {
      VOR_ASSERT_BOOL();
      return nullptr;
    }
    if (feature) {
      VORIMel3DClippingPrivate_var clippingPrivate(feature);
      if (!clippingPrivate) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
      _feature = feature->GetImpl();
      // The feature learns its master here and again after a creation, so it knows it before the
      // first call is forwarded.
      clippingPrivate->SetMasterObj(master);
      return feature;
    }
  }
  // Without a feature and without leave to create one, the answer is a plain null with no
  // assertion: this is the normal state before the first setter.
  if (!iCreate) return nullptr;
  feature = _CreateClipObj();
  if (!feature) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // Cached before the observers are transferred, because _TransferAllStoredObs calls
  // _GetClipObj(false) and then gets its answer from the cache.
  _feature = feature->GetImpl();
  VORIMel3DClippingPrivate_var clippingPrivate(feature);
  if (!clippingPrivate) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  clippingPrivate->SetMasterObj(master);
  // Comes last: the feature must be cached and know its master before observers are attached to
  // it.
  _TransferAllStoredObs();
  return feature;
}

// Creates the feature and stores it in the master's attribute; a feature is returned only when
// both steps succeed. The attribute is written without a look at what it holds, so the caller must
// first have found it empty. Caching, the master and the observers are left to _GetClipObj.
VORBaseUnknown_var VORMel3DClippingAdapter::_CreateClipObj() {
  VORBaseUnknown_var master = GetMasterObject();
  const char* key = GetClipObjKey();
  if (!master || !key) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORBaseUnknown_var feature;
  if (FAILED(VORMel3DClippingFeatures::Instantiate(master, "Clipping3DInfo", feature))) return nullptr;
  if (FAILED(VORMelAttrAccessToolbox::SetSpecObject(master, key, feature, 0))) {
    // A feature the master does not hold would stay in the container, found by no one.
    VOR_ASSERT_BOOL();
    VORMel3DClippingFeatures::Discard(feature);
    return nullptr;
  }
  return feature;
}

// ---- Stored observers --------------------------------------------------------------------------------------

void VORMel3DClippingAdapter::_StoreObs(const VORIMel3DClippingObserver_var& iObserver) {
  if (!iObserver) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  // The list is made for the first waiting observer; a null list means that none has waited since
  // the last transfer. With nothrow a failed allocation gives null, which is tested next, instead
  // of an exception.
  if (!_storedObservers) _storedObservers = new (std::nothrow) VORListValVORBaseUnknown_WR();
  if (!_storedObservers) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  // GetImpl serves as the identity, so an observer passed again through another interface handle
  // is recognised and stored once. Locate gives 0 for an absent value, as positions start at 1.
  const VORBaseUnknown* identity = iObserver->GetImpl();
  if (_storedObservers->Locate(identity) == 0) _storedObservers->Append(VORBaseUnknown_WR(identity));
}

void VORMel3DClippingAdapter::_UnStoreObs(const VORIMel3DClippingObserver_var& iObserver) {
  if (!iObserver) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  // Uses the same GetImpl identity as _StoreObs, otherwise the entry would not be found. The list
  // itself stays, even when it becomes empty.
  if (_storedObservers) _storedObservers->RemoveValue(iObserver->GetImpl());
}

// Hands the waiting observers to the feature and then deletes the list, so a later call returns at
// once and none is added twice. Observers stored as A, B, C are added as C, B, A. If the feature
// cannot be observed, the list is kept.
void VORMel3DClippingAdapter::_TransferAllStoredObs() {
  if (!_storedObservers) return;
  VORIMel3DClippingObservable_var observable(_GetClipObj(false));
  if (!observable) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  // Newest first.
  for (int i = _storedObservers->Size(); i >= 1; --i) {
    VORIMel3DClippingObserver_var observer((*_storedObservers)[i].Get());
    // An entry that no longer gives an observer is skipped.
    if (observer) observable->AddObserver(observer);
  }
  delete _storedObservers;
  _storedObservers = nullptr;
}

// ---- VORIMel3DClipping -------------------------------------------------------------------------------------

namespace {
// The feature of the lookup asked for the interface; asserts when a creating lookup gives nothing.
template <class I>
VORVar<I> Forward(const VORBaseUnknown_var& iFeature, bool iAssert) {
  // A null handle stands for two cases, no feature and a feature without this interface; the
  // callers answer both alike.
  VORVar<I> handle(iFeature);
  if (!handle && iAssert) VOR_ASSERT_NULL_HANDLER();
  return handle;
}
}  // namespace

HRESULT VORMel3DClippingAdapter::SetActivation(bool iActive) {
  // Without a feature GetActivation answers false, so SetActivation(false) ends here and creates
  // nothing, while SetActivation(true) goes on and creates the feature.
  if (iActive == GetActivation()) return S_OK;
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(true), true);
  return clipping ? clipping->SetActivation(iActive) : E_UNEXPECTED;
}

bool VORMel3DClippingAdapter::GetActivation() {
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(false), false);
  return clipping ? clipping->GetActivation() : false;
}

HRESULT VORMel3DClippingAdapter::SetClipINorOUT(bool iClipIn) {
  // The same shortcut as in SetActivation: without a feature the current value reads as false, so
  // only true creates one.
  if (iClipIn == GetClipINorOUT()) return S_OK;
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(true), true);
  return clipping ? clipping->SetClipINorOUT(iClipIn) : E_UNEXPECTED;
}

bool VORMel3DClippingAdapter::GetClipINorOUT() {
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(false), false);
  return clipping ? clipping->GetClipINorOUT() : false;
}

// Accepts finite values above zero: 0.1 passes, while 0.0, -1.0, infinity and NaN are refused.
HRESULT VORMel3DClippingAdapter::SetSAG3D(double iSag) {
  // The feature refuses the same values: refused here, they create nothing.
  if (!std::isfinite(iSag) || !(iSag > 0.0)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(true), true);
  return clipping ? clipping->SetSAG3D(iSag) : E_UNEXPECTED;
}

double VORMel3DClippingAdapter::GetSAG3D() {
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(false), false);
  return clipping ? clipping->GetSAG3D() : kDefaultSag;
}

// Although it only checks, this call creates a missing feature, because the feature does the
// checking. A null link is refused before the lookup and so creates nothing.
HRESULT VORMel3DClippingAdapter::CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var& iLink) {
  if (!iLink) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(true), true);
  return clipping ? clipping->CheckSpaceObjectLinkBeforeStore(iLink) : E_UNEXPECTED;
}

HRESULT VORMel3DClippingAdapter::CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var& iLink) {
  if (!iLink) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(true), true);
  return clipping ? clipping->CheckSpaceObjectLinkWhenStored(iLink) : E_UNEXPECTED;
}

HRESULT VORMel3DClippingAdapter::AddSpaceObjectLink(const VORBaseUnknown_var& iLink, int& oIndex) {
  // Stays 0 when the link is null or no feature can be had.
  oIndex = 0;
  if (!iLink) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(true), true);
  return clipping ? clipping->AddSpaceObjectLink(iLink, oIndex) : E_UNEXPECTED;
}

int VORMel3DClippingAdapter::GetSpaceObjectLinkCount() {
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(false), false);
  return clipping ? clipping->GetSpaceObjectLinkCount() : 0;
}

HRESULT VORMel3DClippingAdapter::GetSpaceObjectLink(int iIndex, VORBaseUnknown_var& oObject) {
  // Cleared before the lookup, so the caller holds no old object when kBadIndex comes back.
  oObject = nullptr;
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(false), false);
  return clipping ? clipping->GetSpaceObjectLink(iIndex, oObject) : kBadIndex;
}

HRESULT VORMel3DClippingAdapter::GetSpaceObjectLinkStatus(int iIndex) {
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(false), false);
  return clipping ? clipping->GetSpaceObjectLinkStatus(iIndex) : kBadIndex;
}

HRESULT VORMel3DClippingAdapter::RemoveSpaceObjectLink(int iIndex) {
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(false), false);
  return clipping ? clipping->RemoveSpaceObjectLink(iIndex) : kBadIndex;
}

HRESULT VORMel3DClippingAdapter::RemoveAllSpaceObjectLink() {
  VORIMel3DClipping_var clipping = Forward<VORIMel3DClipping>(_GetClipObj(false), false);
  // S_FALSE tells that there was nothing to remove; it is a success code, so a FAILED test does
  // not catch it.
  return clipping ? clipping->RemoveAllSpaceObjectLink() : S_FALSE;
}

// ---- Box ---------------------------------------------------------------------------------------------------

HRESULT VORMel3DClippingAdapter::SetBoxObject(const VORMathPoint& iP0, const VORMathPoint& iP1,
                                              const VORMathPoint& iP2, const VORMathPoint& iP3,
                                              VORIMel3DBoxClipping::VORMel3DBoxClippingType iType) {
  VORIMel3DBoxClippingPrivate_var box = Forward<VORIMel3DBoxClippingPrivate>(_GetClipObj(true), true);
  return box ? box->SetBoxObject(iP0, iP1, iP2, iP3, iType) : E_UNEXPECTED;
}

HRESULT VORMel3DClippingAdapter::GetBoxObject(VORMathPoint& oP0, VORMathPoint& oP1, VORMathPoint& oP2,
                                              VORMathPoint& oP3,
                                              VORIMel3DBoxClipping::VORMel3DBoxClippingType& oType) {
  // The outputs get defaults first, so an S_FALSE answer comes with default points and ClosedBox
  // rather than the caller's old values.
  for (VORMathPoint* point : {&oP0, &oP1, &oP2, &oP3}) *point = VORMathPoint();
  oType = VORIMel3DBoxClipping::ClosedBox;
  VORIMel3DBoxClippingPrivate_var box = Forward<VORIMel3DBoxClippingPrivate>(_GetClipObj(false), false);
  if (!box) return S_FALSE;
  VORBaseUnknown_var held;
  HRESULT found = box->GetBoxObjectDescription(held);
  if (FAILED(found)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // A feature without a box is as normal as no feature at all: both give S_FALSE and no assertion.
  if (!held) return S_FALSE;
  VORIMel3DClippingBoxObjectDescription_var description(held);
  if (!description) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The type is read only if the points were. When the type fails, the points are already filled,
  // so the outputs count only with S_OK.
  if (FAILED(description->GetBox(oP0, oP1, oP2, oP3)) || FAILED(description->GetClippingType(oType))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORMel3DClippingAdapter::SetBoxActivation(bool iActive) {
  // There is no comparison with the current state as in SetActivation, so even false creates a
  // missing feature.
  VORIMel3DBoxClippingPrivate_var box = Forward<VORIMel3DBoxClippingPrivate>(_GetClipObj(true), true);
  return box ? box->SetBoxActivation(iActive) : E_UNEXPECTED;
}

bool VORMel3DClippingAdapter::GetBoxActivation() {
  VORIMel3DBoxClippingPrivate_var box = Forward<VORIMel3DBoxClippingPrivate>(_GetClipObj(false), false);
  return box ? box->GetBoxActivation() : false;
}

// ---- Private operations ------------------------------------------------------------------------------------

HRESULT VORMel3DClippingAdapter::GetSpaceObjectDescription(int iIndex, VORBaseUnknown_var& oDescription) {
  oDescription = nullptr;
  VORIMel3DClippingPrivate_var clipping = Forward<VORIMel3DClippingPrivate>(_GetClipObj(false), false);
  return clipping ? clipping->GetSpaceObjectDescription(iIndex, oDescription) : kBadIndex;
}

HRESULT VORMel3DClippingAdapter::SetVolumeResultErrorStatus(int iSpaceObjectIndex, int iVolumeResultIndex,
                                                            int iStatus) {
  VORIMel3DClippingPrivate_var clipping = Forward<VORIMel3DClippingPrivate>(_GetClipObj(true), true);
  return clipping ? clipping->SetVolumeResultErrorStatus(iSpaceObjectIndex, iVolumeResultIndex, iStatus)
                  : E_UNEXPECTED;
}

// The adapter gets its master from GetMasterObject, so the argument is ignored and a call asserts.
// The feature's own SetMasterObj is the one that _GetClipObj uses.
HRESULT VORMel3DClippingAdapter::SetMasterObj(const VORBaseUnknown_var&) {
  VOR_ASSERT_MESSAGE("MUST NOT BE USED HERE");
  return S_OK;
}

HRESULT VORMel3DClippingAdapter::IsolateFromVolumeLink() {
  VORIMel3DClippingPrivate_var clipping = Forward<VORIMel3DClippingPrivate>(_GetClipObj(false), false);
  // Without a feature there is no volume link to cut, so the work counts as done.
  return clipping ? clipping->IsolateFromVolumeLink() : S_OK;
}

HRESULT VORMel3DClippingAdapter::IsIsolatedFromVolumeLink() {
  VORIMel3DClippingPrivate_var clipping = Forward<VORIMel3DClippingPrivate>(_GetClipObj(false), false);
  // No feature means no link, which is answered like an isolated clipping.
  return clipping ? clipping->IsIsolatedFromVolumeLink() : S_OK;
}

HRESULT VORMel3DClippingAdapter::RemoveAllVolumeResults() {
  VORIMel3DClippingPrivate_var clipping = Forward<VORIMel3DClippingPrivate>(_GetClipObj(false), false);
  // Having no results to remove is S_OK here, whereas RemoveAllSpaceObjectLink answers S_FALSE in
  // the same state.
  return clipping ? clipping->RemoveAllVolumeResults() : S_OK;
}

// ---- Observers ---------------------------------------------------------------------------------------------

HRESULT VORMel3DClippingAdapter::AddObserver(const VORIMel3DClippingObserver_var& iObserver) {
  // Looks up without creating: an observer alone is no reason to add a feature to the master. It
  // waits in the list until a creating call makes one.
  VORIMel3DClippingObservable_var observable = Forward<VORIMel3DClippingObservable>(_GetClipObj(false), false);
  if (observable) return observable->AddObserver(iObserver);
  _StoreObs(iObserver);
  return S_OK;
}

HRESULT VORMel3DClippingAdapter::RemoveObserver(const VORIMel3DClippingObserver_var& iObserver) {
  // Mirrors AddObserver: the observer is taken from the feature if there is one, otherwise from
  // the waiting list.
  VORIMel3DClippingObservable_var observable = Forward<VORIMel3DClippingObservable>(_GetClipObj(false), false);
  if (observable) return observable->RemoveObserver(iObserver);
  _UnStoreObs(iObserver);
  return S_OK;
}

// ---- Breakouts ---------------------------------------------------------------------------------------------

VORIMelBreakoutDescription_var VORMel3DClippingAdapter::CreateBreakout(const VORMathPlane& iPlane,
                                                                       const VORListPtrVORMathPoint2D& iPoints) {
  // The master, not the feature, decides whether breakouts are allowed. It is asked before the
  // creating lookup, so a refusal returns null and leaves no new feature behind.
  VORIMelBreakoutClippingManager_var host(GetMasterObject());
  if (!host) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  if (!host->IsBreakoutAllowed()) return nullptr;
  VORIMelBreakoutClippingManager_var manager = Forward<VORIMelBreakoutClippingManager>(_GetClipObj(true), true);
  return manager ? manager->CreateBreakout(iPlane, iPoints) : nullptr;
}

HRESULT VORMel3DClippingAdapter::AddBreakout(const VORIMelBreakoutDescription_var& iBreakout) {
  VORIMelBreakoutClippingManager_var manager = Forward<VORIMelBreakoutClippingManager>(_GetClipObj(true), true);
  return manager ? manager->AddBreakout(iBreakout) : E_UNEXPECTED;
}

HRESULT VORMel3DClippingAdapter::RemoveBreakout(const VORIMelBreakoutDescription_var& iBreakout) {
  VORIMelBreakoutClippingManager_var manager = Forward<VORIMelBreakoutClippingManager>(_GetClipObj(false), false);
  // Without a feature no breakout can be held, so the removal is a success that changed nothing.
  return manager ? manager->RemoveBreakout(iBreakout) : S_FALSE;
}

HRESULT VORMel3DClippingAdapter::GetBreakoutDescriptions(VORListValVORBaseUnknown_var& oBreakouts) {
  VORIMelBreakoutClippingManager_var manager = Forward<VORIMelBreakoutClippingManager>(_GetClipObj(false), false);
  // With S_FALSE from here the caller's list has not been touched.
  return manager ? manager->GetBreakoutDescriptions(oBreakouts) : S_FALSE;
}

HRESULT VORMel3DClippingAdapter::FireBreakoutModifEvent() {
  // Never creates a feature just to send the event; without one the answer is S_FALSE.
  VORIMelBreakoutModificationSender_var sender = Forward<VORIMelBreakoutModificationSender>(_GetClipObj(false), false);
  return sender ? sender->FireBreakoutModifEvent() : S_FALSE;
}
