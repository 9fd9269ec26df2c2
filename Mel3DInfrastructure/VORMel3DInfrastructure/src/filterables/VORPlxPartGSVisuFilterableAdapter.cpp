/*
 * Keeps the filterable status of an object that lies under a context part up to date.
 * EvaluateFilterability checks the father chain, asks the derived rule and, on a Filterable
 * answer, subscribes to the part's change event. Each event comes back through the subscriber to
 * OnPartChange, which evaluates again and publishes the status. The stored contexts and the
 * callback id are shared state, and a nonzero id means that a subscription stands. Deactivation
 * ends the subscription; reactivation renews it from the stored contexts without evaluating.
 */
#include "VORPlxPartGSVisuFilterableAdapter.h"

#include "VORGetEnv.h"
#include "VORIAlias.h"
#include "VORIPartRequest.h"
#include "VORISpecObject.h"
#include "VORPlxPartChangeSubscriber.h"
#include "VORPlxFilterSupport.h"
#include "VORSysLog.h"
#include "VORTrace.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPlxPartGSVisuFilterableAdapter, Implementation, VORPlxExtVisuFilterable)

namespace {
// Read once at load: defined, whatever its value, every body and geometrical set is filterable everywhere.
const bool s_nftaffsLM = VORGetEnv("NFTAFFS_LM") != nullptr;
VORTrace s_trace("Plx_FILTER", "", 0, "STDERR", 1024);
VORTrace* const s_pTrace = &s_trace;

// Gives a counted handle on the implementation object, or an empty handle when the weak reference
// no longer leads anywhere.
VORBaseUnknown_var Resolve(const VORBaseUnknown_WR& iWeak) {
  VORBaseUnknown_var object = iWeak.Get();
  return object ? VORBaseUnknown_var(object->GetImpl(0)) : VORBaseUnknown_var();
}
}  // namespace

#define ADAPTER_TRACE(Name)                                                                                     \
  VOROvoTraAutoInOutAndIndent tra(g_VOROvoTraceIndent, s_pTrace, "VORPlxPartGSVisuFilterableAdapter::" Name,    \
                                  " %s @=" VOR_PTR_FMT "\n", VOR_TRACE_ALIAS(s_pTrace, this), VOR_PTR(GetImpl()))

VORPlxPartGSVisuFilterableAdapter::VORPlxPartGSVisuFilterableAdapter() : VORPlxExtVisuFilterable(DynamicEvaluation) {}

VORPlxPartGSVisuFilterableAdapter::~VORPlxPartGSVisuFilterableAdapter() {
  // The callback is removed through the subscriber, so this must come before the release. Detach
  // then cuts the back pointer, in case someone else still holds the subscriber.
  StopPartChangeListening();
  if (_partSubscriber) {
    _partSubscriber->Detach();
    _partSubscriber->Release();
  }
  _partSubscriber = nullptr;
}

HRESULT VORPlxPartGSVisuFilterableAdapter::ChangeComponentState(ComponentState iFromState, ComponentState iToState,
                                                                const VORSysChangeComponentStateContext* iContext) {
  ADAPTER_TRACE("ChangeComponentState");
  if (iFromState == Active && iToState != Active) {
    StopPartChangeListening();
  } else if (iFromState != Active && iToState == Active) {
    // These are the contexts of the last start. If there was none, both are empty and the start
    // gives up at the part request.
    VORBaseUnknown_var context2D = Resolve(_context2D), context3D = Resolve(_context3D);
    StartPartChangeListening(context2D, context3D);
  }
  return VORBaseUnknown::ChangeComponentState(iFromState, iToState, iContext);
}

