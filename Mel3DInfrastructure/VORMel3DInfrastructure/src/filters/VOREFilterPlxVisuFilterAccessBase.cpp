/*
 * Keeps a record for each object a filter handles, holding its flags, colour, transparency and
 * matrix, and tells listeners when these change. The records live in two list attributes of the
 * feature; a table built on first need maps an object to its record, so single reads and writes
 * need not walk the lists. A write checks that the object is filterable, finds or creates its
 * record, stores the value and then sends notices. A requested removal sends its notice first,
 * then stops listening to the object, clears its table entry and deletes the record. Batch calls
 * turn occurrences into assembly links and then use these same single-object paths.
 */
#include "VOREFilterPlxVisuFilterAccessBase.h"

#include <cstring>

#include "VORGetEnv.h"
#include "VORIAlias.h"
#include "VORIContainer.h"
#include "VORIPLMComponent.h"
#include "VORIPLMNavInstance.h"
#include "VORIPLMNavOccurrence.h"
#include "VORIPLMNavReference.h"
#include "VORIPLMNavRepInstance.h"
#include "VORIPLMNavRepReference.h"
#include "VORIPlxFilterHint.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORIPlxFilterStrategy.h"
#include "VORIPlxFilterableAccess.h"
#include "VORIPlxVisuFilterAccess2.h"
#include "VORIPlxVisuFilterAccessListener.h"
#include "VORIPlxVisuFilterAccessPriv.h"
#include "VORIPlxVisuFilterable.h"
#include "VORIPlxVisuFilterableListener.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VORIUnknownList.h"
#include "VORMelFilterToolbox.h"
#include "VORMelPLMComponentsToolbox.h"
#include "VORMelProtectedServices.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORPlxFilterIterator.h"
#include "VORPlxFilterSupport.h"
#include "VORPlxFilteredObjectTable.h"
#include "VORSysLog.h"
#include "VORTrace.h"
#include "__VORGetListVisitor.h"

// One implementation answers four interfaces. The listener tie is what lets this object hand
// itself to the objects in AddFilterableListening and RemoveFilterableListening: without it the
// conversion there gives null and no status change would reach OnFilterableStatusChange.
VOR_IMPLEMENT_CLASS(VOREFilterPlxVisuFilterAccessBase, DataExtension, VOREventSubscriber, "FilterPlx")
VOR_REGISTER_TIE(0040, VORIPlxVisuFilterAccess, VOREFilterPlxVisuFilterAccessBase)
VOR_REGISTER_TIE(0041, VORIPlxVisuFilterAccess2, VOREFilterPlxVisuFilterAccessBase)
VOR_REGISTER_TIE(0042, VORIPlxVisuFilterAccessPriv, VOREFilterPlxVisuFilterAccessBase)
VOR_REGISTER_TIE(0043, VORIPlxVisuFilterableListener, VOREFilterPlxVisuFilterAccessBase)

namespace {
// The copy of the flag this source keeps from load; read by nobody here.
const bool s_nftaffsLM = VORGetEnv("NFTAFFS_LM") != nullptr;
VORTrace s_trace("Plx_FILTER", "Visualization filters of layout views: records, listeners, info and iterators", 0,
                 "STDERR", 1024);
VORTrace* const s_pTrace = &s_trace;
// While set, occurrences that cannot be resolved are skipped silently (batch updates).
unsigned char s_occurrenceWalk = 0;

// The two attributes that own the records. Positions in them start at 1, and InitHT reads both
// into the one table, so a lookup by object does not tell which list its record is in.
const char* const kObjectList = "ObjectFilterList";
const char* const kSortedList = "SortedObjectFilterList";

// Tells _Send which listener method to call. The refresh kind has no case of its own there: it
// takes the default branch, so a new kind needs its own case or it will go out as a refresh.
enum NoticeKind { NoticeSetInfo = 16, NoticeAdd = 17, NoticeRemove = 18, NoticeRefresh = 19 };

// Gets the attribute access and the key together, since the callers need both for a list or value
// call. False means that the feature is null or lacks the interface, the name is null, or the
// attribute does not exist; the outputs are then not to be used.
bool KeyOf(VORBaseUnknown* iFeature, const char* iName, VORISpecAttrAccess_var& oAccess, VORISpecAttrKey_var& oKey) {
  oAccess = iFeature;
  if (!oAccess || !iName) return false;
  oKey.Attach(oAccess->GetAttrKey(iName));
  return static_cast<bool>(oKey);
}

// Unwraps a handle to the implementation pointer and lets null through as null, so that
// IsObjectFilterable can pass on a context that is not there.
VORBaseUnknown* ImplOf(const VORBaseUnknown_var& iObject) { return iObject ? iObject->GetImpl(0) : nullptr; }
}  // namespace

// Declares a local named tra, which later trace lines of the same method use for their indent. It
// calls GetImpl(), so it works in member functions of this class, and once per scope.
#define FILTER_TRACE(Name)                                                                                       \
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VOREFilterPlxVisuFilterAccessBase::" Name,       \
                                  "name=%s @=" VOR_PTR_FMT "\n", VOR_TRACE_ALIAS(s_pTrace, GetImpl()), VOR_PTR(GetImpl()))

VOREFilterPlxVisuFilterAccessBase::VOREFilterPlxVisuFilterAccessBase() { (void)s_nftaffsLM; }

// After OnOwnDelete has run, the callback is 0 and the table and context are null, so the steps
// below that deal with them do nothing a second time. A filter destroyed without that event is
// cleaned up here.
VOREFilterPlxVisuFilterAccessBase::~VOREFilterPlxVisuFilterAccessBase() {
  if (_ownDeleteCallback) RemoveCallback(this, GetImpl(), _ownDeleteCallback);
  _ownDeleteCallback = 0;
  RemoveHT();
  _ReleaseApplicationContext(false);
  _listeners.RemoveAll();
}

// ---- Application context and contexts ------------------------------------------------------------------------------

void VOREFilterPlxVisuFilterAccessBase::EnsureApplicationContext() {
  // Returns at once when a context exists, when one is being made, or when an earlier attempt
  // failed. Callers must therefore still test _appliContext if they depend on it.
  if (_contextGuard || _appliContext) return;
  // Set before the factory runs, because making or initialising the context may call back into
  // this object; such a nested call then returns at the line above instead of making a second
  // context.
  _contextGuard = 1;
  VORISpecObject_var feature(this);
  VORIContainer_var container;
  if (feature) container.Attach(feature->GetFeatContainer());
  VORIPlxFilterAppliContextFactory_var factory(container);
  VORBaseUnknown_var made;
  if (factory) factory->CreateFilterAppliContext(GetImpl(), made);
  VORIPlxFilterAppliContext_var context(made);
  if (!context) {
    // The guard stays set: a context that cannot be made is not asked for again.
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  // Init runs before the context is stored in the member, so a nested call never finds a
  // half-initialised context there; it finds null.
  context->Init();
  _appliContext = context;
  _contextGuard = 0;
}

// Drops the context, and with it the cached capture state. The next method that calls
// EnsureApplicationContext makes a new one.
void VOREFilterPlxVisuFilterAccessBase::_ReleaseApplicationContext(bool iReset) {
  if (!_appliContext) return;
  VORIPlxFilterAppliContext_var released = _appliContext;
  // The member is cleared before Terminate is called, and the local handle keeps the context alive
  // until then. A nested release during Terminate finds null and returns, so the context is not
  // terminated twice.
  _appliContext = nullptr;
  // -1 means not known: the next IsCaptureFree reads the attribute again. This also discards a
  // value put in by SetCaptureFree.
  _captureFlag = -1;
  (void)iReset;
  released->Terminate();
}

// Resets the context and then lets it go, creating one first if there is none. On a failed Reset
// the context is kept, since the release comes after the check.
HRESULT VOREFilterPlxVisuFilterAccessBase::ResetApplicationContext() {
  FILTER_TRACE("ResetApplicationContext");
  EnsureApplicationContext();
  if (!_appliContext) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(_appliContext->Reset())) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _ReleaseApplicationContext(true);
  return S_OK;
}

// The strategy is an interface of the container that holds the feature, not of the filter itself,
// so a feature without a container has no strategy and the call answers E_FAIL with a null output.
HRESULT VOREFilterPlxVisuFilterAccessBase::GetFilterStrategy(VORBaseUnknown_var& oStrategy) {
  FILTER_TRACE("GetFilterStrategy");
  oStrategy = nullptr;
  VORISpecObject_var feature(this);
  VORIContainer_var container;
  if (feature) container.Attach(feature->GetFeatContainer());
  VORIPlxFilterStrategy_var strategy(container);
  if (!strategy) {
    VOR_ASSERT_NULL_HANDLER();
    return E_FAIL;
  }
  oStrategy = VORBaseUnknown_var(strategy._raw());
  return S_OK;
}

