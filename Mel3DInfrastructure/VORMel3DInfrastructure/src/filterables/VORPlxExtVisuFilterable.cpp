/*
 * Holds the filterable status of an object, works it out on request and tells listeners when it
 * changes. IsFilterable evaluates and stores the status silently, while OnDeleteEvent stores
 * NotFilterable with notification. Both go through SetFilterableStatus, which fires through the
 * registry of listeners. The first AddListener creates that registry and subscribes to the
 * object's delete event; deletion or destruction ends the subscription. Derived classes are
 * expected to supply EvaluateFilterability or IsFilterable, since the evaluation here only
 * asserts.
 */
#include "VORPlxExtVisuFilterable.h"

#include <cstring>

#include "VORGetEnv.h"
#include "VORIAlias.h"
#include "VORIContainer.h"
#include "VORIPLMNavRepInstance.h"
#include "VORIPLMNavRepReference.h"
#include "VORISpecObject.h"
#include "VORPlxFilterSupport.h"
#include "VORPlxFilterableDeleteSubscriber.h"
#include "VORPlxFilterableObservable.h"
#include "VORPlxFilterableStatusChangeOperation.h"
#include "VORSysLog.h"
#include "VORTrace.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPlxExtVisuFilterable, Implementation, VORIPlxVisuFilterable)

namespace {
// Read once at load; this copy is kept for the source's own configuration, not read here.
const bool s_nftaffsLM = VORGetEnv("NFTAFFS_LM") != nullptr;
VORTrace s_trace("Plx_FILTER", "", 0, "STDERR", 1024);
VORTrace* const s_pTrace = &s_trace;

const char* ResultName(HRESULT iRc) { return iRc == E_FAIL ? "E_FAIL" : iRc == S_OK ? "S_OK" : "S_FALSE"; }
}  // namespace

// Declares a local named tra, whose indent IsFilterable and IsOnCloseContext use for their own
// trace lines, so it fits once in a scope.
#define FILTERABLE_TRACE(Name)                                                                             \
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VORPlxExtVisuFilterable::" Name, " %s @=" \
                                  VOR_PTR_FMT "\n", VOR_TRACE_ALIAS(s_pTrace, this), VOR_PTR(GetImpl()))

VORPlxExtVisuFilterable::VORPlxExtVisuFilterable() : VORPlxExtVisuFilterable(DynamicEvaluation) {}

VORPlxExtVisuFilterable::VORPlxExtVisuFilterable(FilterableEvaluation iMode) : _mode(iMode) { (void)s_nftaffsLM; }

// Listening stops first because removing the callback needs the subscriber, and the subscriber
// keeps a plain pointer back to this object. During destruction the call cannot reach an override
// in a derived class.
VORPlxExtVisuFilterable::~VORPlxExtVisuFilterable() {
  AskForStoppingListening();
  _deleteCallbackId = 0;
  delete _registry;
  _registry = nullptr;
  if (_subscriber) _subscriber->Release();
  _subscriber = nullptr;
}

// Filterable and NotFilterable both map to success codes, so callers must compare with S_OK
// instead of testing SUCCEEDED. A status with no case of its own gives E_FAIL, which IsFilterable
// takes as a reason to evaluate.
HRESULT VORPlxExtVisuFilterable::GetHRFilterableStatus() const {
  switch (_status) {
    case Filterable: return S_OK;
    case NotFilterable: return S_FALSE;
    case Invalid: return VOR_S_FILTERABLE_INVALID;
    default: return E_FAIL;
  }
}

HRESULT VORPlxExtVisuFilterable::IsFilterable(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) {
  FILTERABLE_TRACE("IsFilterable");
  HRESULT rc = GetHRFilterableStatus();
  if (_mode != DynamicEvaluation) VOR_ASSERT_MESSAGE("only DynamicEvaluation is authorized");
  // Dynamic mode evaluates on each call. Another mode asserts above, then reuses the stored status
  // unless that status maps to a failure.
  if (FAILED(rc) || _mode == DynamicEvaluation) {
    VORBaseUnknown* implementation = GetImpl(0);
    VORPlxFilterableStatus status =
        implementation && implementation->IsNull() ? NotFilterable : EvaluateFilterability(i2DContext, i3DContext);
    // The 0 keeps listeners out of it: asking for the status does not send a change notice, even
    // when the answer differs from the last one.
    SetFilterableStatus(status, 0);
  }
  rc = GetHRFilterableStatus();
  if (s_pTrace->IsActive()) s_pTrace->TraPrint("%sHRESULT = %s\n", tra.Indent(), ResultName(rc));
  return rc;
}

