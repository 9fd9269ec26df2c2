// The 3D clipping section of the example: a box activated on a view and the six planes of its clipping filter,
// the switch to one plane cut by the view's section plane, a space object added, checked and removed, a view cut
// by a cylinder at two sags and by a breakout with a non-convex profile.
#include <cstdio>

#include "VORHostSpaceObject.h"
#include "DemoSections.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORBody.h"
#include "VORGeoFactory.h"
#include "VORHost3DClippingView.h"
#include "VORHostClippingView.h"
#include "VOR3DPointsRep.h"
#include "VORHostDocument.h"
#include "VORHostSolidPart.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORIPolyMesh.h"
#include "VORMel3DClippingPrivateToolbox.h"
#include "VORMel3DClippingToolbox.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORMelContextualLinkServices.h"
#include "VORPLMProductReference.h"
#include "VORSysLog.h"
#include "VORTrace.h"
#include "VORRepPtr.h"
#include "VORVisClippingFilter.h"
#include "VORVisClippingVolumesFilter.h"


namespace {
// Rebuilds the box filter of the view and lists its planes. A null answer and a filter of another
// class both end in the "no box filter" line, because the cast gives null for either.
void PrintBoxFilter(VORHost3DClippingView* iHost, bool iUseCuttingPlane) {
  auto* filter = dynamic_cast<VORVisClippingFilter*>(iHost->RefreshBoxFilter(iUseCuttingPlane, true));
  if (!filter) {
    std::printf("  no box filter\n");
    return;
  }
  std::printf("  box filter: %d planes, mask %d\n", filter->GetPlaneCount(), filter->GetMask());
  // Planes are indexed from 0 but printed from 1.
  for (int i = 0; i < filter->GetPlaneCount(); ++i) {
    VORMathPointf point, normal;
    int first = 0, second = 0;
    filter->GetPlane(i, point, normal, first, second);
    // + 0.0f prints a negative zero as 0.
    std::printf("    %d. point (%g, %g, %g) normal (%g, %g, %g)\n", i + 1, point.x + 0.0f, point.y + 0.0f,
                point.z + 0.0f, normal.x + 0.0f, normal.y + 0.0f, normal.z + 0.0f);
  }
}

// A link from the root occurrence of a product down to the object.
PLMIOmbVirtualObjectDescriptor_var LinkTo(const VORBaseUnknown_var& iRoot, const VORBaseUnknown_var& iObject) {
  // The first wrapper finds the root occurrence of the product; the second, given an empty list,
  // yields the descriptor that becomes the link once its leaf is set. The link is null when no
  // descriptor comes back, and iObject must not be null.
  VORBaseUnknown_var rootOccurrence, descriptor;
  VORPLMOccurrenceWrapper(iRoot._raw()).GetRootOccurrence(rootOccurrence);
  VORPLMOccurrenceWrapper(rootOccurrence._raw(), VORListValVORBaseUnknown_var()).GetVODescriptor(descriptor);
  PLMIOmbVirtualObjectDescriptor_var link(descriptor);
  if (link) link->SetLeafObject(iObject->GetImpl());
  return link;
}

// Meshes the same cylinder at two sags on a view of its own, so the box and the space object of
// the front view play no part in the counts.
void PrintCylinderMeshes(VORHostDocument& iDocument) {
  VORHostSolidPart part(iDocument.Container());
  VORBaseUnknown_var root = VORPLMProductReference::Create("Assembly");
  VORBaseUnknown_var view;
  if (FAILED(VORHostClippingView::CreateView(iDocument.Container(), "Cut view", view))) return;
  VORHost3DClippingView* host = VORHost3DClippingView::Of(view);
  int index = 0;
  HRESULT rc = host->AddSpaceObjectLink(LinkTo(root, part.Cylinder()), index);
  std::printf("  cylinder (radius 10, height 50) as a space object of a view: %s\n", VORResultText(rc));
  if (FAILED(rc)) return;
  VORIMel3DClipping_var clipping(view);
  // Taking the sag as the largest gap between arc and chord, a circle of radius 10 needs at least
  // 7 sides at 1.0 (gap 0.99) and 32 at 0.05 (gap 0.048), so the second pass should print more
  // triangles.
  for (double sag : {1.0, 0.05}) {
    // A new sag drops the meshes; the next build makes them again.
    host->SetSAG3D(sag);
    // The build must come before the copy, which reads the result left on the model. The filter is
    // new in each pass, so its counts belong to the current sag.
    VORMel3DClippingPrivateToolbox::BuildVolumeResult(nullptr, clipping);
    VORVisClippingVolumesFilter* filter = VORVisClippingVolumesFilter::Create(3, 15);
    VORMel3DClippingPrivateToolbox::CopyResultFromModelToVisuFilter(clipping, *filter);
    VORVisClippingVolume* volume = filter->GetVolume(0);
    std::printf("    sag %g: %d volume(s), %d triangles\n", sag, filter->GetVolumeCount(),
                volume ? volume->GetTriangleCount() : 0);
    filter->Release();
  }
  // The view lives on in the document while part ends with this function, so the link to the
  // cylinder is removed first.
  host->RemoveAllSpaceObjectLink();
}

void PrintBreakout(VORHostDocument& iDocument) {
  VORBaseUnknown_var view;
  if (FAILED(VORHostClippingView::CreateView(iDocument.Container(), "Detail view", view))) return;
  VORHost3DClippingView* host = VORHost3DClippingView::Of(view);
  VORRepPtr<VOR3DPointsRep> content(VOR3DPointsRep::CreateRep({{-20, -20, -20}, {20, 20, 20}}));
  host->GetBagRep()->AddChild(content.get());
  // A notch: five points, one of them pointing into the profile.
  VORMathPoint2D points[5] = {{0, 0}, {6, 0}, {6, 4}, {3, 1}, {0, 4}};
  // The list holds addresses into the points array, so the loop must bind by reference: a copy
  // would leave dangling pointers. The profile turns left at (6, 0) and right at (3, 1), which
  // makes it non-convex.
  VORListPtrVORMathPoint2D profile;
  for (VORMathPoint2D& point : points) profile.Append(&point);
  VORIMelBreakoutClippingManager_var manager(view);
  // The plane has its origin at z = 5 and its axes along x and y, so the profile point (3, 1) lies
  // at (3, 1, 5).
  VORIMelBreakoutDescription_var breakout = manager->CreateBreakout(
      VORMathPlane(VORMathPoint(0, 0, 5), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)), profile);
  std::printf("  breakout with a five-point notched profile: %s\n", breakout ? "made" : "refused");
  if (!breakout) return;
  // As a host does, the view's own positioning gives the scale the prism is meshed at.
  VORIDftViewPositioning_var positioning(view);
  // The null second argument says there is no earlier filter; the call after the switch-off passes
  // this one back in.
  VORVisFilter* filter = VORMel3DClippingPrivateToolbox::CreateBreakoutClipping(
      host->GetBagRep(), nullptr, nullptr, manager, VORMathTransformation(), positioning);
  auto* volumes = dynamic_cast<VORVisClippingVolumesFilter*>(filter);
  VORIMel3DClippingVolumeResult_var result(VORIMelBreakoutDescriptionAccess_var(breakout)->GetBreakoutVolumeResult());
  // Vertex numbers start at 1 and the point count includes the unused slot 0: a count of 11 is
  // printed as 10, the corners of a prism on five points.
  if (result && result->HasResult())
    std::printf("  its prism: %d vertices (numbered from 1), %d triangles\n", result->GetPointCount() - 1,
                result->GetTriangleCount());
  std::printf("  breakout filter: %d volume(s), %d filter(s) on the view's rep\n",
              volumes ? volumes->GetVolumeCount() : 0, host->GetBagRep()->GetFilterCount());
  // Switching off changes the description; the filter follows in the next call, whose answer
  // replaces the old pointer and may be null.
  breakout->SetActive(false);
  filter = VORMel3DClippingPrivateToolbox::CreateBreakoutClipping(host->GetBagRep(), filter, nullptr, manager,
                                                                 VORMathTransformation(), positioning);
  std::printf("  breakout switched off: %s, %d filter(s) on the view's rep\n", filter ? "filter kept" : "no filter",
              host->GetBagRep()->GetFilterCount());
  if (filter) filter->Release();
}
}  // namespace

