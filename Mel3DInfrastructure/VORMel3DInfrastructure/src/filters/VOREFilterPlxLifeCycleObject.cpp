/*
 * Removes a filter feature along with what depends on it. Unless the context is closing, remove
 * first takes the filter off the views that show it, then collects the records from its two object
 * lists, runs the base removal and deletes the records only if the feature is really gone. The
 * order matters: the lists have to be read while the filter still exists, and a filter that
 * survives the base removal must keep its records.
 */
#include "VOREFilterPlxLifeCycleObject.h"

#include <unordered_set>
#include <vector>

#include "VORIAlias.h"
#include "VORIPlxFilterableAccess.h"
#include "VORMelProtectedServices.h"
#include "VORIPlxViewVisuFilter.h"
#include "VORISpecAttrAccess.h"
#include "VORLists.h"
#include "VORPlxFilterSupport.h"
#include "VORSysLog.h"
#include "VORTrace.h"

VOR_IMPLEMENT_CLASS(VOREFilterPlxLifeCycleObject, CodeExtension, LifeCycleObject, "FilterPlx")
VOR_REGISTER_BOA(0037, LifeCycleObject, VOREFilterPlxLifeCycleObject)

namespace {
VORTrace s_trace("Plx_FILTER", "", 0, "STDERR", 1024);
VORTrace* const s_pTrace = &s_trace;

// Every record of the filter's object lists, each once.
std::vector<VORBaseUnknown_var> Records(VORBaseUnknown* iFilter) {
  std::vector<VORBaseUnknown_var> records;
  std::unordered_set<const VORBaseUnknown*> known;
  VORISpecAttrAccess_var access(iFilter);
  if (!access) return records;
  for (const char* name : {"ObjectFilterList", "SortedObjectFilterList"}) {
    VORISpecAttrKey_var key;
    key.Attach(access->GetAttrKey(name));
    VORListValVORBaseUnknown_var list;
    // A list that is missing or cannot be read is passed over, and the other one still counts.
    if (!key || FAILED(access->ListSpecObjects(key, list))) continue;
    for (int i = 1; i <= list.Size(); ++i) {
      VORBaseUnknown_var record = list[i];
      // An entry without this interface is not taken as a record, so it is not deleted with the
      // filter.
      if (!VORIPlxFilterableAccess_var(record)) continue;
      // Compared by implementation pointer, so lists holding A, B and B, A give A and B once each
      // and no record is deleted twice.
      if (known.insert(record->GetImpl()).second) records.push_back(record);
    }
  }
  return records;
}
}  // namespace

void VOREFilterPlxLifeCycleObject::remove(int iForCloseContext) {
  VORBaseUnknown* self = GetImpl();
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VOREFilterPlxLifeCycleObject::remove",
                                  " %s @=" VOR_PTR_FMT "\n", VOR_TRACE_ALIAS(s_pTrace, self), VOR_PTR(self));
  s_pTrace->TraPrint("%siForCloseContext =[%d] \n", tra.Indent(), iForCloseContext);

  // A closing document takes its views along: nothing to detach.
  if (!iForCloseContext) {
    VORISpecAttrAccess_var access(self);
    if (!access) {
      VOR_ASSERT_NULL_HANDLER();
      return;
    }
    VORListValVORBaseUnknown_var pointing;
    if (SUCCEEDED(access->ListPointingObjects(pointing))) {
      for (int i = pointing.Size(); i >= 1; --i) {
        VORBaseUnknown_var object = pointing[i];
        if (!object) {
          VOR_ASSERT_MESSAGE("Bad Pointing Object");
          continue;
        }
        s_pTrace->TraPrint("%sFilter Pointing Objects : %s [" VOR_PTR_FMT "] \n", tra.Indent(),
                           __VORMelAliasName(object->GetImpl()), VOR_PTR(object->GetImpl()));
        VORIPlxViewVisuFilter_var view(object);
        if (!view) continue;
        void* raw = nullptr;
        view->GetFilter(IID_VORBaseUnknown, &raw);
        VORBaseUnknown_var shown;
        // Takes over the reference obtained from GetFilter, so it is released at the end of each
        // turn.
        shown.Attach(static_cast<VORBaseUnknown*>(raw));
        // A view can point at this filter while showing another one, which must stay in place.
        if (shown && shown->IsEqual(self)) view->SetFilter(nullptr);
        s_pTrace->TraPrint("%sView SetFilter(NULL) \n", tra.Indent());
      }
    }
  }
  // The filter's records would outlive it, each still linking its object: they go with it.
  std::vector<VORBaseUnknown_var> records;
  if (!iForCloseContext) records = Records(self);
  VORSpecLifeCycleObjectExt::remove(iForCloseContext);
  // When the context is closing the record list is empty, so nothing more is deleted in that case
  // either.
  if (!self->IsNull()) return;
  // A record may already have gone during the base removal, so each is tested before it is
  // deleted.
  for (const VORBaseUnknown_var& record : records)
    if (!record->IsNull()) VORMelProtectedServices::DeleteSpec(record);
}
