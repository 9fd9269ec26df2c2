// The sketch-profile section of the example: a view clipped by a sketch's chained lines, a section placed by a
// staircase sketch, and the clipping copied from one view to another.
#include <cstdio>
#include <memory>
#include <vector>

#include "DemoSections.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORHostSketchDocument.h"
#include "VORIPlxClipping.h"
#include "VORISpecObject.h"
#include "VORPlxClippingToolbox.h"
#include "VORTrace.h"

void PrintSketchProfileSection() {
  std::printf("== Sketch profiles ==\n");
  VORHostSketchDocument sketches("Sketches");
  VORHostDocument layout("Layout");
  VORBaseUnknown_var first, second;
  VORHostClippingView::CreateView(layout.Container(), "First", first);
  VORHostClippingView::CreateView(layout.Container(), "Second", second);
  VORIPlxClipping_var clipping(first);

  // Four lines of a square, drawn in no particular order nor direction.
  VORISpecObject_var outline(sketches.CreateLineSketch({0, 0, 40, 0, 40, 30, 0, 30, 40, 0, 40, 30, 0, 30, 0, 0}));
  VORMathPlane* plane = nullptr;
  std::vector<VORMathPoint2D> points;
  HRESULT rc = VORPlxClippingToolbox::GetGeometriesFromSketchClippingProfile(outline, plane, points);
  delete plane;
  std::printf("  clip outline from four lines: %s,", VORResultText(rc));
  for (const VORMathPoint2D& point : points) std::printf(" (%g, %g)", point.x, point.y);
  std::printf("\n");
  rc = VORHostSketchDocument::ClipViewBySketch(first, outline);
  std::printf("  view First clipped by it: %s\n", VORResultText(rc));

  // A staircase: the section runs along the first and third lines, stepping across on the second.
  VORISpecObject_var staircase(sketches.CreateLineSketch({0, 0, 10, 0, 10, 0, 10, 5, 10, 5, 20, 5}));
  VORListValVORMathPoint2D sectionPoints;
  std::vector<std::pair<VORMathPoint, VORMathVector>> pairs;
  plane = nullptr;
  rc = VORPlxClippingToolbox::GetGeometriesFromSketchProfile(staircase, plane, sectionPoints, pairs);
  delete plane;
  std::printf("  staircase section points: %s,", VORResultText(rc));
  for (int i = 1; i <= sectionPoints.Size(); ++i) std::printf(" (%g, %g)", sectionPoints[i].x, sectionPoints[i].y);
  std::printf("\n");
  for (const auto& [point, direction] : pairs)
    std::printf("    at (%g, %g, %g) looking (%g, %g, %g)\n", point.x, point.y, point.z, direction.x, direction.y,
                direction.z);
  plane = nullptr;
  rc = VORPlxClippingToolbox::RetrivePlaneFromProfile(staircase, 1, plane);
  if (plane) {
    const VORMathVector n = plane->GetNormal();
    std::printf("  section plane of the staircase: %s, normal (%g, %g, %g)\n", VORResultText(rc), n.x, n.y, n.z);
  }
  delete plane;

  rc = VORPlxClippingToolbox::TransfertClippingFromViews(first, second);
  VORIPlxClipping_var copy(second);
  VORListValVORMathPoint2D copied;
  copy->GetClipPolygon(copied);
  VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
  copy->GetClipProfileMode(mode);
  std::printf("  clipping copied to view Second: %s, %d polygon points, profile mode %d\n", VORResultText(rc),
              copied.Size(), static_cast<int>(mode));
}