VORPlxFilterableStatus VORPlxPartGSVisuFilterableAdapter::EvaluateFilterability(VORBaseUnknown* i2DContext,
                                                                               VORBaseUnknown* i3DContext) {
  ADAPTER_TRACE("EvaluateFilterability");
  // Tested before the contexts and the father chain, so with the switch on no subscription is made
  // from here.
  if (s_nftaffsLM) return Filterable;
  if (!i2DContext || !i3DContext) {
    VOR_ASSERT_NULL_POINTER();
    return Undefined;
  }
  VORBaseUnknown* implementation = GetImpl(0);
  if (implementation && implementation->IsNull()) {
    StopPartChangeListening();
    return NotFilterable;
  }
  if (!VORIPartRequest_var(i3DContext)) {
    VOR_ASSERT_NULL_HANDLER();
    return NotFilterable;
  }
  VORPlxFilterableStatus status = NotFilterable;
  // Compared with S_OK because S_FALSE, the answer for an object outside the part, also passes
  // SUCCEEDED.
  if (IsUnderContextPart(i3DContext, this) == S_OK) {
    status = DoEvaluateFilterability(i2DContext, i3DContext);
    // A later NotFilterable does not end the subscription, so a further change of the part can
    // still bring the object back.
    if (status == Filterable) StartPartChangeListening(i2DContext, i3DContext);
  }
  return status;
}

HRESULT VORPlxPartGSVisuFilterableAdapter::IsUnderContextPart(VORBaseUnknown* i3DContext, VORBaseUnknown* iObject) {
  if (!i3DContext || !iObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORISpecObject_var object(iObject);
  if (!object) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var father;
  father.Attach(object->GetFather());
  // Fathers form a tree; the bound only guards against a corrupt chain.
  for (int depth = 0; father && depth < 10000; ++depth) {
    if (father->IsEqual(i3DContext)) return S_OK;
    VORISpecObject_var next(father);
    if (!next) break;
    father.Attach(next->GetFather());
  }
  return S_FALSE;
}

void VORPlxPartGSVisuFilterableAdapter::StartPartChangeListening(VORBaseUnknown* i2DContext,
                                                                 VORBaseUnknown* i3DContext) {
  // One subscription at a time: repeated evaluations must not pile up callbacks.
  if (_partChangeCallbackId) return;
  VORBaseUnknown_var stored = _context3D.Get();
  // Stopping does not clear _context3D, so a different part is refused as long as the first one
  // still exists.
  if (stored && !stored->IsEqual(i3DContext)) {
    VOR_ASSERT_MESSAGE("context3D has changed");
    return;
  }
  _context2D = i2DContext;
  _context3D = i3DContext;
  VORIPartRequest_var request(i3DContext);
  if (!request) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  // Created once, then reused by each start that follows a stop.
  if (!_partSubscriber) _partSubscriber = new (std::nothrow) VORPlxPartChangeSubscriber(this);
  if (!_partSubscriber) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  _partChangeCallbackId = AddCallback(_partSubscriber, i3DContext->GetImpl(0), request->GetPartChangeEventName(),
                                      VOR_CALLBACK(&VORPlxPartChangeSubscriber::OnPartChange), nullptr);
  if (!_partChangeCallbackId) VOR_ASSERT_MESSAGE("AddCallback FAILED");
}

// Does nothing to the part when no subscription stands or the part is gone. The id is cleared in
// either case so that a later start can subscribe again, while the contexts stay for reactivation.
void VORPlxPartGSVisuFilterableAdapter::StopPartChangeListening() {
  VORBaseUnknown_var context3D = Resolve(_context3D);
  if (_partChangeCallbackId && context3D && _partSubscriber)
    RemoveCallback(_partSubscriber, context3D, _partChangeCallbackId);
  _partChangeCallbackId = 0;
}

void VORPlxPartGSVisuFilterableAdapter::OnPartChange(VORBaseUnknown*, const char*, void*, void*, int) {
  // The filter may drop the object, and with it the last reference on it, while it hears the change.
  VORBaseUnknown_var keep(this);
  VORBaseUnknown_var context2D = Resolve(_context2D), context3D = Resolve(_context3D);
  // A vanished part gives NotFilterable directly. A vanished 2D context is left to
  // EvaluateFilterability, which answers Undefined unless the environment switch is on.
  VORPlxFilterableStatus status = context3D ? EvaluateFilterability(context2D, context3D) : NotFilterable;
  SetFilterableStatus(status, 1);
}
