/*
 * Makes an assembly link filterable and reports when the link stops resolving. SetLinkInfo must
 * come first: it brings the link into descriptor form in _link, from which the key object, the
 * filterability and the UI context test are derived. Once status listening starts, a listener
 * object receives deletions of PLM instances and references, tests the link again through
 * IsLinkResolvable, and on a loss sets the status to NotFilterable and unregisters. Filterable and
 * listener refer to each other, so the order of teardown matters in the destructor and in
 * ProcessEvent.
 */
#include "VORMelASMLinkFilterable.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORBOA.h"
#include "VORGetEnv.h"
#include "VORIAlias.h"
#include "VORIOmbVirtualObject.h"
#include "VORIPLMModelerEventRegister.h"
#include "VORIPLMNavInstance.h"
#include "VORIPLMNavOccurrence.h"
#include "VORIPLMNavReference.h"
#include "VORIPLOInfo.h"
#include "VORIPlxFilterKey.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORIPlxFilterLinkSetInfo.h"
#include "VORIPlxVisuFilterableInUIContext.h"
#include "VORIPrdObject.h"
#include "VORISpecObject.h"
#include "VORMelFilterToolbox.h"
#include "VOROmbVOServices.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPathElement.h"
#include "VORPlxFilterSupport.h"
#include "VORSysLog.h"
#include "VORTrace.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORMelASMLinkFilterable, Implementation, VORIPlxVisuFilterable)
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORASMLinkPLMEventListener, Implementation, VORIPLMModelerEventListener)

VOR_REGISTER_BOA(0001, VORIPlxVisuFilterable, VORMelASMLinkFilterable)
VOR_REGISTER_TIE(0002, VORIPlxFilterLinkInfo, VORMelASMLinkFilterable)
VOR_REGISTER_TIE(0003, VORIPlxVisuFilterableInUIContext, VORMelASMLinkFilterable)
VOR_REGISTER_TIE(0004, VORIPlxFilterKey, VORMelASMLinkFilterable)
VOR_REGISTER_TIE(0005, VORIPlxFilterLinkSetInfo, VORMelASMLinkFilterable)
VOR_REGISTER_BOA(0006, VORIPLMModelerEventListener, VORASMLinkPLMEventListener)

namespace {
const bool s_nftaffsLM = VORGetEnv("NFTAFFS_LM") != nullptr;
VORTrace s_trace("Plx_FILTER", "", 0, "STDERR", 1024);
VORTrace* const s_pTrace = &s_trace;
}  // namespace

// Declares a local named tra, so it can stand once per scope and lives until that scope ends. It
// uses this and works only inside member functions.
#define ASMLINK_TRACE(Name)                                                                                 \
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VORMelASMLinkFilterable::" Name,           \
                                  " %s @=" VOR_PTR_FMT "\n", VOR_TRACE_ALIAS(s_pTrace, this), VOR_PTR(GetImpl()))
#define LISTENER_TRACE(Name)                                                                                \
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VORASMLinkPLMEventListener::" Name,        \
                                  " %s @=" VOR_PTR_FMT "\n", VOR_TRACE_ALIAS(s_pTrace, this), VOR_PTR(this))

// ---- VORMelASMLinkFilterable ------------------------------------------------------------------------------------

VORMelASMLinkFilterable::VORMelASMLinkFilterable() {
  (void)s_nftaffsLM;
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VORMelASMLinkFilterable::VORMelASMLinkFilterable",
                                  " @=" VOR_PTR_FMT "\n", VOR_PTR(this));
}

VORMelASMLinkFilterable::~VORMelASMLinkFilterable() {
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VORMelASMLinkFilterable::~VORMelASMLinkFilterable",
                                  " @=" VOR_PTR_FMT "\n", VOR_PTR(this));
  // Unregister also clears the listening flag, so if someone still holds the listener after this
  // Release, its ProcessEvent returns before it reaches the filterable.
  if (_eventListener) {
    _eventListener->Unregister();
    _eventListener->Release();
    _eventListener = nullptr;
  }
  _link = nullptr;
  _keyObject = nullptr;
}

// Null here means deactivated by ChangeComponentState. It says nothing about whether _link is set.
int VORMelASMLinkFilterable::IsNull() const { return _deactivated; }

// The state the component comes from is ignored. _deactivated makes the status change go out once
// per transition: going from Active to another state and on to a third sends NotFilterable a
// single time.
HRESULT VORMelASMLinkFilterable::ChangeComponentState(ComponentState, ComponentState iToState,
                                                      const VORSysChangeComponentStateContext*) {
  ASMLINK_TRACE("ChangeComponentState");
  if (iToState != Active) {
    AskForStoppingListening();
    if (!_deactivated) {
      // Set before the status goes out, so that EvaluateFilterability already gives the new answer
      // if it is asked during the notice. The same order holds for reactivation below.
      _deactivated = 1;
      SetFilterableStatus(NotFilterable, 1);
    }
  } else {
    AskForStartingListening();
    if (_deactivated) {
      _deactivated = 0;
      SetFilterableStatus(Filterable, 1);
    }
  }
  return S_OK;
}