// Hands out the 2D and 3D contexts supplied by the strategy. The strategy is asked on the first
// call and later calls use the stored pair, which matters because each filterability test comes
// through here.
HRESULT VOREFilterPlxVisuFilterAccessBase::GetContext(VORBaseUnknown_var& o2DContext, VORBaseUnknown_var& o3DContext) {
  if (!_contextsFetched) {
    _contextsFetched = 1;
    VORBaseUnknown_var found;
    GetFilterStrategy(found);
    VORIPlxFilterStrategy_var strategy(found);
    if (!strategy) return E_UNEXPECTED;
    VORBaseUnknown_var context2D, context3D;
    if (FAILED(strategy->GetContext(context2D, context3D))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    _2DContext = context2D;
    _3DContext = context3D;
  }
  o2DContext = _2DContext.Get();
  o3DContext = _3DContext.Get();
  return S_OK;
}

// Passes on the object's own answer, which is more than yes or no: GetObject reads S_OK as
// filterable, S_FALSE as not filterable and VOR_S_FILTERABLE_INVALID as invalid. Code that needs a
// filterable object must compare with S_OK; a FAILED test lets S_FALSE through.
HRESULT VOREFilterPlxVisuFilterAccessBase::IsObjectFilterable(VORBaseUnknown* iObject) {
  VORIPlxVisuFilterable_var filterable(iObject);
  if (!filterable) return E_FAIL;
  VORBaseUnknown_var context2D, context3D;
  if (FAILED(GetContext(context2D, context3D))) {
    VOR_ASSERT_MESSAGE("GetContext FAILED");
    return E_FAIL;
  }
  return filterable->IsFilterable(ImplOf(context2D), ImplOf(context3D));
}

// ---- Object table ------------------------------------------------------------------------------------------------

void VOREFilterPlxVisuFilterAccessBase::InitHT() {
  FILTER_TRACE("InitHT");
  // The table is built from nothing, so an existing one has to go through RemoveHT first, as
  // UpdateHT does. Overwriting the pointer here would leak the old table.
  if (_table) {
    VOR_ASSERT_BOOL();
    return;
  }
  _table = new VORPlxFilteredObjectTable();
  for (const char* list : {kObjectList, kSortedList}) {
    VORISpecAttrAccess_var access;
    VORISpecAttrKey_var key;
    if (!KeyOf(this, list, access, key)) {
      VOR_ASSERT_BOOL();
      return;
    }
    int size = access->GetListSize(key);
    // List positions run from 1 to size inclusive: a list of 3 is read at 1, 2 and 3.
    for (int i = 1; i <= size; ++i) {
      VORBaseUnknown_var feature;
      access->GetSpecObject(key, feature, i);
      VORIPlxFilterableAccess_var record(feature);
      if (!record) {
        // A foreign or broken entry is passed over: the other records still belong in the table.
        VOR_ASSERT_NULL_HANDLER();
        continue;
      }
      VORBaseUnknown_var object;
      int status = 0, kind = 3;
      // The object is the key and its record the value. A record whose object does not resolve
      // with S_OK is left out of the table but stays in its list.
      if (record->GetFilteredObject(object, status, kind) == S_OK && object) _table->Put(object, record);
    }
  }
}

// Can be called with no table, as deleting null does nothing. The pointer is cleared because null
// is the signal for UpdateHT and _SetSpecForExternalInHT to build the table again.
void VOREFilterPlxVisuFilterAccessBase::RemoveHT() {
  delete _table;
  _table = nullptr;
}

// Finds the record of an object, building the table when there is none, and returns null when the
// object has no living record. The pointer is borrowed: a caller that goes on to delete the record
// or send notices should hold it in a handle, as _RemoveInternalObject and localSetFilterInfo do.
VORBaseUnknown* VOREFilterPlxVisuFilterAccessBase::UpdateHT(VORBaseUnknown* iObject) {
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  if (!_table) InitHT();
  VORBaseUnknown* record = _table ? _table->Get(iObject) : nullptr;
  // Just assembly links get this second try. Each miss for a link reads both lists again, so
  // looking up many links that have no record costs a full rebuild per link.
  if (!record && VORIPlxFilterLinkInfo_var(iObject)) {
    // An assembly link's key may have changed since the table was built.
    RemoveHT();
    InitHT();
    record = _table ? _table->Get(iObject) : nullptr;
  }
  // A record deleted behind the table's back is no record any more.
  if (record && record->IsNull()) record = nullptr;
  return record;
}

// Keeps the table in step with the lists. It must follow each creation of a record and come before
// each deletion, where callers pass a null record to clear the entry; otherwise UpdateHT would
// work from an outdated entry.
void VOREFilterPlxVisuFilterAccessBase::_SetSpecForExternalInHT(VORBaseUnknown* iObject, VORBaseUnknown* iRecord) {
  if (!_table) InitHT();
  if (!_table || !_table->Put(iObject, iRecord)) VOR_ASSERT_MESSAGE("_SetSpecForExternalInHT FAILED");
}

// ---- Listening to the objects -------------------------------------------------------------------------------------

void VOREFilterPlxVisuFilterAccessBase::_WatchOwnDeletion() {
  // One callback per filter is enough, however many objects it listens to. It is registered on the
  // first AddFilterableListening, so a filter that never listened has none to remove.
  if (_ownDeleteCallback) return;
  VORISpecEvents_var events(this);
  if (!events) return;
  _ownDeleteCallback = AddCallback(this, GetImpl(), events->GetDeleteEventName(),
                                   VOR_CALLBACK(&VOREFilterPlxVisuFilterAccessBase::OnOwnDelete), nullptr);
}

void VOREFilterPlxVisuFilterAccessBase::OnOwnDelete(VORBaseUnknown*, const char*, void*, void*, int) {
  // The filter may lose its last reference while it lets its objects go.
  VORBaseUnknown_var keep(GetImpl());
  if (_ownDeleteCallback) RemoveCallback(this, GetImpl(), _ownDeleteCallback);
  _ownDeleteCallback = 0;
  // Each object in the table may hold this filter as a listener. They are told to drop it now,
  // while the table can still name them; after RemoveHT there is no quick way back to the objects.
  if (_table) {
    // The loop runs over a local list of the objects, so it does not depend on the table while
    // RemoveListener calls out to other code.
    VORListValVORBaseUnknown_var objects = _table->Objects();
    VORIPlxVisuFilterableListener_var self(this);
    for (int i = 1; i <= objects.Size(); ++i)
      if (VORIPlxVisuFilterable_var filterable = objects[i]) filterable->RemoveListener(self);
  }
  RemoveHT();
  _ReleaseApplicationContext(false);
}

// Registers this filter with the object for status changes. A null, non-filterable-type or deleted
// object is refused with E_UNEXPECTED, and FireAddObject and FireAddSortedObject go on with their
// notice whatever the result.
HRESULT VOREFilterPlxVisuFilterAccessBase::AddFilterableListening(VORBaseUnknown* iObject) {
  FILTER_TRACE("AddFilterableListening");
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIPlxVisuFilterable_var filterable(iObject);
  if (!filterable) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // An object can still answer the interface after its feature has been deleted, so this is tested
  // on its own before a listener is attached.
  if (filterable->GetImpl()->IsNull()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // A FAILED test on purpose of range: S_FALSE passes, so an object that is not filterable at the
  // moment can still be listened to and report when its status changes.
  if (FAILED(IsObjectFilterable(iObject))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORIPlxVisuFilterableListener_var self(this);
  if (!self) {
    VOR_ASSERT_MESSAGE("not a VORIPlxVisuFilterableListener");
    return E_FAIL;
  }
  // The deletion callback is in place before the object learns of this listener, so that from the
  // first registration on there is a path in OnOwnDelete that takes it back.
  _WatchOwnDeletion();
  filterable->AddListener(self);
  return S_OK;
}

// Undoes AddFilterableListening. Where either side lacks its interface there can be no
// registration to undo, so the answer is S_OK; only a null object is an error.
HRESULT VOREFilterPlxVisuFilterAccessBase::RemoveFilterableListening(VORBaseUnknown* iObject) {
  FILTER_TRACE("RemoveFilterableListening");
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (s_pTrace->IsActive())
    s_pTrace->TraPrint("%siFilterable %s [" VOR_PTR_FMT "]\n", tra.Indent(), __VORMelAliasName(iObject),
                       VOR_PTR(iObject->GetImpl()));
  VORIPlxVisuFilterableListener_var self(this);
  if (!self) {
    VOR_ASSERT_MESSAGE("this is not a VORIPlxVisuFilterableListener");
    return S_OK;
  }
  VORIPlxVisuFilterable_var filterable(iObject);
  if (!filterable) {
    VOR_ASSERT_MESSAGE("Object not filterable");
    return S_OK;
  }
  filterable->RemoveListener(self);
  return S_OK;
}

void VOREFilterPlxVisuFilterAccessBase::OnFilterableStatusChange(VORBaseUnknown* iSender,
                                                                 VORPlxFilterableStatus iOldStatus,
                                                                 VORPlxFilterableStatus iNewStatus) {
  FILTER_TRACE("OnFilterableStatusChange");
  // The implementation pointer is used for the null test and the trace, while the calls below
  // receive iSender itself; they take GetImpl() again where they need it.
  VORBaseUnknown* sender = iSender ? iSender->GetImpl() : nullptr;
  if (!sender) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  if (s_pTrace->IsActive())
    s_pTrace->TraPrint("%siSender %s [" VOR_PTR_FMT "] \n", tra.Indent(), __VORMelAliasName(sender), VOR_PTR(sender));
  if (iOldStatus == iNewStatus) VOR_ASSERT_MESSAGE("status not changed");
  if (iNewStatus == Undefined) VOR_ASSERT_MESSAGE("Filterable status cannot be change into Undefined ");
  // The object may lose its last reference when its record goes.
  VORBaseUnknown_var keep(iSender);
  // The object is usable again. FireAddObject sends the add notice and also registers for
  // listening; no record is created here, so any record kept through an invalid phase is used as
  // it stands.
  if (iNewStatus == Filterable) {
    FireAddObject(iSender);
  } else if (iNewStatus == NotFilterable) {
    // Listeners are told before the record is deleted, so during OnRemoveObject they can still
    // read the object's settings from this filter. Swapping the two calls would leave them with no
    // record to read.
    FireRemoveObject(iSender);
    _RemoveInternalObject(iSender);
  } else if (iNewStatus == Invalid) {
    // An invalid object disappears for the listeners but keeps its record, unlike the case above.
    // If its status later returns to Filterable, its flags, colour and matrix are still there.
    FireRemoveObject(iSender);
  }
}

// Deletes the object's record without any notice; callers that want listeners to know call
// FireRemoveObject first. An object without a record gives S_OK, so removing the same object twice
// does no harm.
HRESULT VOREFilterPlxVisuFilterAccessBase::_RemoveInternalObject(VORBaseUnknown* iObject) {
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!VORISpecAttrAccess_var(this)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var record(UpdateHT(iObject));
  if (record) {
    // The order matters: first the object stops calling this filter, then the table forgets the
    // record, and last the record is deleted. Deleting first would leave an entry in the table
    // that points to a dead record while the deletion runs.
    RemoveFilterableListening(iObject);
    _SetSpecForExternalInHT(iObject, nullptr);
    VORMelProtectedServices::DeleteSpec(record);
    return S_OK;
  }
  // UpdateHT also gives null for a record that was deleted elsewhere but is still in the table.
  // Clearing the entry here gets rid of that leftover.
  _SetSpecForExternalInHT(iObject, nullptr);
  return S_OK;
}

// Calls the visitor once for each record whose object resolves, and removes the records of those
// it answers with S_FALSE. The result is S_OK, S_FALSE if at least one record was removed, or
// E_FAIL if a visit failed. With answers S_OK, S_FALSE, S_OK the second record goes and the result
// is S_FALSE.
HRESULT VOREFilterPlxVisuFilterAccessBase::_VisitAndCleanFilteredObjects(VORIVisitor* iVisitor, const char* iListName) {
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace,
                                  "VOREFilterPlxVisuFilterAccessBase::_VisitAndCleanFilteredObjects", "\n");
  if (!iVisitor) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  EnsureApplicationContext();
  // A local handle, so that EndVisit reaches the same context that BeginVisit opened even if a
  // visit makes this filter release or replace its member.
  VORIPlxFilterAppliContext_var context = _appliContext;
  if (!context) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The host's context brackets the visit; it is closed only when it was opened.
  const bool bracketed = context->BeginVisit() == S_OK;

  // The records are taken first: removing an object changes the list being walked.
  std::vector<VORBaseUnknown_var> records;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (KeyOf(this, iListName, access, key)) {
    const int size = access->GetListSize(key);
    for (int i = 1; i <= size; ++i)
      if (VORBaseUnknown_var record = GetRecordAt(i, iListName)) records.push_back(record);
  }

  HRESULT result = S_OK;
  for (const VORBaseUnknown_var& entry : records) {
    VORIPlxFilterableAccess_var record(entry);
    if (!record) continue;
    VORBaseUnknown_var object;
    int status = 0;
    int kind = 3;
    record->GetFilteredObject(object, status, kind);
    // A record whose object cannot be found is passed over and stays in the list: cleaning is for
    // objects the visitor has seen.
    if (!object) continue;
    // Holds the object through both the visit and the removal, since dropping the record and the
    // listener link may release the last other reference to it.
    VORBaseUnknown_var impl(object->GetImpl());
    const HRESULT visit = iVisitor->Visit(impl);
    if (FAILED(visit)) {
      // Replaces an earlier S_FALSE, so a failure is never hidden by a removal. The loop is left
      // with break and not with return, because EndVisit below must still run.
      result = E_FAIL;
      break;
    }
    if (visit == S_FALSE) {
      s_pTrace->TraPrint("%sremoved\n", tra.Indent());
      result = S_FALSE;
      _RemoveInternalObject(impl);
    }
  }
  if (bracketed) context->EndVisit();
  return result;
}

// ---- Record lists -------------------------------------------------------------------------------------------------

HRESULT VOREFilterPlxVisuFilterAccessBase::GetListSize(unsigned int& oCount, const char* iListName) {
  FILTER_TRACE("GetListSize");
  EnsureApplicationContext();
  // Cleared before the attribute is looked up, so the count is 0 and not a leftover value when the
  // call fails.
  oCount = 0;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, iListName, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oCount = static_cast<unsigned int>(access->GetListSize(key));
  return S_OK;
}

// Takes a position that starts at 1. Null comes back both when the attribute is missing and when
// that position holds no record, so callers treat the two alike.
VORBaseUnknown_var VOREFilterPlxVisuFilterAccessBase::GetRecordAt(int iIndex, const char* iListName) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, iListName, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var record;
  access->GetSpecObject(key, record, iIndex);
  return record;
}

// Gives the position, counted from 1, of the record in the sorted list. GetSortedFilterableIndex
// takes any result of 0 or less as not found; -1 is the answer here for a null record or a missing
// attribute.
int VOREFilterPlxVisuFilterAccessBase::GetSortedPosition(VORBaseUnknown* iRecord) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!iRecord || !KeyOf(this, kSortedList, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return -1;
  }
  return access->LocateSpecObject(key, iRecord);
}

