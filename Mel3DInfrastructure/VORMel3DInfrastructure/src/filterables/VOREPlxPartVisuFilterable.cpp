/*
 * Decides whether a body can be filtered in a given context, by asking the private filter toolbox
 * whether it is a direct child of the 3D context. The answer depends on the two contexts passed in
 * and keeps no state between calls.
 */
#include "VOREPlxPartVisuFilterable.h"

#include "VORGetEnv.h"
#include "VORIAlias.h"
#include "VORPlxPrivateFilterToolbox.h"
#include "VORPlxFilterSupport.h"
#include "VORSysLog.h"
#include "VORTrace.h"

VOR_IMPLEMENT_CLASS(VOREPlxPartVisuFilterable, DataExtension, VORPlxExtVisuFilterable, "MechanicalTool")
VOR_REGISTER_BOA(0016, VORIPlxVisuFilterable, VOREPlxPartVisuFilterable)

namespace {
// This source's copy of the flag; the adapter's copy is the one that is read.
const bool s_nftaffsLM = VORGetEnv("NFTAFFS_LM") != nullptr;
VORTrace s_trace("Plx_FILTER", "", 0, "STDERR", 1024);
VORTrace* const s_pTrace = &s_trace;
}  // namespace

VOREPlxPartVisuFilterable::VOREPlxPartVisuFilterable() { (void)s_nftaffsLM; }
VOREPlxPartVisuFilterable::~VOREPlxPartVisuFilterable() = default;

VORPlxFilterableStatus VOREPlxPartVisuFilterable::DoEvaluateFilterability(VORBaseUnknown* i2DContext,
                                                                         VORBaseUnknown* i3DContext) {
  VOROvoTraAutoInOutAndIndent tra(g_VOROvoTraceIndent, s_pTrace, "VOREPlxPartVisuFilterable::DoEvaluateFilterability",
                                  " %s @=" VOR_PTR_FMT "\n", VOR_TRACE_ALIAS(s_pTrace, this), VOR_PTR(GetImpl()));
  // A missing context gives Undefined, which keeps "cannot tell" apart from a refusal. The 2D
  // context is required although only the 3D one is used below.
  if (!i2DContext || !i3DContext) {
    VOR_ASSERT_NULL_POINTER();
    return Undefined;
  }
  HRESULT rc = VORPlxPrivateFilterToolbox::IsBodyDirectChild(i3DContext, this);
  if (FAILED(rc)) {
    VOR_ASSERT_MESSAGE("IsBodyDirectChild FAILED");
    return NotFilterable;
  }
  // A success code other than S_OK is a plain no and is not asserted, unlike the failure above,
  // which gives the same status.
  return rc == S_OK ? Filterable : NotFilterable;
}
