/*
 * Decides whether a feature can be filtered and which feature stands for it. IsFilterable turns
 * tests on context, shape and father tool into a status. GetRootObject and GetVisibleObject first
 * answer with the feature itself, then climb its fathers and may replace that answer when the
 * nearest tool is an ordered geometrical set. The root becomes the absorbing feature; the visible
 * object becomes a feature picked by a filter from the part's represented children and visible
 * features. An early S_OK therefore means that the feature stands for itself.
 */
#include "VOREPlx3DWireVisuFilterable.h"

#include "VORGetEnv.h"
#include "VORIAlias.h"
#include "VORIBasicTool.h"
#include "VORIInputDescription.h"
#include "VORIMf3DBehavior.h"
#include "VORIMmiAbsorptionServices.h"
#include "VORIMmiMechanicalFeature.h"
#include "VORIMmiOrderedGeometricalSet.h"
#include "VORIMmiRepresentedChildrenAccess.h"
#include "VORIParentChildrenList.h"
#include "VORIPrtPart.h"
#include "VORISpecObject.h"
#include "VORMecModServices.h"
#include "VORMfBRepServices.h"
#include "VORMfProceduralServices.h"
#include "VORMmiImplementServicesAccess.h"
#include "VORMmiRepresentedChildrenFactory.h"
#include "VORMmrFilter.h"
#include "VORPlxFilterSupport.h"
#include "VORPlxPrivateFilterToolbox.h"
#include "VORSysLog.h"
#include "VORTrace.h"

VOR_IMPLEMENT_CLASS(VOREPlx3DWireVisuFilterable, DataExtension, VORPlxExtVisuFilterable, "PRTSketch", "ProfilePlx",
                    "PlanePlx", "2DOutputProfile", "GSMZeroDim", "GSMMonoDim", "GSMBiDim", "GSMTriDim", "GSMExtract",
                    "GSMLaw", "GSMMultiExtract", "GSMInter", "GSMOperation", "GSMPrimitive", "GSM3DTag", "Draft",
                    "Fillet", "Shell", "Chamfer", "Thickness", "BooleanOperation", "RectPattern", "CircPattern",
                    "UserPattern", "CloseSurface", "3DDatum", "StFeatureSuperType", "UdfFeature", "UdfFeatureOutput",
                    "AxisPlx", "FunctionalSet", "ShapeFeature", "ThickSurface", "RemoveFace", "SewSurface", "AECGeom",
                    "MultiResultGeometry", "VORCompExtendedRosette")
VOR_REGISTER_BOA(0010, VORIPlxVisuFilterable, VOREPlx3DWireVisuFilterable)

namespace {
// This source's copy of the flag; the part and geometrical-set adapter's copy is the one that is read.
const bool s_nftaffsLM = VORGetEnv("NFTAFFS_LM") != nullptr;
VORTrace s_trace("Plx_FILTER", "", 0, "STDERR", 1024);
VORTrace* const s_pTrace = &s_trace;

// Label for the trace only: every code other than E_FAIL and S_OK is shown as S_FALSE.
const char* ResultName(HRESULT iRc) { return iRc == E_FAIL ? "E_FAIL" : iRc == S_OK ? "S_OK" : "S_FALSE"; }

// Attach takes over the reference GetFather returns, so the handle releases it. The object must
// not be null; the result is empty at the top of the tree, which ends the climbing loops below.
VORBaseUnknown_var FatherOf(const VORISpecObject_var& iObject) {
  VORBaseUnknown_var father;
  father.Attach(iObject->GetFather());
  return father;
}

// The feature as this filterable's interface; null when it has none.
VORIPlxVisuFilterable_var AsFilterable(VORBaseUnknown* iFeature) {
  return iFeature ? VORIPlxVisuFilterable_var(iFeature->GetImpl()) : VORIPlxVisuFilterable_var();
}
}  // namespace

VOREPlx3DWireVisuFilterable::VOREPlx3DWireVisuFilterable() { (void)s_nftaffsLM; }
VOREPlx3DWireVisuFilterable::~VOREPlx3DWireVisuFilterable() = default;