HRESULT VOREFilterPlxVisuFilterAccessBase::GetObjectAt(VORBaseUnknown_var& oObject, unsigned int iIndex,
                                                       const char* iListName, int& oLinkStatus) {
  FILTER_TRACE("GetObjectAt");
  EnsureApplicationContext();
  oObject = nullptr;
  VORIPlxFilterableAccess_var record(GetRecordAt(static_cast<int>(iIndex), iListName));
  // S_FALSE means that there is no usable record at this position. oLinkStatus is not written in
  // that case, so the caller has to give it a start value, as GetObject does.
  if (!record) return S_FALSE;
  int kind = 3;
  return record->GetFilteredObject(oObject, oLinkStatus, kind);
}

// Returns a new list that the caller owns and must delete, as GetSortedFilterableList does. A
// missing attribute gives null and an empty attribute gives an empty list. The entries are
// records, not the objects they stand for.
VORListValVORBaseUnknown_var* VOREFilterPlxVisuFilterAccessBase::GetListByName(const char* iListName) {
  FILTER_TRACE("GetListByName");
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, iListName, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  auto* list = new VORListValVORBaseUnknown_var();
  access->ListSpecObjects(key, *list);
  return list;
}

VORListValVORBaseUnknown_var* VOREFilterPlxVisuFilterAccessBase::GetObjectFilterList() {
  return GetListByName(kObjectList);
}

VORListValVORBaseUnknown_var* VOREFilterPlxVisuFilterAccessBase::GetSortedObjectFilterList() {
  return GetListByName(kSortedList);
}

// ---- Listeners and notices ------------------------------------------------------------------------------------------

HRESULT VOREFilterPlxVisuFilterAccessBase::AddListener(VORBaseUnknown* iListener) {
  if (!iListener) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  FILTER_TRACE("AddListener");
  if (s_pTrace->IsActive())
    s_pTrace->TraPrint("%siListener  %s [" VOR_PTR_FMT "]\n", tra.Indent(), __VORMelAliasName(iListener),
                       VOR_PTR(iListener->GetImpl()));
  EnsureApplicationContext();
  // The list holds weak references, so being registered does not keep a listener alive; _Send
  // clears out the dead ones. The Locate test makes a second registration harmless: the listener
  // still hears each notice once.
  if (!_listeners.Locate(iListener)) _listeners.Append(VORBaseUnknown_WR(iListener));
  return S_OK;
}

HRESULT VOREFilterPlxVisuFilterAccessBase::RemoveListener(VORBaseUnknown* iListener) {
  if (!iListener) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  FILTER_TRACE("RemoveListener");
  _listeners.RemoveValue(iListener);
  return S_OK;
}

// A plain flag and not a counter: after two locks a single unlock opens dispatch again. Notices
// raised while it is set are dropped, not queued, so after a batch listeners need a refresh to
// catch up.
void VOREFilterPlxVisuFilterAccessBase::LockDispatchEvents() {
  FILTER_TRACE("LockDispatchEvents");
  _dispatchLock = 1;
}

void VOREFilterPlxVisuFilterAccessBase::UnlockDispatchEvents() {
  FILTER_TRACE("UnlockDispatchEvents");
  _dispatchLock = 0;
}

void VOREFilterPlxVisuFilterAccessBase::DispatchRefresh() {
  FILTER_TRACE("DispatchRefresh");
  // Sends one refresh even while dispatch is locked, then puts the previous state back. With the
  // lock at 1 it goes 1, 0, notice, 1. While the refresh runs the lock is open, so notices raised
  // by the listeners in reply go out as well.
  unsigned char lock = _dispatchLock;
  _dispatchLock = 0;
  FireRefresh();
  _dispatchLock = lock;
}