// The key is found once and then kept, even if the link later stops resolving. Failed attempts are
// not remembered, so the next call tries again.
VORBaseUnknown* VORMelASMLinkFilterable::GetKeyObject() {
  if (_keyObject) return _keyObject;
  if (!_link) return nullptr;
  PLMIOmbVirtualObjectDescriptor_var descriptor(_link);
  if (!descriptor) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORBaseUnknown* key = nullptr;
  // A descriptor that passes its check gives the object it leads to as key. Otherwise this
  // filterable serves as its own key, so links that cannot be checked still have one.
  if (SUCCEEDED(descriptor->CheckDescriptor())) {
    VORILinkableObject_var linkable(VOROmbVOServices::GetLinkableFromVOD(descriptor, true));
    if (!linkable) {
      VOR_ASSERT_NULL_HANDLER();
      return nullptr;
    }
    key = linkable->GetImpl(0);
  } else {
    key = GetImpl(0);
  }
  if (!key) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  _keyObject = key;
  return _keyObject;
}

VORBaseUnknown_var VORMelASMLinkFilterable::GetLinkInfo() {
  ASMLINK_TRACE("GetLinkInfo");
  if (!_link) VOR_ASSERT_NULL_HANDLER();
  return _link;
}

// The link can be set once: a second call is refused and leaves the first in place. After a failed
// conversion _link is still null, so another call may follow.
HRESULT VORMelASMLinkFilterable::SetLinkInfo(VORBaseUnknown* iLink) {
  ASMLINK_TRACE("SetLinkInfo");
  if (!iLink) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (_link) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Whatever comes in, _link ends up as a virtual object descriptor, the form the other methods
  // query. A descriptor is stored as given, while a PLO information or a virtual object is
  // translated into a new one.
  if (PLMIOmbVirtualObjectDescriptor_var(iLink))
    _link = iLink;
  else if (!VORIPLOInfo_var(iLink))
    _link = BuildVODFromVirtualObject(iLink);
  else
    _link = BuildVODFromPLOInfo(iLink);
  if (!_link) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Both contexts are ignored: with a link set, the answer follows the activation state alone.
// Whether the link still resolves is tested by the listener, not here.
VORPlxFilterableStatus VORMelASMLinkFilterable::EvaluateFilterability(VORBaseUnknown*, VORBaseUnknown*) {
  ASMLINK_TRACE("EvaluateFilterability");
  if (!_link) {
    VOR_ASSERT_NULL_HANDLER();
    return Undefined;
  }
  if (s_pTrace->IsActive()) {
    VORMelTraAutoInOutAndIndent inner(g_VORMelTraceIndent, s_pTrace, "VORMelASMLinkFilterable::EvaluateFilterability",
                                      " ASMLink->PLO @=" VOR_PTR_FMT "\n", VOR_PTR(_link->GetImpl()));
  }
  return IsNull() ? NotFilterable : Filterable;
}

void VORMelASMLinkFilterable::StartFilterableStatusChangeListening() {
  ASMLINK_TRACE("StartFilterableStatusChangeListening");
  if (!_link) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  // Created at the first start and kept. Its constructor registers it for events, so later starts
  // and stops only switch a flag.
  if (!_eventListener) _eventListener = new (std::nothrow) VORASMLinkPLMEventListener(this);
  if (!_eventListener) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  _eventListener->StartListening();
}

void VORMelASMLinkFilterable::StopFilterableStatusChangeListening() {
  ASMLINK_TRACE("StopFilterableStatusChangeListening");
  if (_eventListener) _eventListener->StopListening();
}

// S_OK when the root reference of the link is in the UI path, itself or through an occurrence of
// it, S_FALSE when it is not, E_UNEXPECTED when the link or the path cannot be read.
HRESULT VORMelASMLinkFilterable::IsUsableInUIContext(VORPathElement* iUIPath) {
  ASMLINK_TRACE("IsUsableInUIContext");
  if (!_link) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!iUIPath) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  PLMIOmbVirtualObjectDescriptor_var descriptor(_link);
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var root;
  if (FAILED(descriptor->GetRootComponent(root))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORIPLMNavReference_var reference(root);
  if (!reference) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (iUIPath->FindElement(reference)) return S_OK;
  // The search above looks for the reference itself. A path made of occurrences needs this walk
  // towards the root, which compares the reference behind each occurrence and passes over other
  // elements.
  iUIPath->InitToLeafElement();
  while (VORBaseUnknown* element = iUIPath->NextFatherElement()) {
    VORIPLMNavOccurrence_var occurrence(element);
    if (!occurrence) continue;
    VORBaseUnknown_var occurrenceReference;
    if (FAILED(occurrence->GetReference(occurrenceReference))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    if (!occurrenceReference) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    if (occurrenceReference->IsEqual(reference)) return S_OK;
  }
  return S_FALSE;
}

VORBaseUnknown_var VORMelASMLinkFilterable::CreatePLOInfo() {
  VORIPLOInfoFactory* factory = nullptr;
  VORInstantiateComponent("VORPrdLOFactory", VORIPLOInfoFactory::ClassId(), reinterpret_cast<void**>(&factory));
  if (!factory) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var info;
  HRESULT rc = factory->CreateInfo(info);
  // Released before the result is tested, so that the failure exit does not leak the factory.
  factory->Release();
  if (FAILED(rc)) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  if (!info) VOR_ASSERT_NULL_HANDLER();
  return info;
}

// Needs a readable component path and a target that is a PLM component. When a step fails the
// result is null and the half-filled descriptor is dropped.
VORBaseUnknown_var VORMelASMLinkFilterable::BuildVODFromVirtualObject(VORBaseUnknown* iObject) {
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORIOmbVirtualObject_var virtualObject(iObject);
  if (!virtualObject) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  PLMIOmbVirtualObjectDescriptor_var descriptor = VORMelFilterToolbox::CreateEmptyVOD();
  if (!descriptor) return nullptr;
  VORListValVORBaseUnknown_var components;
  if (FAILED(virtualObject->GetPLMComponents(components))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  // With no components the descriptor keeps the path it was created with.
  if (components.Size()) descriptor->SetComponentPath(components);
  components.RemoveAll();
  VORBaseUnknown_var target;
  if (FAILED(virtualObject->GetTarget(target))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORIPLMComponent_var component(target);
  if (!component) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  if (FAILED(descriptor->SetRepComponent(component))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  return VORBaseUnknown_var(descriptor._raw());
}

// Fills the descriptor from the product objects, the root reference and the target. A target that
// is no PLM component is simply left out here, whereas BuildVODFromVirtualObject gives up on it.
VORBaseUnknown_var VORMelASMLinkFilterable::BuildVODFromPLOInfo(VORBaseUnknown* iObject) {
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORIPLOInfo_var info(iObject);
  if (!info) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORListValVORIPrdObject_var products;
  VORBaseUnknown_var target;
  if (FAILED(info->GetProductObjects(products)) || FAILED(info->GetTarget(target))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  PLMIOmbVirtualObjectDescriptor_var descriptor = VORMelFilterToolbox::CreateEmptyVOD();
  if (!descriptor) return nullptr;
  VOROmxBaseVector vector;
  // Product objects that are no PLM components are skipped without an assertion, so the vector can
  // be shorter than the list.
  for (int i = 1; i <= products.Size(); ++i)
    if (VORIPLMComponent_var component = products[i]) vector.Append(VORBaseUnknown_var(component._raw()));
  if (vector.Size()) descriptor->SetComponentVector(vector);
  // The product objects are instances only: without the reference they start under, the descriptor never resolves.
  VORBaseUnknown_var root;
  if (SUCCEEDED(info->GetRootReference(root)) && root) descriptor->SetRootComponent(root);
  // An information without product objects names its root reference as target; that is the root, no representation.
  if (VORIPLMComponent_var component = target)
    if (!(root && root->IsEqual(component)) && FAILED(descriptor->SetRepComponent(component))) {
      VOR_ASSERT_BOOL();
      return nullptr;
    }
  return VORBaseUnknown_var(descriptor._raw());
}

// Resolves in stages, each of which can end in false: the descriptor passes its check, its root
// gives an occurrence, its path consists of instances, and an information built from those
// instances validates.
bool VORMelASMLinkFilterable::IsLinkResolvable(VORBaseUnknown* iLink) {
  PLMIOmbVirtualObjectDescriptor_var held(iLink);
  if (!held) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  if (FAILED(held->CheckDescriptor())) return false;
  // The test clears the representation component: it runs on a copy, the object keeps its link as it is.
  VORBaseUnknown_var copy;
  held->Duplicate(copy);
  PLMIOmbVirtualObjectDescriptor_var descriptor(copy);
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  VORBaseUnknown_var root;
  descriptor->GetRootComponent(root);
  VORIPLMComponent_var rootComponent(root);
  if (!rootComponent) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  VORBaseUnknown_var occurrence;
  // The root may already be an occurrence. From a reference, the wrapper has to supply the root
  // occurrence. The occurrence is needed only as proof that the root can be opened and is not used
  // further down.
  if (VORIPLMNavOccurrence_var(rootComponent)) {
    occurrence = rootComponent;
  } else {
    VORIPLMNavReference_var reference(rootComponent);
    if (!reference) {
      VOR_ASSERT_NULL_HANDLER();
      return false;
    }
    VORPLMOccurrenceWrapper wrapper(reference);
    if (wrapper.IsValid()) wrapper.GetRootOccurrence(occurrence);
  }
  if (!occurrence) return false;
  VORListValVORBaseUnknown_var path;
  if (FAILED(descriptor->GetComponentPath(path))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  VORListValVORIPrdObject_var products;
  // One path element that is no instance makes the whole link unresolvable. A path I1, I2 gives
  // the products I1, I2 in the same order.
  for (int i = 1; i <= path.Size(); ++i) {
    if (!VORIPLMNavInstance_var(path[i])) {
      VOR_ASSERT_NULL_HANDLER();
      return false;
    }
    products.Append(VORBaseUnknown_var(VORIPrdObject_var(path[i])._raw()));
  }
  if (FAILED(descriptor->SetRepComponent(nullptr))) VOR_ASSERT_BOOL();
  VORIPLOInfo_var info(CreatePLOInfo());
  if (!info) return false;
  if (products.Size()) info->SetProductObjects(products);
  // The verdict is that of the product objects alone: neither the root nor the target is handed to
  // this information.
  return SUCCEEDED(info->Validate());
}

// ---- VORASMLinkPLMEventListener ---------------------------------------------------------------------------------

VORASMLinkPLMEventListener::VORASMLinkPLMEventListener(VORMelASMLinkFilterable* iFilterable)
    : _filterable(iFilterable) {
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace,
                                  "VORASMLinkPLMEventListener::VORASMLinkPLMEventListener", " @=" VOR_PTR_FMT "\n",
                                  VOR_PTR(this));
  if (!_filterable) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  // Only deletions are of interest, first of instances and then, through the added type, of
  // references. The filter is set before registering, so that it is in place when the first event
  // can arrive.
  VORPLMModelerEventFilter filter(nullptr, VORPLMEntityInstance, VORPLMActionDelete);
  filter.AddEntityType(VORPLMEntityReference);
  SetCommitMode(0);
  SetEventFilter(filter);
  VORIPLMModelerEventRegister_var eventRegister = VORPLMModelerEventProvider::GetEventRegister();
  if (!eventRegister) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  if (FAILED(eventRegister->RegisterListener(nullptr, this))) VOR_ASSERT_BOOL();
}

VORASMLinkPLMEventListener::~VORASMLinkPLMEventListener() {
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace,
                                  "VORASMLinkPLMEventListener::~VORASMLinkPLMEventListener", " @=" VOR_PTR_FMT "\n",
                                  VOR_PTR(this));
  _filterable = nullptr;
}

void VORASMLinkPLMEventListener::StartListening() {
  LISTENER_TRACE("StartListening");
  // Only the flag changes. The registration made in the constructor stays, and events that arrive
  // while the flag is off are ignored in ProcessEvent.
  _listening = 1;
}

void VORASMLinkPLMEventListener::StopListening() {
  LISTENER_TRACE("StopListening");
  _listening = 0;
}

// The event is not examined: while listening, each one delivered leads to a full test of the link.
// The result is S_OK in every case, including a lost link.
HRESULT VORASMLinkPLMEventListener::ProcessEvent(const VORPLMModelerEvent&) {
  LISTENER_TRACE("ProcessEvent");
  if (!_listening) return S_OK;
  if (!_filterable) {
    VOR_ASSERT_NULL_POINTER();
    return S_OK;
  }
  // The notice may make the filter drop the object, whose destruction releases this listener.
  VORBaseUnknown_var keepSelf(this);
  VORBaseUnknown_var keepFilterable(_filterable);
  VORBaseUnknown_var link = _filterable->GetLinkInfo();
  // A link that is gone altogether is treated like one that no longer resolves.
  if (!link || !_filterable->IsLinkResolvable(link)) {
    _filterable->SetFilterableStatus(NotFilterable, 1);
    // If the notice has already destroyed the filterable's hold on this listener, its destructor
    // has called Unregister and this second call does nothing.
    Unregister();
  }
  return S_OK;
}

// Called from the filterable's destructor and from ProcessEvent, possibly one inside the other.
// The flag is set first, so the work is done once, and nothing here registers the listener again.
void VORASMLinkPLMEventListener::Unregister() {
  if (_unregistered) return;
  _unregistered = 1;
  StopListening();
  VORIPLMModelerEventRegister_var eventRegister = VORPLMModelerEventProvider::GetEventRegister();
  if (!eventRegister) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  // Takes the same pair of arguments as RegisterListener in the constructor, so that the two calls
  // match.
  eventRegister->UnregisterListener(nullptr, this);
}