HRESULT VOREPlx3DWireVisuFilterable::IsFilterable(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) {
  VOROvoTraAutoInOutAndIndent tra(g_VOROvoTraceIndent, s_pTrace, "VOREPlx3DWireVisuFilterable::IsFilterable",
                                  " %s @=" VOR_PTR_FMT "\n", VOR_TRACE_ALIAS(s_pTrace, this), VOR_PTR(GetImpl()));
  if (s_pTrace->IsActive()) {
    s_pTrace->TraPrint("%si2DContext %s @=" VOR_PTR_FMT "\n", tra.Indent(), __VORMelAliasName(i2DContext),
                       VOR_PTR(i2DContext ? i2DContext->GetImpl() : nullptr));
    s_pTrace->TraPrint("%si3DContext %s @=" VOR_PTR_FMT "\n", tra.Indent(), __VORMelAliasName(i3DContext),
                       VOR_PTR(i3DContext ? i3DContext->GetImpl() : nullptr));
  }
  // Both contexts are required, although beyond the trace only the 3D one is used in the tests
  // below.
  if (!i2DContext || !i3DContext) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // The status starts from NotFilterable on each call and is raised only when every test passes,
  // so an earlier Filterable does not survive.
  SetFilterableStatus(NotFilterable, 0);
  VORBaseUnknown* implementation = GetImpl(0);
  // A feature outside the 3D context, or one whose implementation is absent or null, keeps
  // NotFilterable and is not asked for its behavior.
  if (IsInContext(i3DContext) == 1 && implementation && !implementation->IsNull()) {
    VORIMf3DBehavior_var behavior(this);
    // Being a shape is not enough: the feature also needs a father tool with respect to the 3D
    // context.
    if (behavior && behavior->IsAShape() && VORPlxPrivateFilterToolbox::GetFatherTool(i3DContext, this))
      SetFilterableStatus(Filterable, 0);
  }
  HRESULT rc = GetHRFilterableStatus();
  if (s_pTrace->IsActive()) s_pTrace->TraPrint("%sHRESULT = %s\n", tra.Indent(), ResultName(rc));
  return rc;
}