// Runs the box and the space object on one view, then the cylinder and the breakout on views of
// their own in the same document. Apart from a missing front view, failures are printed and the
// section goes on.
void PrintClipping3DSection() {
  std::printf("== 3D clipping ==\n");
  VORHostDocument document("Clipping3D");
  VORBaseUnknown_var view;
  if (FAILED(VORHostClippingView::CreateView(document.Container(), "Front view", view))) {
    std::printf("  cannot create the view\n");
    return;
  }
  VORHost3DClippingView* host = VORHost3DClippingView::Of(view);
  // One corner and its three neighbours: p1, p2 and p3 each lie 10 from p0, along x, y and z,
  // which puts the opposite corner at (10, 10, 5).
  VORMathPoint p0(0, 0, -5), p1(10, 0, -5), p2(0, 10, -5), p3(0, 0, 5);
  std::printf("  box from (0, 0, -5) to (10, 10, 5): %s\n",
              VORResultText(host->SetBoxObject(p0, p1, p2, p3, VORIMel3DBoxClipping::ClosedBox)));
  // The result is stored before printing because C++ leaves the order of function arguments open:
  // inside the printf call, GetBoxActivation could run before the activation. The space object's
  // add and remove calls below are split for the same reason.
  HRESULT rc = host->SetBoxActivation(true);
  std::printf("  box activation: %s, active %s\n", VORResultText(rc), host->GetBoxActivation() ? "yes" : "no");
  PrintBoxFilter(host, false);

  // The corners and the activation stay as they were; the mode changes, and the refresh is now
  // asked to use the cutting plane.
  std::printf("  one plane, cut by the section plane: %s\n",
              VORResultText(host->SetBoxObject(p0, p1, p2, p3, VORIMel3DBoxClipping::OnePlane)));
  PrintBoxFilter(host, true);

  // The inner block ends the lives of the object, the root and the link before the factory that
  // made the body is released.
  VORGeoFactory* factory = VORGeoFactory::Create();
  {
    VORBody* body = factory->CreateBody();
    VORDomain* volume = VORDomain::Create(3);
    body->AddDomain(volume);
    volume->Release();
    auto* object = new VORHostSpaceObject;
    object->body = body;
    VORBaseUnknown_var designated;
    // Attach takes over the reference that came with new, so no matching release is needed here.
    designated.Attach(object);
    VORBaseUnknown_var root;
    root.Attach(new VORPLMProductReference("Housing"));
    PLMIOmbVirtualObjectDescriptor_var link = VORMelContextualLinkServices::InstantiateEmptyVOD();
    link->SetRootComponent(root);
    link->SetLeafObject(designated);
    // Filled in by the add call; the status query and the removal both rely on it.
    int index = 0;
    rc = host->AddSpaceObjectLink(link, index);
    std::printf("  space object added: %s, index %d of %d\n", VORResultText(rc), index,
                host->GetSpaceObjectLinkCount());
    std::printf("  its link status: %s\n", VORResultText(host->GetSpaceObjectLinkStatus(index)));
    rc = host->RemoveSpaceObjectLink(index);
    std::printf("  removed: %s, %d left\n", VORResultText(rc), host->GetSpaceObjectLinkCount());
  }
  factory->Release();
  PrintCylinderMeshes(document);
  PrintBreakout(document);
}