HRESULT VOREFilterPlxVisuFilterAccessBase::_Send(const char* iSender, int iKind, VORBaseUnknown* iObject,
                                                 int iFilterType, unsigned char iValue) {
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, iSender, "name=%s @=" VOR_PTR_FMT "\n",
                                  VOR_TRACE_ALIAS(s_pTrace, GetImpl()), VOR_PTR(GetImpl()));
  // Listeners receive the implementation object, whatever handle the caller passed. It stays null
  // for a refresh, which concerns no single object.
  VORBaseUnknown* object = iObject ? iObject->GetImpl() : nullptr;
  if (s_pTrace->IsActive() && object) {
    if (iKind == NoticeSetInfo)
      s_pTrace->TraPrint("%siObject %s [" VOR_PTR_FMT "] FilterType %d iValue %d\n", tra.Indent(),
                         __VORMelAliasName(object), VOR_PTR(object), iFilterType, iValue);
    else
      s_pTrace->TraPrint("%siObject %s [" VOR_PTR_FMT "]\n", tra.Indent(), __VORMelAliasName(object), VOR_PTR(object));
  }
  // Tested after the trace lines, so a notice held back by the lock still shows in the trace. The
  // caller gets S_OK and cannot tell it from a delivered notice.
  if (_dispatchLock) return S_OK;
  // The notice goes to the listeners registered when it starts: one removed meanwhile still hears it while it
  // lives, one added meanwhile hears from the next notice on.
  VORListValVORBaseUnknown_WR copy = _listeners;
  for (int i = 1; i <= copy.Size(); ++i) {
    // A strong handle for the length of the call, so that a listener which unregisters or lets go
    // of itself inside its handler is not destroyed before the handler returns.
    VORBaseUnknown_var live = copy[i].Get();
    // The dead entry is taken out of the member list, not out of the copy being walked. The inner
    // loop runs from the end so that removing a position does not shift the ones still to be
    // checked.
    if (!live) {
      // A dead listener is found by the address it was made from: it can no longer be asked anything.
      for (int p = _listeners.Size(); p >= 1; --p)
        if (_listeners[p].Address() == copy[i].Address()) _listeners.RemovePosition(p);
      continue;
    }
    VORIPlxVisuFilterAccessListener_var listener(live);
    if (!listener) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    switch (iKind) {
      case NoticeSetInfo: listener->OnSetFilterInfo(GetImpl(), object, iFilterType, iValue); break;
      case NoticeAdd: listener->OnAddObject(GetImpl(), object); break;
      case NoticeRemove: listener->OnRemoveObject(GetImpl(), object); break;
      default: listener->OnRefresh(GetImpl()); break;
    }
  }
  return S_OK;
}

HRESULT VOREFilterPlxVisuFilterAccessBase::FireAddObject(VORBaseUnknown* iObject) {
  // Listening starts even when dispatch is locked and the notice below is dropped. Otherwise
  // objects added during a batch would never report a later change of status.
  AddFilterableListening(iObject);
  return _Send("VOREFilterPlxVisuFilterAccessBase::FireAddObject", NoticeAdd, iObject, 0, 0);
}

// Sends the notice and nothing else: the record, the table entry and the listening remain. Callers
// that mean a real removal follow it with _RemoveInternalObject.
HRESULT VOREFilterPlxVisuFilterAccessBase::FireRemoveObject(VORBaseUnknown* iObject) {
  return _Send("VOREFilterPlxVisuFilterAccessBase::FireRemoveObject", NoticeRemove, iObject, 0, 0);
}

HRESULT VOREFilterPlxVisuFilterAccessBase::FireSetFilterInfo(VORBaseUnknown* iObject, int iFilterType,
                                                             unsigned char iValue) {
  return _Send("VOREFilterPlxVisuFilterAccessBase::FireSetFilterInfo", NoticeSetInfo, iObject, iFilterType, iValue);
}

HRESULT VOREFilterPlxVisuFilterAccessBase::FireRefresh() {
  return _Send("VOREFilterPlxVisuFilterAccessBase::FireRefresh", NoticeRefresh, nullptr, 0, 0);
}

HRESULT VOREFilterPlxVisuFilterAccessBase::FireAddSortedObject(VORBaseUnknown* iObject) {
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VOREFilterPlxVisuFilterAccessBase::FireAddSortedObject",
                                  "%siObject %s [" VOR_PTR_FMT "]\n", "", VOR_TRACE_ALIAS(s_pTrace, iObject),
                                  VOR_PTR(iObject ? iObject->GetImpl() : nullptr));
  // As in FireAddObject, the registration does not depend on the dispatch lock. What differs is
  // the notice: a sorted object is announced by a refresh without an object, so listeners have to
  // read the list again to learn what was added and where.
  AddFilterableListening(iObject);
  return _dispatchLock ? S_OK : FireRefresh();
}

HRESULT VOREFilterPlxVisuFilterAccessBase::FireReorder() {
  FILTER_TRACE("FireReorder");
  // The notice carries no positions, so a listener learns that something changed and has to ask
  // for the sorted list again.
  return _dispatchLock ? S_OK : FireRefresh();
}

// ---- Filter info ----------------------------------------------------------------------------------------------------

VORPlxFilterMode VOREFilterPlxVisuFilterAccessBase::GetMode() {
  FILTER_TRACE("GetMode");
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, "FilterMode", access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return VORPlxInvalidObjectMode;
  }
  int mode = 0;
  // 1 stands for concealing and 2 for displaying. Any other number, such as 0, and a failed read
  // both end in VORPlxInvalidObjectMode, for which GetDisplayingIterator and GetConcealingIterator
  // give S_FALSE.
  if (SUCCEEDED(access->GetInteger(key, mode))) {
    if (mode == 1) return VORPlxConcealingMode;
    if (mode == 2) return VORPlxDisplayingMode;
  }
  VOR_ASSERT_MESSAGE("Unknown FilterMode");
  return VORPlxInvalidObjectMode;
}