VORPlxFilterableStatus VORPlxExtVisuFilterable::EvaluateFilterability(VORBaseUnknown*, VORBaseUnknown*) {
  VOR_ASSERT_MESSAGE("EvaluateFilterability or IsFilterable MUST be redefined");
  return Undefined;
}

// Undefined is refused and the old status stays. Setting the same status twice fires at most once,
// because the second call finds nothing changed.
void VORPlxExtVisuFilterable::SetFilterableStatus(VORPlxFilterableStatus iStatus, unsigned char iNotify) {
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VORPlxExtVisuFilterable::SetFilterableStatus",
                                  " %s @=" VOR_PTR_FMT " FilterableStatus=%d \n", VOR_TRACE_ALIAS(s_pTrace, this),
                                  VOR_PTR(GetImpl()), static_cast<int>(iStatus));
  if (iStatus == Undefined) {
    VOR_ASSERT_MESSAGE("Undefined status forbidden for SetFilterableStatus");
    return;
  }
  if (iStatus == _status) return;
  VORPlxFilterableStatus old = _status;
  // The new status is stored before listeners are told, so one that asks for it during the notice
  // does not read the old value.
  _status = iStatus;
  // While the container is closing the status still changes; only the notice is held back.
  if (iNotify && !IsOnCloseContext()) FireOnFilterableStatusChange(old, iStatus);
}

void VORPlxExtVisuFilterable::FireOnFilterableStatusChange(VORPlxFilterableStatus iOldStatus,
                                                           VORPlxFilterableStatus iNewStatus) {
  FILTERABLE_TRACE("FireOnFilterableStatusChange");
  if (!_registry) return;
  VORPlxFilterableStatusChangeOperation operation(this, iOldStatus, iNewStatus);
  _registry->InvokeClients(&operation, 0);
}

HRESULT VORPlxExtVisuFilterable::AddListener(VORBaseUnknown* iListener) {
  FILTERABLE_TRACE("AddListener");
  if (!_registry) _registry = new (std::nothrow) VORPlxFilterableObservable();
  if (!_registry) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  _registry->AddListener(iListener);
  // Repeated calls are harmless: _listening lets only the first one through to the subscription.
  AskForStartingListening();
  return S_OK;
}

// Removing the last listener does not end the subscription to the delete event, and without a
// registry the call still succeeds.
HRESULT VORPlxExtVisuFilterable::RemoveListener(VORBaseUnknown* iListener) {
  FILTERABLE_TRACE("RemoveListener");
  if (_registry) _registry->RemoveListener(iListener);
  return S_OK;
}

void VORPlxExtVisuFilterable::AskForStartingListening() {
  FILTERABLE_TRACE("AskForStartingListening");
  if (_listening) return;
  // The flag is set before the call, so a nested request made while starting returns at once.
  _listening = 1;
  StartFilterableStatusChangeListening();
}

void VORPlxExtVisuFilterable::AskForStoppingListening() {
  FILTERABLE_TRACE("AskForStoppingListening");
  if (!_listening) return;
  _listening = 0;
  StopFilterableStatusChangeListening();
}

void VORPlxExtVisuFilterable::StartFilterableStatusChangeListening() {
  FILTERABLE_TRACE("StartFilterableStatusChangeListening");
  // An id of 0 means no callback is registered; starting over a live one would lose the id needed
  // to remove it.
  if (_deleteCallbackId) {
    VOR_ASSERT_BOOL();
    return;
  }
  VORISpecEvents_var events(this);
  // An object that offers no events has no delete event to wait for, so this is not an error.
  if (!events) return;
  // The subscriber outlives a stop and is reused by the next start; the destructor releases it.
  if (!_subscriber) _subscriber = new (std::nothrow) VORPlxFilterableDeleteSubscriber(this);
  if (!_subscriber) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  _deleteCallbackId = AddCallback(_subscriber, this, events->GetDeleteEventName(),
                                  VOR_CALLBACK(&VORPlxFilterableDeleteSubscriber::OnDelete), nullptr);
  if (!_deleteCallbackId) VOR_ASSERT_BOOL();
}

void VORPlxExtVisuFilterable::StopFilterableStatusChangeListening() {
  FILTERABLE_TRACE("StopFilterableStatusChangeListening");
  if (_deleteCallbackId && _subscriber) RemoveCallback(_subscriber, this, _deleteCallbackId);
  _deleteCallbackId = 0;
}

