// The section-profile section of the example: an aligned profile unfolded segment by segment, and a staircase of
// parallel cuts built from separate lines given backwards.
#include <cstdio>

#include "DemoSections.h"
#include "VORPlxSectionProfile.h"
#include "VORTrace.h"

namespace {
void PrintPlanes(const char* iTitle, VORPlxSectionProfile& iProfile) {
  std::printf("  %s: %d points\n", iTitle, iProfile.Get2DProfileCount());
  // Profile points are numbered from 1 up to and including the count.
  for (int p = 1; p <= iProfile.Get2DProfileCount(); ++p) {
    VORMathPoint2D point;
    iProfile.Get2DProfilePoint(p, point);
    std::printf("    p%d = (%g, %g)\n", p, point.x, point.y);
  }
  // Each plane belongs to the segment between two neighbouring points, so there is one fewer than
  // there are points: three points give planes 1 and 2.
  for (int i = 1; i < iProfile.Get2DProfileCount(); ++i) {
    VORMathPlane plane;
    HRESULT rc = iProfile.GetSectionPlane(i, plane, VORPlxSectionProfileVersion621401);
    const VORMathPoint& o = plane.GetOrigin();
    const VORMathVector n = plane.GetNormal();
    std::printf("    section plane %d: %s, origin (%g, %g, %g) normal (%g, %g, %g)\n", i, VORResultText(rc), o.x, o.y,
                o.z, n.x, n.y, n.z);
  }
}
}  // namespace

void PrintSectionProfileSection() {
  std::printf("== Section profiles ==\n");
  const VORMathPlane plane;  // the xy plane
  VORPlxAlignedSectionProfile aligned;
  // Every two points make one line: (0, 0) to (10, 0), then (20, 5) to (10, 0). The second is
  // drawn towards the shared point, so it has to be turned round to continue the first.
  VORListValVORMathPoint2D lines{{0, 0}, {10, 0}, {20, 5}, {10, 0}};
  HRESULT rc = aligned.InitializeProfileFromLines(plane, lines);
  std::printf("  aligned profile from two lines: %s\n", VORResultText(rc));
  PrintPlanes("aligned", aligned);

  VORPlxOffsetSectionProfile offset;
  // The lines run from (10, 0) to (20, 0) and from (0, 5) to (10, 5). Taken in the opposite order
  // they make the staircase (0, 5), (10, 5), (10, 0), (20, 0), with its step at x = 10.
  VORListValVORMathPoint2D steps{{10, 0}, {20, 0}, {0, 5}, {10, 5}};
  rc = offset.InitializeProfileFromLines(plane, steps);
  std::printf("  offset profile from two lines given backwards: %s\n", VORResultText(rc));
  PrintPlanes("offset", offset);
}