HRESULT VOREPlx3DWireVisuFilterable::GetRootObject(VORIPlxVisuFilterable_var& oRoot) {
  // Set before the checks, so the caller gets the feature itself even when an error is returned
  // below.
  oRoot = AsFilterable(this);
  VORISpecObject_var object(this);
  if (!object) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // A feature of dimension 0 is its own root. Only 0 stops here, whereas GetVisibleObject stops
  // for every dimension below 1.
  if (VORMfBRepServices::GetDimension(this) == 0) return S_OK;
  VORBaseUnknown_var tool;
  // Climbs to the nearest tool and stops there: for a feature under an operation in body A, itself
  // in a part, the tool is body A. A chain that ends without a tool leaves it empty.
  for (VORBaseUnknown_var father = FatherOf(object); father;) {
    if (VORIBasicTool_var(father)) {
      tool = father;
      break;
    }
    VORISpecObject_var next(father);
    if (!next) break;
    father = FatherOf(next);
  }
  // Absorption is looked up only when the nearest tool is an ordered set; elsewhere the feature
  // stays its own root.
  if (!tool || !VORIMmiOrderedGeometricalSet_var(tool)) return S_OK;
  VORIParentChildrenList_var children(this);
  if (!children) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORListValVORBaseUnknown_var list;
  children->ListDirectChildren(list);
  // Without direct children the feature is its own root, and the absorption services are not
  // created.
  if (!list.Size()) return S_OK;
  VORIMmiAbsorptionServices_var services;
  if (FAILED(VORMmiImplementServicesAccess::CreateMmiAbsorptionServices(services))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (!services) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var absorbing;
  if (FAILED(services->GetAbsorbingFeature(GetImpl(), absorbing))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // No absorbing feature is a normal outcome and keeps the feature as root. An absorbing one
  // without the filterable interface gives a null root with S_OK, so callers must test the handle.
  if (absorbing) oRoot = AsFilterable(absorbing);
  return S_OK;
}

HRESULT VOREPlx3DWireVisuFilterable::GetVisibleObject(VORIPlxVisuFilterable_var& oVisible) {
  oVisible = AsFilterable(this);
  VORISpecObject_var object(this);
  int dimension = VORMfBRepServices::GetDimension(this);
  // Features of dimension 0 or less, and those without father, show as themselves.
  if (!object || dimension < 1) return S_OK;
  VORBaseUnknown_var father = FatherOf(object);
  if (!father) return S_OK;
  VORIMmiMechanicalFeature_var mechanical(this);
  if (!mechanical) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The search concerns only features that have an input description; the candidates below must
  // meet the same condition.
  if (!VORIInputDescription_var(mechanical)) return S_OK;
  VORBaseUnknown_var tool, part;
  // One climb finds two levels: the nearest tool, then the first part above it. For feature, set,
  // part, the first step keeps the set and the second keeps the part. A part met before any tool
  // is passed over, and further tools above the first do not replace it.
  while (father) {
    if (!tool && VORIBasicTool_var(father)) {
      tool = father;
    } else if (tool && VORIPrtPart_var(father)) {
      part = father;
      break;
    }
    VORISpecObject_var next(father);
    if (!next) break;
    father = FatherOf(next);
  }
  // An ordered set outside any part has nothing that could show the feature in its place.
  if (!tool || !VORIMmiOrderedGeometricalSet_var(tool) || !part) return S_OK;
  VORIParentChildrenList_var children(this);
  if (!children) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORListValVORBaseUnknown_var users;
  children->ListChildren(users);
  // With no children at all, nothing can show this feature in its place.
  if (!users.Size()) return S_OK;

  VORListValVORBaseUnknown_var candidates;
  VORIMmiRepresentedChildrenAccess_var represented;
  HRESULT rc = VORMmiRepresentedChildrenFactory::CreateRepresentedChildrenAccess(represented);
  if (FAILED(rc) || !represented) {
    if (FAILED(rc))
      VOR_ASSERT_BOOL();
    else
      VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(represented->SetMechanicalFeature(part))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Restricts the children to those with an input description, so they need no such test later,
  // unlike the visible features added below.
  if (FAILED(represented->SetInterfaceFilter({"VORIInputDescription"}, {}))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  int found = represented->GetRepresentedChildren(candidates);
  represented = nullptr;
  // The visible features only complete a set of represented children; when none is found they are
  // not read.
  if (found) {
    VORListValVORBaseUnknown_var visible;
    if (FAILED(VORMecModServices::GetVisibleFeatures(part, dimension, visible))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    for (int i = 1; i <= visible.Size(); ++i) {
      VORBaseUnknown_var master;
      // Visible elements are compared through their master feature. Several may share one master,
      // and nothing here removes a candidate that occurs twice.
      VORMfProceduralServices::GetMasterFeature(visible[i], 0, master);
      VORIMmiMechanicalFeature_var masterFeature(master);
      // A master that is no mechanical feature cannot be this feature nor a candidate.
      if (!masterFeature) continue;
      // The feature is visible itself, so the answer set at the start stands. This returns before
      // any sample exists, hence without release.
      if (masterFeature->IsEqual(mechanical)) return S_OK;
      if (VORIInputDescription_var(masterFeature)) candidates.Append(VORBaseUnknown_var(masterFeature._raw()));
    }
  }
  if (!candidates.Size()) return S_OK;

  VORListValVORBaseUnknown_var self;
  // The feature alone forms the sample from which the filter is built; the candidates form the
  // sample it is applied to.
  self.Append(VORBaseUnknown_var(mechanical._raw()));
  VORMmrSample* all = nullptr;
  VORMmrSample* mine = nullptr;
  VORMmrFilter* filter = nullptr;
  // Every exit below releases what was made so far.
  auto release = [&](HRESULT iRc) {
    if (filter) filter->Release();
    if (mine) mine->Release();
    if (all) all->Release();
    return iRc;
  };
  // The second sample is made only if the first exists, so the single check below covers both
  // calls and release skips whatever is still null.
  rc = VORMmrSample::CreateIDMmrSample(candidates, all);
  if (SUCCEEDED(rc) && all) rc = VORMmrSample::CreateIDMmrSample(self, mine);
  if (FAILED(rc) || !all || !mine) {
    if (FAILED(rc))
      VOR_ASSERT_BOOL();
    else
      VOR_ASSERT_NULL_POINTER();
    return release(E_UNEXPECTED);
  }
  rc = VORMmrFilter::CreateMmrFilter(1, 1, mine, filter);
  if (FAILED(rc) || !filter) {
    if (FAILED(rc))
      VOR_ASSERT_BOOL();
    else
      VOR_ASSERT_NULL_POINTER();
    return release(E_UNEXPECTED);
  }
  VORListValVORBaseUnknown_var content;
  // The filter works on the candidate sample in place, so the content must be read after ApplyTo
  // and not before.
  if (FAILED(filter->ApplyTo(all)) || FAILED(all->GetSampleContent(content))) {
    VOR_ASSERT_BOOL();
    return release(E_UNEXPECTED);
  }
  // The last remaining candidate wins: with three left, entry 3 is taken, as the list counts from
  // 1. With none left the feature keeps showing as itself.
  if (content.Size()) oVisible = AsFilterable(content[content.Size()]);
  return release(S_OK);
}