// The common path of the setters for flag, colour, transparency and matrix. iKind selects the one
// value that is written and the other arguments are ignored; iValue serves as the flag, or as the
// mode of a colour or transparency. The result separates E_FAIL, the object is not filterable now,
// from E_UNEXPECTED, the write went wrong, and _SetObjectListFilterInfo relies on that difference.
HRESULT VOREFilterPlxVisuFilterAccessBase::localSetFilterInfo(VORBaseUnknown* iObject, FilterType iType,
                                                              unsigned char iValue, int iRed, int iGreen, int iBlue,
                                                              int iTransparency, FilterInfoKind iKind,
                                                              VOR4x4Matrix iMatrix) {
  VORBaseUnknown* object = iObject ? iObject->GetImpl() : nullptr;
  if (!object) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (s_pTrace->IsActive())
    s_pTrace->TraPrint("%siObject %s [" VOR_PTR_FMT "] FilterType %d iValue %d\n", "", __VORMelAliasName(object),
                       VOR_PTR(object), static_cast<int>(iType), iValue);
  // A flag outside the record's layout is refused before any record exists for it.
  if (iKind == FilterInfoFlag && (iType < 0 || iType > 4)) {
    VOR_ASSERT_MESSAGE("Unknown type");
    return E_UNEXPECTED;
  }
  HRESULT rc = IsObjectFilterable(object);
  if (FAILED(rc)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Writing asks for S_OK, while localGetFilterInfo asks just for no failure. An object that has
  // become invalid can thus still be read but gets no new settings.
  if (rc != S_OK) return E_FAIL;
  bool created = false;
  // Held in a handle because creating records, table updates and notices below all call out to
  // other code.
  VORBaseUnknown_var record(UpdateHT(object));
  if (!record) {
    record = VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(GetImpl(), iObject);
    if (!record) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    // The table has to know the new record before any notice goes out: a listener that asks for
    // this object's settings would otherwise be told that there is no record.
    _SetSpecForExternalInHT(object, record);
    created = true;
  }
  VORIPlxFilterableAccess_var access(record);
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  HRESULT written = S_OK;
  // The type matters just for a flag. For the other kinds it is carried along for the notice at
  // the end.
  switch (iKind) {
    case FilterInfoFlag: written = access->SetFlag(iType, iValue != 0); break;
    case FilterInfoColor: written = access->SetColor(iRed, iGreen, iBlue, iValue); break;
    case FilterInfoTransparency: written = access->SetTransparency(iTransparency, iValue); break;
    case FilterInfoMatrix: written = access->SetObjectMatrix(iMatrix); break;
    default: VOR_ASSERT_MESSAGE("mode not supported"); break;
  }
  if (FAILED(written)) {
    VOR_ASSERT_BOOL();
    // A record made for this write alone goes with it.
    if (created) {
      // Same order as in _RemoveInternalObject: the table forgets the record before it is deleted.
      // No add notice has been sent yet, so listeners need no remove notice. A record that existed
      // before keeps its place after a failed write.
      _SetSpecForExternalInHT(object, nullptr);
      VORMelProtectedServices::DeleteSpec(record);
    }
    return E_UNEXPECTED;
  }
  // A new record gives two notices, first add and then set, so that listeners know the object
  // before they hear about its settings. An existing record gives the second one alone. Both come
  // after the value is stored, so a listener reads the new value.
  if (created) FireAddObject(object);
  FireSetFilterInfo(object, static_cast<int>(iType), iValue);
  return S_OK;
}

// The common path of the getters for colour, transparency and matrix. It never creates a record:
// an object without one gives S_FALSE and the outputs keep what the caller put there, so callers
// should set start values and not take any success as a value read.
HRESULT VOREFilterPlxVisuFilterAccessBase::localGetFilterInfo(VORBaseUnknown* iObject, FilterType iType, int& oRed,
                                                              int& oGreen, int& oBlue, int& oTransparency,
                                                              unsigned char& oValue, FilterInfoKind iKind,
                                                              VOR4x4Matrix& oMatrix) {
  VORBaseUnknown* object = iObject ? iObject->GetImpl() : nullptr;
  if (!object) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(IsObjectFilterable(object))) return E_FAIL;
  VORBaseUnknown_var record(UpdateHT(object));
  if (!record) return S_FALSE;
  VORIPlxFilterableAccess_var access(record);
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  HRESULT rc = S_OK;
  switch (iKind) {
    case FilterInfoFlag: {
      // Start value for a record that does not fill in the flag: it then counts as set, as in
      // GetFilterInfo.
      bool flag = true;
      rc = access->GetFlag(iType, flag);
      oValue = flag ? 1 : 0;
      break;
    }
    case FilterInfoColor: rc = access->GetColor(oRed, oGreen, oBlue, oValue); break;
    case FilterInfoTransparency: rc = access->GetTransparency(oTransparency, oValue); break;
    case FilterInfoMatrix: rc = access->GetObjectMatrix(oMatrix); break;
    default: VOR_ASSERT_MESSAGE("error to find filter info"); return E_UNEXPECTED;
  }
  if (FAILED(rc)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Passed on as it is, so a success code other than S_OK from the record reaches the caller.
  return rc;
}

HRESULT VOREFilterPlxVisuFilterAccessBase::SetFilterInfo(VORBaseUnknown* iObject, FilterType iType, bool iFlag) {
  FILTER_TRACE("SetFilterInfo");
  EnsureApplicationContext();
  // The bool becomes 1 or 0 and is turned back into a bool for SetFlag. The colour, transparency
  // and matrix arguments are fillers that the flag branch does not read. Types outside 0 to 4 are
  // refused there before a record is made.
  return localSetFilterInfo(iObject, iType, iFlag ? 1 : 0, 0, 0, 0, 0, FilterInfoFlag, VOR4x4Matrix());
}

HRESULT VOREFilterPlxVisuFilterAccessBase::SetFilterColor(VORBaseUnknown* iObject, int iRed, int iGreen, int iBlue,
                                                          unsigned char iMode) {
  FILTER_TRACE("SetFilterColor");
  EnsureApplicationContext();
  // The read comes first, and an object whose filterability test fails ends the call here. An
  // object without a record gives S_FALSE, which is no failure, so transparency stays at -1 and
  // the colour write goes on to create the record.
  int transparency = -1;
  unsigned char mode = 0;
  if (FAILED(GetFilterTransparency(iObject, transparency, mode))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return localSetFilterInfo(iObject, VORIPlxVisuFilterAccess::FilterFlag0, iMode, iRed, iGreen, iBlue, transparency,
                            FilterInfoColor, VOR4x4Matrix());
}

HRESULT VOREFilterPlxVisuFilterAccessBase::SetFilterTransparency(VORBaseUnknown* iObject, int iValue,
                                                                 unsigned char iMode) {
  FILTER_TRACE("SetFilterTransparency");
  EnsureApplicationContext();
  // The mirror image of SetFilterColor: the colour is read first and stays at -1, -1, -1 for an
  // object without a record, which does not stop the write. The transparency branch stores iValue
  // and iMode and leaves the record's colour alone.
  int red = -1, green = -1, blue = -1;
  unsigned char mode = 0;
  if (FAILED(GetFilterColor(iObject, red, green, blue, mode))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return localSetFilterInfo(iObject, VORIPlxVisuFilterAccess::FilterFlag0, iMode, red, green, blue, iValue,
                            FilterInfoTransparency, VOR4x4Matrix());
}

HRESULT VOREFilterPlxVisuFilterAccessBase::SetFilterMatrix(VORBaseUnknown* iObject, VOR4x4Matrix iMatrix) {
  FILTER_TRACE("SetFilterMatrix");
  // A matrix has no mode, so iValue is a constant 1. It has no effect on the matrix that is
  // stored, but it is the value listeners get in OnSetFilterInfo.
  return localSetFilterInfo(iObject, VORIPlxVisuFilterAccess::FilterMatrix, 1, 0, 0, 0, 0, FilterInfoMatrix, iMatrix);
}

HRESULT VOREFilterPlxVisuFilterAccessBase::GetFilterColor(VORBaseUnknown* iObject, int& oRed, int& oGreen, int& oBlue,
                                                          unsigned char& oMode) {
  FILTER_TRACE("GetFilterColor");
  EnsureApplicationContext();
  int transparency = 0;
  VOR4x4Matrix matrix;
  // Transparency and matrix are fillers here that the colour branch does not touch. On S_FALSE,
  // when there is no record, the three colour outputs and the mode are left as the caller set
  // them.
  return localGetFilterInfo(iObject, VORIPlxVisuFilterAccess::FilterFlag0, oRed, oGreen, oBlue, transparency, oMode,
                            FilterInfoColor, matrix);
}

HRESULT VOREFilterPlxVisuFilterAccessBase::GetFilterTransparency(VORBaseUnknown* iObject, int& oValue,
                                                                 unsigned char& oMode) {
  FILTER_TRACE("GetFilterTransparency");
  EnsureApplicationContext();
  int red = 0, green = 0, blue = 0;
  VOR4x4Matrix matrix;
  return localGetFilterInfo(iObject, VORIPlxVisuFilterAccess::FilterFlag0, red, green, blue, oValue, oMode,
                            FilterInfoTransparency, matrix);
}

HRESULT VOREFilterPlxVisuFilterAccessBase::GetFilterMatrix(VORBaseUnknown* iObject, VOR4x4Matrix& oMatrix) {
  FILTER_TRACE("GetFilterMatrix");
  EnsureApplicationContext();
  int red = 0, green = 0, blue = 0, transparency = 0;
  unsigned char value = 0;
  return localGetFilterInfo(iObject, VORIPlxVisuFilterAccess::FilterMatrix, red, green, blue, transparency, value,
                            FilterInfoMatrix, oMatrix);
}

// Reads one flag, with two differences from the other getters: a missing record is E_FAIL and not
// S_FALSE, and on success the return value tells the state of the object, not of the flag.
HRESULT VOREFilterPlxVisuFilterAccessBase::GetFilterInfo(VORBaseUnknown* iObject, FilterType iType, bool& oFlag) {
  FILTER_TRACE("GetFilterInfo");
  EnsureApplicationContext();
  VORBaseUnknown* object = iObject ? iObject->GetImpl() : nullptr;
  if (!object) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (s_pTrace->IsActive())
    s_pTrace->TraPrint("%siObject %s [" VOR_PTR_FMT "] FilterType %d oValue %d\n", tra.Indent(),
                       __VORMelAliasName(object), VOR_PTR(object), static_cast<int>(iType), oFlag ? 1 : 0);
  HRESULT filterability = IsObjectFilterable(object);
  if (FAILED(filterability)) return E_FAIL;
  VORBaseUnknown_var record(UpdateHT(object));
  if (!record) return E_FAIL;
  VORIPlxFilterableAccess_var access(record);
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oFlag = true;
  if (FAILED(access->GetFlag(iType, oFlag))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The answer of IsObjectFilterable from above. S_FALSE here therefore means that the flag was
  // read but the object is not filterable now; the flag itself is in oFlag.
  return filterability;
}

HRESULT VOREFilterPlxVisuFilterAccessBase::RemoveObjectList(VORIUnknownList* iObjects) {
  FILTER_TRACE("RemoveObjectList");
  EnsureApplicationContext();
  return localRemoveObjectList(iObjects, true);
}

// Removes the record of each listed object. Null entries are skipped and objects without a record
// are harmless, so the list may name objects this filter does not hold. A record that was not
// there does not change the S_OK.
HRESULT VOREFilterPlxVisuFilterAccessBase::localRemoveObjectList(VORIUnknownList* iObjects, bool iNotify) {
  if (!iObjects) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  unsigned int count = 0;
  iObjects->Count(&count);
  for (unsigned int i = 0; i < count; ++i) {
    VORBaseUnknown* raw = nullptr;
    iObjects->Item(i, &raw);
    VORBaseUnknown_var item;
    // Takes over the reference that Item handed out, so that it is released at the end of each
    // pass.
    item.Attach(raw);
    if (!item) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    VORBaseUnknown_var object(item->GetImpl());
    if (!object) {
      VOR_ASSERT_NULL_POINTER();
      continue;
    }
    // The notice goes out before the record is deleted, so a listener can still read the object's
    // settings. With iNotify false the record goes silently.
    if (iNotify) FireRemoveObject(object);
    _RemoveInternalObject(object);
  }
  return S_OK;
}

HRESULT VOREFilterPlxVisuFilterAccessBase::GetObjectCount(unsigned int& oCount) {
  FILTER_TRACE("GetObjectCount");
  HRESULT rc = GetListSize(oCount, kObjectList);
  if (s_pTrace->IsActive()) s_pTrace->TraPrint("%s count %d\n", tra.Indent(), static_cast<int>(oCount));
  return rc;
}

VORBaseUnknown_var VOREFilterPlxVisuFilterAccessBase::GetObject(unsigned int iIndex, int& oLinkStatus,
                                                                int& oFilterableStatus) {
  FILTER_TRACE("GetObject 2");
  oLinkStatus = 0;
  oFilterableStatus = 0;
  // Positions start at 1, so 0 is refused before the list is read. With 3 records the valid values
  // are 1, 2 and 3, and 4 is turned down by the count test below.
  if (iIndex == 0) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  unsigned int count = 0;
  GetListSize(count, kObjectList);
  if (s_pTrace->IsActive()) s_pTrace->TraPrint("%siIndex %d, count %d\n", tra.Indent(), iIndex, count);
  if (count < 1 || iIndex > count) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORBaseUnknown_var object;
  GetObjectAt(object, iIndex, kObjectList, oLinkStatus);
  if (!object) return nullptr;
  VORBaseUnknown* implementation = object->GetImpl();
  if (!implementation) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  // The link status comes from the record, whereas this status is asked of the object at the time
  // of the call, so two calls for the same index may differ.
  HRESULT rc = IsObjectFilterable(implementation);
  if (rc == S_OK)
    oFilterableStatus = Filterable;
  else if (rc == S_FALSE)
    oFilterableStatus = NotFilterable;
  else if (rc == VOR_S_FILTERABLE_INVALID)
    oFilterableStatus = Invalid;
  else {
    VOR_ASSERT_MESSAGE("unknown case");
    return nullptr;
  }
  return object;
}

// Does the same search as the other GetObject and returns the object through the requested
// interface. The object's state is in the return code: S_OK filterable, S_FALSE not filterable,
// VOR_S_FILTERABLE_INVALID invalid. S_FALSE also stands for no object found, with *oObject null,
// so callers must test the pointer as well as the code.
HRESULT VOREFilterPlxVisuFilterAccessBase::GetObject(unsigned int iIndex, const IID& iInterfaceId, void** oObject) {
  FILTER_TRACE("GetObject");
  if (!oObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  *oObject = nullptr;
  int linkStatus = 0, filterableStatus = 0;
  VORBaseUnknown_var object = GetObject(iIndex, linkStatus, filterableStatus);
  if (!object) return S_FALSE;
  HRESULT answer = E_FAIL;
  switch (filterableStatus) {
    case Filterable: answer = S_OK; break;
    case NotFilterable: answer = S_FALSE; break;
    case Invalid: answer = VOR_S_FILTERABLE_INVALID; break;
    default: VOR_ASSERT_MESSAGE("unknown case"); return E_FAIL;
  }
  // An object that does not answer the interface is a failure, never a success with nothing in hand.
  if (FAILED(object->QueryInterface(iInterfaceId, oObject)) || !*oObject) {
    *oObject = nullptr;
    return E_FAIL;
  }
  return answer;
}

// Returns the capture linked to the filter through the requested interface. S_FALSE with a null
// output means that no capture is linked; E_FAIL means that there is one but it does not answer
// the interface.
HRESULT VOREFilterPlxVisuFilterAccessBase::GetFilterSpec(const IID& iInterfaceId, void** oObject) {
  FILTER_TRACE("GetFilterSpec");
  if (!oObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  *oObject = nullptr;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, "AssocCapture", access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var capture;
  HRESULT rc = access->GetExternalObject(key, 0, capture);
  if (FAILED(rc)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // What decides is whether an object came back. The return code is just checked for agreement,
  // S_OK with a capture and S_FALSE without, and a mismatch raises an assertion but does not
  // change the result.
  if (capture) {
    if (rc != S_OK) VOR_ASSERTION("BOOL IS FALSE", "GetExternalObject bad return code");
    return SUCCEEDED(capture->QueryInterface(iInterfaceId, oObject)) && *oObject ? S_OK : E_FAIL;
  }
  if (rc != S_FALSE) VOR_ASSERTION("BOOL IS FALSE", "GetExternalObject bad return code");
  return S_FALSE;
}

// Answers S_OK when no capture is linked and S_FALSE when one is. The result is kept, so linking a
// capture later does not show until SetCaptureFree is called or the application context is
// released, which sets the state back to -1.
HRESULT VOREFilterPlxVisuFilterAccessBase::IsCaptureFree() {
  FILTER_TRACE("IsCaptureFree");
  if (_captureFlag == -1) {
    // Free is assumed first and withdrawn when a link is found. A feature without the attribute
    // thus counts as free, after an assertion.
    _captureFlag = 1;
    VORISpecAttrAccess_var access;
    VORISpecAttrKey_var key;
    if (!KeyOf(this, "AssocCapture", access, key))
      VOR_ASSERT_NULL_HANDLER();
    else if (access->HasLink(key))
      _captureFlag = 0;
  }
  return _captureFlag == 1 ? S_OK : S_FALSE;
}

// Overrides the kept answer without touching the attribute. It lasts until
// _ReleaseApplicationContext drops a context, after which the link is looked up again.
void VOREFilterPlxVisuFilterAccessBase::SetCaptureFree(bool iFree) {
  FILTER_TRACE("SetCaptureFree");
  _captureFlag = iFree ? 1 : 0;
}

// ---- Sorted objects -------------------------------------------------------------------------------------------------

HRESULT VOREFilterPlxVisuFilterAccessBase::AddSortedFilterable(const VORBaseUnknown_var& iObject, int iPosition) {
  FILTER_TRACE("AddSortedFilterable");
  EnsureApplicationContext();
  if (!iObject) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown* object = iObject->GetImpl();
  if (!object) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (IsObjectFilterable(object) != S_OK) return E_FAIL;
  // The table covers both lists, so an object that already has an ordinary record is not added as
  // a sorted one either. S_FALSE tells the caller that nothing changed.
  if (UpdateHT(object)) return S_FALSE;
  unsigned int size = 0;
  if (FAILED(GetListSize(size, kSortedList))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // A negative position means the end: with 3 records, -1 becomes 4. Other values go to the
  // factory unchanged.
  int position = iPosition < 0 ? static_cast<int>(size) + 1 : iPosition;
  VORBaseUnknown_var record =
      VORPlxFilterFactoryPrivateToolbox::CreateSortedObjectFilterPlx(GetImpl(), iObject, static_cast<unsigned>(position));
  if (!record) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Entered before the notice, because the refresh that follows makes listeners read the filter
  // again and they may look this object up.
  _SetSpecForExternalInHT(object, record);
  FireAddSortedObject(object);
  return S_OK;
}

// Appends to oObjects without clearing it, so the caller decides whether to start from an empty
// list.
HRESULT VOREFilterPlxVisuFilterAccessBase::GetSortedFilterableList(VORListValVORBaseUnknown_var& oObjects) {
  FILTER_TRACE("GetSortedFilterableList");
  VORListValVORBaseUnknown_var* records = GetSortedObjectFilterList();
  if (!records) return S_OK;
  for (int i = 1; i <= records->Size(); ++i) {
    VORIPlxFilterableAccess_var record((*records)[i]);
    VORBaseUnknown_var object;
    int status = 0, kind = 3;
    // A record whose object is gone (deleted behind the filter's back) hands out nothing.
    if (!record || record->GetFilteredObject(object, status, kind) != S_OK || !object || object->IsNull()) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    // Records without a living object are left out, so an index in the result need not match the
    // sorted position: if record 2 of 3 has lost its object, record 3 is the second entry.
    // GetSortedFilterableIndex gives the real position.
    oObjects.Append(object);
  }
  // GetListByName gives the list away, so it is deleted here. The loop above has no return in it;
  // one added there would have to free the list as well.
  delete records;
  return S_OK;
}

HRESULT VOREFilterPlxVisuFilterAccessBase::GetSortedFilterableIndex(const VORBaseUnknown_var& iObject, int& oPosition) {
  FILTER_TRACE("GetSortedFilterableIndex");
  if (!iObject) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oPosition = -1;
  VORBaseUnknown* object = iObject->GetImpl();
  if (!object) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(IsObjectFilterable(object))) return E_FAIL;
  VORBaseUnknown* record = UpdateHT(object);
  // An object that this filter does not hold is no error: the result is S_OK with oPosition at -1.
  // Callers must look at the position and not just at the code.
  if (!record) return S_OK;
  oPosition = GetSortedPosition(record);
  // The object has a record, but it is not in the sorted list, as for an object held by the
  // ordinary list. That is reported as an error, with the position set to what the search gave.
  if (oPosition > 0) return S_OK;
  VOR_ASSERT_BOOL();
  return E_UNEXPECTED;
}

// Moves one record within the sorted list. The table needs no update, as it maps objects to
// records and knows no positions.
HRESULT VOREFilterPlxVisuFilterAccessBase::ReorderSortedFilterable(int iFrom, int iTo) {
  FILTER_TRACE("ReorderSortedFilterable");
  if (iFrom == iTo || iFrom < 0 || iTo < 0) return E_FAIL;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kSortedList, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  int size = access->GetListSize(key);
  if (iFrom > size || iTo > size) return E_FAIL;
  VORBaseUnknown_var record;
  access->GetSpecObject(key, record, iFrom);
  if (!record) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The list owns its records: one taken out would be deleted, so the record is put at its new place before it
  // leaves the old one. Position 0 moves it to the end.
  const int to = iTo == 0 ? size : iTo;
  // Between insert and remove the list is one longer, and the two positions allow for that. With A
  // B C D E, moving 2 to 4 inserts B at 5, giving A B C D B E, then removes 2: A C D B E. Moving 4
  // to 2 inserts D at 2, giving A D B C D E, then removes 5: A D B C E.
  const int insertAt = to > iFrom ? to + 1 : to;
  const int removeAt = to > iFrom ? iFrom : iFrom + 1;
  if (FAILED(access->InsertSpecObject(key, record, insertAt))) return E_FAIL;
  if (FAILED(access->RemoveAt(key, removeAt))) {
    // Taken out of its new place again, so that a refused move changes nothing.
    access->RemoveAt(key, insertAt);
    return E_FAIL;
  }
  // Sent after both list changes, because between them the record is in the list twice and a
  // listener reading it then would see the object double.
  FireReorder();
  return S_OK;
}

// ---- Iterators --------------------------------------------------------------------------------------------------------

HRESULT VOREFilterPlxVisuFilterAccessBase::_MakeIterator(VORPlxFilterIterator*& oIterator, VORPlxFilterMode iMode,
                                                         unsigned char iReturnAll, VORBaseUnknown* iStrategy) {
  oIterator = new (std::nothrow) VORPlxFilterIterator(GetImpl(), iMode, iReturnAll, iStrategy);
  return S_OK;
}

HRESULT VOREFilterPlxVisuFilterAccessBase::GetDisplayingIterator(VORPlxFilterIterator*& oIterator,
                                                                 unsigned char iReturnAll, VORBaseUnknown* iStrategy) {
  FILTER_TRACE("GetDisplayingIterator");
  EnsureApplicationContext();
  oIterator = nullptr;
  // A filter has one mode, so asking for the iterator of the other mode gives S_FALSE and a null
  // iterator. Callers can ask for both kinds in turn and use the one they get.
  if (GetMode() != VORPlxDisplayingMode) return S_FALSE;
  return _MakeIterator(oIterator, VORPlxDisplayingMode, iReturnAll, iStrategy);
}

HRESULT VOREFilterPlxVisuFilterAccessBase::GetConcealingIterator(VORPlxFilterIterator*& oIterator,
                                                                 unsigned char iReturnAll, VORBaseUnknown* iStrategy) {
  FILTER_TRACE("GetConcealingIterator");
  EnsureApplicationContext();
  oIterator = nullptr;
  if (GetMode() != VORPlxConcealingMode) return S_FALSE;
  return _MakeIterator(oIterator, VORPlxConcealingMode, iReturnAll, iStrategy);
}

HRESULT VOREFilterPlxVisuFilterAccessBase::GetInvalidObjectIterator(VORPlxFilterIterator*& oIterator,
                                                                    VORBaseUnknown* iStrategy) {
  FILTER_TRACE("GetInvalidObjectIterator");
  EnsureApplicationContext();
  // Unlike the two methods above this does not look at GetMode: invalid objects can be listed for
  // a concealing and for a displaying filter alike.
  return _MakeIterator(oIterator, VORPlxInvalidObjectMode, 0, iStrategy);
}

// ---- Batch operations of the object lists (built with the list and visitor services) -------------------------------

namespace {
// A failing Count is an empty list; a failing Item leaves that item out.
VORListValVORBaseUnknown_var ToBaseUnknownList(VORIUnknownList* iList) {
  VORListValVORBaseUnknown_var result;
  unsigned int count = 0;
  if (!iList || FAILED(iList->Count(&count))) {
    VOR_ASSERT_MESSAGE("could not get list count");
    return result;
  }
  for (unsigned int i = 0; i < count; ++i) {
    VORBaseUnknown* raw = nullptr;
    if (FAILED(iList->Item(i, &raw))) {
      VOR_ASSERT_MESSAGE("could not get list item");
      continue;
    }
    VORBaseUnknown_var item;
    item.Attach(raw);
    // A null item is appended too, which keeps the positions of the items after it. Code that
    // walks the result must therefore test each entry, as the loops below do.
    result.Append(item);
  }
  return result;
}

// The 1-based position of the representation instance of iRepReference among the entities, 0 when none.
int FindRepInstanceOf(VORBaseUnknown* iRepReference, const VORListPtrVORIPLMNavEntity& iEntities) {
  for (int i = 1; i <= iEntities.Size(); ++i) {
    VORIPLMNavRepInstance_var instance(iEntities[i]);
    // The entities of a reference can be of several kinds; those that are not representation
    // instances are passed over, but they still count for the position returned.
    if (!instance) continue;
    VORBaseUnknown_var repReference;
    if (FAILED(instance->GetRepReference(repReference)) || !repReference) {
      VOR_ASSERT_NULL_HANDLER();
      return 0;
    }
    // Compared with IsEqual and not by pointer, because the same reference may be reached through
    // different handles.
    if (repReference->IsEqual(iRepReference)) return i;
  }
  return 0;
}

// The assembly link that stands for the occurrence in the context, or null.
VORBaseUnknown_var ResolveOccurrenceToFilterable(VORBaseUnknown* iContext, VORBaseUnknown* iObject,
                                                 VORBaseUnknown* iHint) {
  // Works in two ways. With a hint, the root of the link is read from the hint and the product
  // structure is not walked. Without one, the code climbs from the occurrence until it finds a
  // reference that holds the context's representation. Either way the link leads from that root to
  // iObject.
  VORIPLMNavOccurrence_var occurrence(iObject);
  if (!occurrence) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  if (iHint) {
    VORIPlxFilterHint_var hint(iHint);
    if (!hint) {
      VOR_ASSERT_NULL_HANDLER();
      return nullptr;
    }
    VOROmxBaseVector instances;
    hint->GetPLMInstances(instances);
    VORBaseUnknown_var reference;
    // The first instance of the hint's path gives the root, since the path starts there. A hint
    // without product instances names a representation instance directly, and the root comes from
    // that one's reference.
    if (instances.Size() > 0) {
      VORIPLMNavInstance_var first(instances[0]);
      if (!first || FAILED(first->GetReference(reference))) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
    } else {
      VORBaseUnknown_var repInstance;
      hint->GetRepInstance(repInstance);
      VORIPLMComponent_var component(repInstance);
      VORIPLMNavRepInstance_var navRepInstance(repInstance);
      if (!component || !navRepInstance || FAILED(navRepInstance->GetRepReference(reference))) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
    }
    VORIPLMNavReference_var root(reference);
    if (!root) {
      VOR_ASSERT_NULL_HANDLER();
      return nullptr;
    }
    return VORMelFilterToolbox::CreateASMLinkFromOccurrence(root, iObject);
  }
  VORBaseUnknown_var representation;
  if (FAILED(VORMelPLMComponentsToolbox::GetPLMRepresentation(iContext, representation)) ||
      !VORIPLMNavRepReference_var(representation)) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // The nearest occurrence up the product structure whose reference holds the context's representation.
  VORIPLMNavOccurrence_var current(occurrence);
  // The search begins at the occurrence itself and then takes its fathers. For a chain Top, A, B
  // with the representation held by A, the object B is tried first, A matches next, and the link
  // is made from A's reference to B. At the top GetFather leaves null and the loop ends without a
  // result.
  while (current) {
    VORBaseUnknown_var reference;
    if (FAILED(current->GetReference(reference)) || !VORIPLMNavReference_var(reference)) {
      VOR_ASSERT_NULL_HANDLER();
      return nullptr;
    }
    VORListPtrVORIPLMNavEntity instances;
    if (FAILED(VORIPLMNavReference_var(reference)->ListInstances(instances))) {
      VOR_ASSERT_BOOL();
      return nullptr;
    }
    if (FindRepInstanceOf(representation, instances) > 0)
      return VORMelFilterToolbox::CreateASMLinkFromOccurrence(reference, iObject);
    VORBaseUnknown_var father;
    current->GetFather(father);
    current = father;
  }
  // Reaching this point means that no level holds the representation. In a batch this is expected
  // for some objects, so the flag silences this assertion; the assertions for broken data above
  // are not affected by it.
  if (!s_occurrenceWalk) VOR_ASSERT_BOOL();
  return nullptr;
}

// A filterable is its own answer; an occurrence becomes its assembly link.
VORBaseUnknown_var ResolveObjectToFilterable(VORBaseUnknown* iContext, VORBaseUnknown* iObject, VORBaseUnknown* iHint) {
  if (!iContext || !iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  // Tested before anything else, so an object that is both filterable and an occurrence is used as
  // it is and no link is made for it.
  if (VORIPlxVisuFilterable_var(iObject)) return VORBaseUnknown_var(iObject);
  VORBaseUnknown_var resolved = ResolveOccurrenceToFilterable(iContext, iObject, iHint);
  if (!resolved && !s_occurrenceWalk) VOR_ASSERT_NULL_HANDLER();
  return resolved;
}

void ResolveFilterableList(VORBaseUnknown* iContext, VORIUnknownList* iInput, VORIUnknownList* oOutput,
                           VORBaseUnknown* iHint) {
  if (!iContext || !iInput || !oOutput) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  unsigned int count = 0;
  iInput->Count(&count);
  for (unsigned int i = 0; i < count; ++i) {
    VORBaseUnknown* raw = nullptr;
    VORBaseUnknown_var item;
    if (SUCCEEDED(iInput->Item(i, &raw))) item.Attach(raw);
    if (!item) {
      VOR_ASSERT_MESSAGE("Item FAILED");
      continue;
    }
    VORBaseUnknown_var resolved = ResolveObjectToFilterable(iContext, item, iHint);
    // Items that cannot be resolved are left out, so the output can be shorter than the input and
    // positions in the two do not match. Code that needs the match has to resolve one item at a
    // time, as SetObjectListFilterInfoMasked does.
    if (resolved) {
      unsigned int size = 0;
      oOutput->Count(&size);
      oOutput->Add(size, resolved->GetImpl());
    }
  }
}

VORIUnknownList_var NewUnknownList() {
  VORIUnknownList_var list;
  // Attach takes over the reference that the new object starts with; a plain assignment would add
  // one more and the list would never be freed.
  list.Attach(new VORIUnknownListImpl());
  return list;
}

void Append(VORIUnknownList* ioList, VORBaseUnknown* iItem) {
  unsigned int size = 0;
  ioList->Count(&size);
  ioList->Add(size, iItem);
}

// The filterables of the list into oFilterables, its occurrences into oOccurrences; one item may be both.
void SplitList(VORIUnknownList* iList, VORIUnknownList* oFilterables, VORIUnknownList* oOccurrences) {
  VORListValVORBaseUnknown_var items = ToBaseUnknownList(iList);
  for (int i = 1; i <= items.Size(); ++i) {
    VORBaseUnknown_var item = items[i];
    if (!item) continue;
    if (VORIPlxVisuFilterable_var(item)) Append(oFilterables, item);
    if (VORIPLMNavOccurrence_var(item)) Append(oOccurrences, item);
  }
}

void FillTableFromList(VORIUnknownList* iList, VORPlxFilteredObjectTable& ioTable) {
  VORListValVORBaseUnknown_var items = ToBaseUnknownList(iList);
  for (int i = 1; i <= items.Size(); ++i) {
    if (!items[i]) continue;
    VORBaseUnknown* object = items[i]->GetImpl();
    // The object is both key and value, because the comparison just asks whether a key is present.
    // The same table type as for the records is used, so two objects count as equal here exactly
    // when they would share a record.
    if (!ioTable.Put(object, object)) VOR_ASSERTION("BOOL IS FALSE", "Put FAILED");
  }
}

// Old items whose key the new list lacks go to oRemoved (the others to oCommon when given); new items whose key
// the old list lacks go to oAdded.
void CompareObjectLists(VORIUnknownList* iOld, VORIUnknownList* iNew, VORIUnknownList* oRemoved,
                        VORIUnknownList* oAdded, VORIUnknownList* oCommon) {
  if (!iOld || !iNew) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  VORPlxFilteredObjectTable oldTable, newTable;
  FillTableFromList(iOld, oldTable);
  FillTableFromList(iNew, newTable);
  VORListValVORBaseUnknown_var oldItems = ToBaseUnknownList(iOld), newItems = ToBaseUnknownList(iNew);
  for (int i = 1; i <= oldItems.Size(); ++i) {
    if (!oldItems[i]) continue;
    // With old A, B, C and new B, C, D, this loop sends A to oRemoved and B and C to oCommon; the
    // loop below sends D to oAdded. Duplicates are not merged: a new key listed twice is added
    // twice.
    if (newTable.Get(oldItems[i])) {
      if (oCommon) Append(oCommon, oldItems[i]);
    } else if (oRemoved) {
      Append(oRemoved, oldItems[i]);
    }
  }
  for (int i = 1; i <= newItems.Size(); ++i)
    if (newItems[i] && !oldTable.Get(newItems[i]) && oAdded) Append(oAdded, newItems[i]);
}
}  // namespace

// Makes the filter hold the given objects by applying just the difference. Objects present before
// and after keep their records, and with them their colour, transparency and matrix; clearing the
// list and filling it again would lose those.
HRESULT VOREFilterPlxVisuFilterAccessBase::SetObjectList(VORIUnknownList* iObjects, VORBaseUnknown* iHint) {
  FILTER_TRACE("SetObjectList");
  if (!iObjects) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIUnknownList_var oldList = NewUnknownList(), newList = NewUnknownList();
  VORIUnknownList_var removed = NewUnknownList(), added = NewUnknownList();
  GetObjectList(oldList);
  VORBaseUnknown_var context2D, context3D;
  if (FAILED(GetContext(context2D, context3D))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The comparison needs like with like: the filter holds filterables, while the caller may pass
  // occurrences. These are resolved first; otherwise an occurrence whose link is already held
  // would be seen as new.
  ResolveFilterableList(context2D, iObjects, newList, iHint);
  CompareObjectLists(oldList, newList, removed, added, nullptr);
  // Removals come before additions and each sends its own notices. If this step fails nothing has
  // been added yet.
  if (FAILED(localRemoveObjectList(removed, true))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // An object that could not be added is reported: the batch is not what was asked.
  if (FAILED(_SetObjectListFilterInfo(added, iHint))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

void VOREFilterPlxVisuFilterAccessBase::GetObjectList(VORIUnknownList* ioObjects) {
  if (!ioObjects) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  unsigned int count = 0;
  ioObjects->Count(&count);
  __VORGetListVisitor visitor(ioObjects, count);
  // Collects through the cleaning visit, so reading the list can also delete records for which the
  // visitor answers S_FALSE.
  _VisitAndCleanFilteredObjects(&visitor, kObjectList);
}
void VOREFilterPlxVisuFilterAccessBase::SetObjectListFilterInfo(VORIUnknownList* iObjects, VORBaseUnknown* iHint) {
  FILTER_TRACE("SetObjectListFilterInfo");
  // The result is dropped here because the interface method returns nothing; SetObjectList calls
  // the inner method directly to learn of a failure.
  _SetObjectListFilterInfo(iObjects, iHint);
}

// Gives each object a record by writing flag 0 as false, which localSetFilterInfo does by creating
// the record if needed. A failure does not stop the loop: the remaining objects are still tried
// and the result is E_FAIL at the end.
HRESULT VOREFilterPlxVisuFilterAccessBase::_SetObjectListFilterInfo(VORIUnknownList* iObjects, VORBaseUnknown* iHint) {
  if (!iObjects) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var context2D, context3D;
  if (FAILED(GetContext(context2D, context3D))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  HRESULT result = S_OK;
  VORIUnknownList_var filterables = NewUnknownList(), occurrences = NewUnknownList(), links = NewUnknownList();
  SplitList(iObjects, filterables, occurrences);
  // An item that is both a filterable and an occurrence resolves to itself and so is in both
  // lists. It is written twice, and the second time finds the record made by the first, so there
  // is still one record.
  ResolveFilterableList(context2D, occurrences, links, iHint);
  for (VORIUnknownList* list : {filterables._raw(), links._raw()}) {
    VORListValVORBaseUnknown_var items = ToBaseUnknownList(list);
    for (int i = 1; i <= items.Size(); ++i) {
      if (!items[i]) {
        VOR_ASSERT_MESSAGE("not a BU");
        continue;
      }
      // An object that is not filterable is passed over; a record that could not be written is a failure.
      if (localSetFilterInfo(items[i], static_cast<FilterType>(0), 0, 0, 0, 0, 0, FilterInfoFlag, VOR4x4Matrix()) ==
          E_UNEXPECTED)
        result = E_FAIL;
    }
  }
  return result;
}

void VOREFilterPlxVisuFilterAccessBase::SetObjectListFilterInfoMasked(VORIUnknownList* iObjects, VORBaseUnknown* iHint,
                                                                      const std::vector<unsigned char>& iMask) {
  FILTER_TRACE("SetObjectListFilterInfoMasked");
  if (!iObjects) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  unsigned int count = 0;
  // The mask must have one entry for each listed item. A different length is refused before
  // anything is written, which also keeps the index below within the mask.
  if (FAILED(iObjects->Count(&count)) || iMask.size() != count) {
    VOR_ASSERT_BOOL();
    return;
  }
  VORBaseUnknown_var context2D, context3D;
  if (FAILED(GetContext(context2D, context3D))) {
    VOR_ASSERT_BOOL();
    return;
  }
  // The unsplit list is kept because the mask follows the caller's order. Splitting into
  // filterables and occurrences loses that order, so each item is looked up here again.
  VORListValVORBaseUnknown_var all = ToBaseUnknownList(iObjects);
  VORIUnknownList_var filterables = NewUnknownList(), occurrences = NewUnknownList();
  SplitList(iObjects, filterables, occurrences);
  // Each occurrence is resolved on its own so that its link takes the mask entry of its own position, even
  // when an earlier occurrence yields no link.
  auto hideUnless = [&](VORBaseUnknown* iTarget, VORBaseUnknown* iListed) {
    // Positions start at 1 and the mask at 0: the third listed item reads iMask[2]. The search
    // uses the item the caller listed and not the link made from it, which is not in this list.
    int position = all.Locate(iListed);
    if (position <= 0) {
      VOR_ASSERT_BOOL();
      return;
    }
    // A zero entry writes flag 3 as false and creates a record if there is none. For a nonzero
    // entry nothing is written, so such an object gets no record here and an earlier false value
    // is not undone.
    if (!iMask[static_cast<std::size_t>(position - 1)])
      localSetFilterInfo(iTarget, static_cast<FilterType>(3), 0, 0, 0, 0, 0, FilterInfoFlag, VOR4x4Matrix());
  };
  VORListValVORBaseUnknown_var filterableItems = ToBaseUnknownList(filterables);
  for (int i = 1; i <= filterableItems.Size(); ++i) {
    if (!filterableItems[i]) {
      VOR_ASSERT_MESSAGE("not a BU");
      continue;
    }
    hideUnless(filterableItems[i], filterableItems[i]);
  }
  VORListValVORBaseUnknown_var occurrenceItems = ToBaseUnknownList(occurrences);
  for (int i = 1; i <= occurrenceItems.Size(); ++i) {
    if (!occurrenceItems[i]) continue;
    VORBaseUnknown_var link = ResolveObjectToFilterable(context2D, occurrenceItems[i], iHint);
    // An occurrence without a link is skipped and its mask entry goes unused; the entries of the
    // other items are not shifted by it.
    if (link) hideUnless(link, occurrenceItems[i]);
  }
}
// The flag is one static value shared by all filters in the process, not a setting of one filter.
// Code that sets it for a batch should read the old value first and put it back afterwards, or
// later lookups would go on failing without an assertion.
unsigned char VOREFilterPlxVisuFilterAccessBase::GetOccurrenceWalkFlag() { return s_occurrenceWalk; }
void VOREFilterPlxVisuFilterAccessBase::SetOccurrenceWalkFlag(unsigned char iFlag) { s_occurrenceWalk = iFlag; }
