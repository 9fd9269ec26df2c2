// The view clipping section of the example: a view clipped by a rectangle with back and front planes, then by a
// circle and by a polygon; the planes handed to the scene graph and each scissor filter are printed.
#include <cstdio>
#include <string>

#include "DemoSections.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORIMelPosition3D.h"
#include "VORPlxClippingToolbox.h"
#include "VORSysLog.h"
#include "VORTrace.h"
#include "VORVisCircularScissorFilter.h"
#include "VORVisPolygonalScissorFilter.h"

namespace {
// Prints the planes that the toolbox merges for the scene graph. The buffers hold three planes,
// nine floats for points and nine for normals, so no more than three may come back.
void PrintPlanes(const VORBaseUnknown_var& iView, bool iWithSection) {
  float origins[9] = {}, normals[9] = {};
  int frontFlags[3] = {}, allFlags[3] = {};
  // Starts at 0, so a call that fails without setting it leads to no plane lines.
  int count = 0;
  bool sectionAdded = false;
  HRESULT rc = VORPlxClippingToolbox::GetClipPlaneSynthesis(iView, iView, nullptr, iWithSection, origins, normals,
                                                            frontFlags, allFlags, count, sectionAdded);
  std::printf("  planes %s the section: %s, count %d, section added %s\n", iWithSection ? "with" : "without",
              VORResultText(rc), count, sectionAdded ? "yes" : "no");
  // Plane i fills entries 3 * i to 3 * i + 2: the second plane, i = 1, is read from entries 3, 4
  // and 5.
  for (int i = 0; i < count; ++i)
    std::printf("    %d. origin (%g, %g, %g) normal (%g, %g, %g) front flag %d all flag %d\n", i + 1, origins[3 * i],
                origins[3 * i + 1], origins[3 * i + 2], normals[3 * i], normals[3 * i + 1], normals[3 * i + 2],
                frontFlags[i], allFlags[i]);
}

// Creates a scissor filter for the current profile, prints it by its class and releases it. The
// flag lets the caller ask for a rectangle in polygon form; null means that there is no scissor to
// print.
void PrintScissor(const VORBaseUnknown_var& iView, const VORMathPlane& iPlane, bool iRectangleAsPolygon) {
  VORVisFilter* filter = VORPlxClippingToolbox::CreateClippingVisFilter(iView, iPlane, iRectangleAsPolygon);
  if (!filter) {
    std::printf("  scissor: none\n");
    return;
  }
  // Both branches leave the output line open, because the plane origin and the boundary state are
  // appended below for either shape.
  if (auto* circle = dynamic_cast<VORVisCircularScissorFilter*>(filter)) {
    float u = 0, v = 0;
    circle->GetCenter(u, v);
    std::printf("  scissor: circle centre (%g, %g) radius %g", u, v, circle->GetRadius());
  } else if (auto* polygon = dynamic_cast<VORVisPolygonalScissorFilter*>(filter)) {
    std::printf("  scissor: polygon of %d points", polygon->GetPointCount());
    for (int i = 0; i < polygon->GetPointCount(); ++i) {
      float u = 0, v = 0;
      polygon->GetPoint(i, u, v);
      std::printf(" (%g, %g)", u, v);
    }
  }
  // The static_cast relies on the result being a scissor filter, as both classes tested above are.
  // The origin is a reference into the filter, so Release has to wait until it has been printed.
  const VORMathPointf& origin = static_cast<VORVisScissorFilter*>(filter)->GetOrigin();
  std::printf(", plane origin (%g, %g, %g), boundaries %s\n", origin.x, origin.y, origin.z,
              filter->GetBoundariesVisible() ? "shown" : "hidden");
  filter->Release();
}
}  // namespace

// Works on one view throughout, so each profile builds on the state left by the one before: the
// front and back planes set for the rectangle stay active for the circle and the polygon.
void PrintClippingSection() {
  std::printf("== View clipping ==\n");
  VORHostDocument document("Clipping");
  VORBaseUnknown_var view;
  if (FAILED(VORHostClippingView::CreateView(document.Container(), "Front view", view))) {
    std::printf("  cannot make a view (is LayoutViews.feat beside the program?)\n");
    return;
  }
  VORIPlxClipping_var clipping(view);
  VORIMelPosition3D_var position(view);
  // Clipping and position are two interfaces of the same view, and both are needed before any
  // setting is made.
  if (!clipping || !position) {
    std::printf("  the view answers no clipping\n");
    return;
  }
  // The view and each scissor get this same plane, so profile coordinates mean the same in both:
  // the rectangle's corner (-40, -30) is the point (-40, -30, 50).
  const VORMathPlane viewPlane(VORMathPoint(0, 0, 50), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
  position->SetPositionPlane(viewPlane);
  VORHostClippingView::Of(view)->SetPlanesFlags(true, false);

  std::printf(" Rectangle -40 40 x -30 30, back plane 20, front plane 10:\n");
  clipping->SetClipRectangle(-40, 40, -30, 30);
  // Shape and mode are separate calls for all three profiles, so a change of profile has to change
  // both.
  clipping->SetClipProfileMode(VORIPlxClipping::Rectangle);
  clipping->SetBackClippingOffset(20);
  // The offset is set before the activation, here and for the front plane, so a plane is already
  // in its place when it is switched on.
  clipping->SetBackClippingActivation(true);
  clipping->SetFrontClippingOffset(10);
  clipping->SetFrontClippingActivation(true);
  PrintPlanes(view, false);
  PrintPlanes(view, true);
  PrintScissor(view, viewPlane, false);
  // The same rectangle again, now requested as a polygon, to compare the two kinds of filter.
  PrintScissor(view, viewPlane, true);

  std::printf(" Circle centre (5, -5) radius 25:\n");
  clipping->SetClipCircle(VORMathPoint2D(5, -5), 25);
  clipping->SetClipProfileMode(VORIPlxClipping::Circle);
  PrintScissor(view, viewPlane, false);

  std::printf(" Polygon (0, 0) (30, 0) (30, 20) (10, 35):\n");
  clipping->SetClipPolygon(VORListValVORMathPoint2D{{0, 0}, {30, 0}, {30, 20}, {10, 35}});
  clipping->SetClipProfileMode(VORIPlxClipping::Polygon);
  PrintScissor(view, viewPlane, false);
  // The refusal's check goes to the log; it is shown here instead.
  std::string check;
  // The sink keeps a reference to the local string, so the previous sink must be restored before
  // the string goes out of scope. Each message overwrites the last, so the final one is what gets
  // printed.
  VORSysLogSink previous = VORSetSysLogSink([&check](VORSysLogEntry, const std::string& iText) { check = iText; });
  // The edge from (0, 0) to (10, 10) and the edge from (10, 0) to (0, 10) cross at (5, 5), so this
  // outline cuts itself.
  HRESULT rc = clipping->SetClipPolygon(VORListValVORMathPoint2D{{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  VORSetSysLogSink(previous);
  std::printf(" A bow-tie polygon is refused: %s, %s", VORResultText(rc), check.c_str());
}