// Listeners hear of the change to NotFilterable unless the container is closing, and are removed
// in either case. The registry object itself stays until destruction.
void VORPlxExtVisuFilterable::OnDeleteEvent(VORBaseUnknown*, const char*, void*, void*, int) {
  FILTERABLE_TRACE("OnDeleteEvent");
  // The object's filters may drop it, and with it the last reference on it, while it tells them.
  VORBaseUnknown_var keep(this);
  AskForStoppingListening();
  SetFilterableStatus(NotFilterable, 1);
  // A deleted object has nobody left to tell; letting its listeners go ends the cycle with their tables.
  if (_registry) _registry->RemoveAllListeners();
}

// Answers 1 only when the container is known to be closing. An object that is not a feature, a
// missing container or a failed query gives 0, so notices are then sent as usual.
unsigned char VORPlxExtVisuFilterable::IsOnCloseContext() {
  FILTERABLE_TRACE("IsOnCloseContext");
  VORISpecObject_var feature(this);
  if (!feature) return 0;
  VORIContainer_var container;
  // Attach takes over the pointer that GetFeatContainer returns, without adding a reference of its
  // own.
  container.Attach(feature->GetFeatContainer());
  if (!container) {
    VOR_ASSERT_NULL_HANDLER();
    return 0;
  }
  HRESULT rc = VORIsContainerBeingClosed(container);
  if (FAILED(rc)) {
    VOR_ASSERT_MESSAGE("Container KO");
    return 0;
  }
  unsigned char closing = rc == S_OK ? 1 : 0;
  if (s_pTrace->IsActive()) s_pTrace->TraPrint("%sonClose =[%d] \n", tra.Indent(), closing);
  return closing;
}

// Sharing a container with the context is enough. Otherwise the context must be the representation
// of a capture, and this object must carry a name other than the two default ones.
unsigned char VORPlxExtVisuFilterable::IsInContext(VORBaseUnknown* i3DContext) {
  if (!i3DContext) {
    VOR_ASSERT_NULL_POINTER();
    return 0;
  }
  VORISpecObject_var object(this);
  VORISpecObject_var context(i3DContext);
  if (!object || !context) {
    VOR_ASSERT_NULL_HANDLER();
    return 0;
  }
  VORIContainer_var objectContainer, contextContainer;
  objectContainer.Attach(object->GetFeatContainer());
  contextContainer.Attach(context->GetFeatContainer());
  if (!objectContainer || !contextContainer) return 0;
  if (objectContainer->IsEqual(contextContainer)) return 1;
  // A capture's 3D representation: the context's representation has exactly one instance, aggregated by a capture.
  VORIPLMNavRepReference_var representation(i3DContext);
  if (!representation) return 0;
  VORListPtrVORIPLMNavEntity instances;
  if (FAILED(representation->ListRepInstances(instances))) {
    VOR_ASSERT_BOOL();
    return 0;
  }
  // With 0 or 2 instances the handle stays null and the answer is 0. The single instance is taken
  // before the list is emptied.
  VORIPLMNavRepInstance_var kept(instances.Size() == 1 ? instances[1] : VORBaseUnknown_var());
  instances.RemoveAll();
  if (!kept) return 0;
  VORBaseUnknown_var aggregating;
  if (FAILED(kept->GetAggregatingObject(aggregating))) {
    VOR_ASSERT_BOOL();
    return 0;
  }
  if (!aggregating || !aggregating->GetImpl()->IsAKindOf("PCCMemNUVCapture")) return 0;
  VORIPLMComponent_var component(this);
  VORUnicodeString label("3D Shape");
  if (component) label = component->GetPLMName();
  else return 0;
  // An object named "3D Shape" gives 0, while one named "Bracket" gives 1.
  return label != VORUnicodeString("3D Shape") && label != VORUnicodeString("3D Shape(NLSMigr)") ? 1 : 0;
}

// The object is its own root here, and likewise its own visible object below.
HRESULT VORPlxExtVisuFilterable::GetRootObject(VORIPlxVisuFilterable_var& oRoot) {
  oRoot = this;
  return S_OK;
}

HRESULT VORPlxExtVisuFilterable::GetVisibleObject(VORIPlxVisuFilterable_var& oVisible) {
  oVisible = this;
  return S_OK;
}

// Adds to the caller's list without emptying it, and returns S_OK even when there is no visible
// object to add.
HRESULT VORPlxExtVisuFilterable::GetBkgdObjectsToFilter(VORListValVORBaseUnknown_var& ioObjects) {
  VORIPlxVisuFilterable_var visible;
  if (SUCCEEDED(GetVisibleObject(visible)) && visible) ioObjects.Append(VORBaseUnknown_var(visible._raw()));
  return S_OK;
}
