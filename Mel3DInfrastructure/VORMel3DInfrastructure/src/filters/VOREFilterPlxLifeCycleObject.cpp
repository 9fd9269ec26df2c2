#include "VOREFilterPlxLifeCycleObject.h"

#include "VORIAlias.h"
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
        shown.Attach(static_cast<VORBaseUnknown*>(raw));
        if (shown && shown->IsEqual(self)) view->SetFilter(nullptr);
        s_pTrace->TraPrint("%sView SetFilter(NULL) \n", tra.Indent());
      }
    }
  }
  VORSpecLifeCycleObjectExt::remove(iForCloseContext);
}
