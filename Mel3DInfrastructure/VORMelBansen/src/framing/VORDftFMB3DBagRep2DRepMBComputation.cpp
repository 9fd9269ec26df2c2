/*
 * Measures a bag's frame mini box with its 2D reps included when the flag given at creation asks
 * for it, and otherwise leaves the measuring to the base class. The base's GetFrameMiniBox calls
 * ComputeFrameMiniBox virtually and caches the answer, so only the measuring differs here.
 */
#include "VORDftFMB3DBagRep2DRepMBComputation.h"

#include "VOR3DViewpoint.h"
#include "VORMel2DRepBoundingBoxRender.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORDftFMB3DBagRep2DRepMBComputation, Implementation, VORDftFMB3DBagRep)

VORDftFMB3DBagRep2DRepMBComputation* VORDftFMB3DBagRep2DRepMBComputation::CreateRep(unsigned char iWith2DReps) {
  return new (std::nothrow) VORDftFMB3DBagRep2DRepMBComputation(iWith2DReps);
}

VORDftFMB3DBagRep2DRepMBComputation::VORDftFMB3DBagRep2DRepMBComputation(unsigned char iWith2DReps)
    : _with2DReps(iWith2DReps) {}

VORDftFMB3DBagRep2DRepMBComputation::~VORDftFMB3DBagRep2DRepMBComputation() = default;

VORDftFMB3DBagRep2DRepMBComputation::VORDftFMB3DBagRep2DRepMBComputation(
    const VORDftFMB3DBagRep2DRepMBComputation& iOther)
    : VORDftFMB3DBagRep(iOther), _with2DReps(iOther._with2DReps) {}

VORDftFMB3DBagRep2DRepMBComputation& VORDftFMB3DBagRep2DRepMBComputation::operator=(
    const VORDftFMB3DBagRep2DRepMBComputation& iOther) {
  if (this != &iOther) {
    // The base part brings along a cached box that was measured under the other object's flag, so
    // the flag has to be copied with it.
    VORDftFMB3DBagRep::operator=(iOther);
    _with2DReps = iOther._with2DReps;
  }
  return *this;
}

VOR2DBoundingBox* VORDftFMB3DBagRep2DRepMBComputation::ComputeFrameMiniBox(
    const VORMathTransformation& iTransformation) {
  if (!_with2DReps) return VORDftFMB3DBagRep::ComputeFrameMiniBox(iTransformation);
  VORSupport support(100, 100, nullptr);
  VORMel2DRepBoundingBoxRender render(support, iTransformation, 1, false);
  VOR3DRep* rep = IsAKindOf("VOR3DRep") ? static_cast<VOR3DRep*>(this) : nullptr;
  // The bag is drawn through a temporary viewpoint, because this render is given a list of
  // viewpoints to draw.
  VOR3DViewpoint* viewpoint = VOR3DViewpoint::Create();
  if (!viewpoint || !rep) {
    VOR_ASSERT_NULL_POINTER();
    if (viewpoint) viewpoint->Release();
    return nullptr;
  }
  viewpoint->AddRep(rep);
  VORViewpointList viewpoints;
  viewpoints.Append(viewpoint);
  render.DisableMarkerElements();
  render.DisableDynamicElements();
  // The flag is added to the modes already set, which stay in force.
  render.SetModeFlags(render.GetModeFlags() | VORRender::kDraw2DReps);
  render.SetFiltersApply(1);
  render.Draw(viewpoints, 0, 1.0f);
  VORMathPointf lo(0, 0, 0), hi(0, 0, 0);
  render.GetBoundingBox(lo, hi);
  // Taken out before the release, so the bag is not left attached to the temporary viewpoint.
  viewpoint->RemoveRep(rep);
  viewpoint->Release();
  // Also records the diagonal that GetFrameMiniBox later compares with the length tolerance.
  return _BoxFromCorners(lo, hi);
}
