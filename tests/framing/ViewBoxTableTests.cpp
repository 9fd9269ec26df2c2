// The constant tables of the view box, checked against what they stand for: the orientation matrices are
// the rotations they name, the unfolding schemes give the valid primary/top pairs, the 24 primary view planes
// follow their construction rule, and the relation table unfolds every box into faces of that box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FramingTestSupport.h"
#include "VORLogCapture.h"
#include "VORMathTransformation.h"
#include "VORMelViewBox.h"

namespace {
const VORNuvViewEnum::NuvViewSide kSides[4] = {VORNuvViewEnum::NuvViewSideTop, VORNuvViewEnum::NuvViewSideBottom,
                                               VORNuvViewEnum::NuvViewSideLeft, VORNuvViewEnum::NuvViewSideRight};
const VORMelViewBoxDefs::NuvViewBoxAxisMode kModes[2] = {VORMelViewBoxDefs::NuvViewBoxAxisCenter,
                                                         VORMelViewBoxDefs::NuvViewBoxAxisCorner};

NuvViewType View(int iType) { return static_cast<NuvViewType>(iType); }

// Code / 2 selects the axis and an odd code the negative sense: 4 is +Z, 5 is -Z.
VORMathVector Direction(int iCode) {
  VORMathVector d(0, 0, 0);
  double sign = iCode % 2 ? -1.0 : 1.0;
  if (iCode / 2 == 0) d.x = sign;
  if (iCode / 2 == 1) d.y = sign;
  if (iCode / 2 == 2) d.z = sign;
  return d;
}

// The construction rule of the primary view planes: 4h + r has direction h first, the r-th direction off
// h's axis (in code order) second, and their cross product third.
VORMath3x3Matrix PrimaryPlaneByRule(int iValue) {
  // For value 11, h is 2 and r is 3. The codes off the Y axis are 0, 1, 4 and 5, so the second
  // direction is code 5. The columns become +Y, -Z and their cross product -X.
  int h = iValue / 4, r = iValue % 4;
  std::vector<int> off;
  for (int code = 0; code < 6; ++code)
    if (code / 2 != h / 2) off.push_back(code);
  // Dropping both codes of h's axis leaves four entries, so r, which is 0 to 3, stays in range.
  // The value itself must be 0 to 23.
  VORMathVector first = Direction(h), second = Direction(off[static_cast<std::size_t>(r)]);
  return VORMath3x3Matrix(first, second, first ^ second);
}

// P \ T -> scheme, -1 for no scheme.
const int kSchemes[6][6] = {{-1, 1, 2, 0, 3, -1}, {2, -1, -1, 0, 3, 1}, {1, -1, -1, 0, 3, 2},
                            {3, 1, 2, -1, -1, 0}, {0, 1, 2, -1, -1, 3}, {-1, 1, 2, 0, 3, -1}};

// Views 1 and 6 face along the first dimension, 2 and 3 along the second, 4 and 5 along the third.
// With 10, 20, 30, view 6 gives 5, view 3 gives 10 and view 5 gives 15. View 6 has to be tested
// before the comparison with 3, or it would take the third dimension.
double HalfDim(int iType, const double iDims[3]) { return 0.5 * iDims[iType == 1 || iType == 6 ? 0 : iType <= 3 ? 1 : 2]; }

VORMathVector Normal(const VORMathPlane& iPlane) { return iPlane.GetNormal(); }

// The view that looks along the same box axis from the other side.
int Opposite(int iType) {
  // Indexed by view type, so entry 0 is only a filler. The pairs are 1 and 6, 2 and 3, 4 and 5.
  static const int kOpposite[7] = {0, 6, 3, 2, 5, 4, 1};
  return kOpposite[iType];
}
}  // namespace

TEST(ViewBoxTables, TheOrientationOfEachViewOfTheFirstSchemeIsTheRotationTheTableNames) {
  // Scheme 0 with primary 1: view t has orientation t - 1.
  struct Case {
    int view;
    VORMathVector axis;
    double angle;
  } cases[] = {{1, {0, 1, 0}, 0.0},     {2, {0, 1, 0}, -VORPIBY2}, {3, {0, 1, 0}, VORPIBY2},
               {4, {1, 0, 0}, -VORPIBY2}, {5, {1, 0, 0}, VORPIBY2}, {6, {0, 1, 0}, VORPI}};
  NuvViewType top = NuvViewType4;
  // Zero dimensions put every plane through the origin, which leaves the orientation as the one
  // thing that can differ.
  VORMelViewBox box(VORMathPoint(0, 0, 0), 0, 0, 0, NuvViewType1, VORMath3x3Matrix(),
                    VORMelViewBoxDefs::NuvViewBoxAxisCenter, &top);
  ASSERT_EQ(0, box.GetUnfoldingScheme());
  for (const Case& c : cases) {
    VORMath3x3Matrix r =
        VORMathTransformation::Rotation(VORMathPoint(0, 0, 0), c.axis, c.angle).GetMatrix();
    VORMathPlane plane;
    ASSERT_EQ(S_OK, box.GetPlaneFromProjectionType(View(c.view), plane)) << c.view;
    // The columns of the rotation are the plane's first direction, second direction and normal.
    // For view 2, turning by -90 degrees about Y sends Z to -X, so the plane faces -X. The
    // tolerance absorbs the rounding of sine and cosine.
    EXPECT_TRUE(PlaneIs(plane, VORMathPoint(0, 0, 0), r.GetColumn(1), r.GetColumn(2), 1e-12)) << "view " << c.view;
    EXPECT_TRUE(Near(Normal(plane), r.GetColumn(3))) << "view " << c.view;
  }
}

// Walks all 36 pairs. Those where the top view equals the primary or lies opposite to it have no
// scheme, which leaves four top views for each primary and 24 valid pairs.
TEST(ViewBoxTables, EachValidPrimaryTopPairHasItsSchemeAndTheTopViewOnSideZero) {
  for (int p = 1; p <= 6; ++p)
    for (int t = 1; t <= 6; ++t) {
      VORLogCapture log;
      NuvViewType top = View(t);
      VORMelViewBox box(VORMathPoint(0, 0, 0), 1, 1, 1, View(p), VORMath3x3Matrix(),
                        VORMelViewBoxDefs::NuvViewBoxAxisCenter, &top);
      NuvViewType primary = NuvViewType1;
      box.GetPrimaryViewType(primary);
      const int expected = kSchemes[p - 1][t - 1];
      // An impossible pair must be repaired to primary view 1 with scheme 0, and logged. Its
      // requested top view is gone by then, so the neighbour check below does not apply.
      if (expected < 0) {
        EXPECT_TRUE(log.Saw("Illegal primary/top view type.")) << p << "/" << t;
        EXPECT_EQ(NuvViewType1, primary) << p << "/" << t;
        EXPECT_EQ(0, box.GetUnfoldingScheme()) << p << "/" << t;
        continue;
      }
      EXPECT_TRUE(log.Assertions().empty()) << p << "/" << t;
      EXPECT_EQ(View(p), primary);
      EXPECT_EQ(expected, box.GetUnfoldingScheme()) << p << "/" << t;
      NuvViewType onTop = NuvViewType1;
      // Ties the scheme number to its effect: the view passed as top must be the one found on the
      // primary's top side.
      EXPECT_EQ(S_OK, box.GetRelatedViewType(View(p), VORNuvViewEnum::NuvViewSideTop, onTop));
      EXPECT_EQ(View(t), onTop) << p << "/" << t;
    }
}

// Six first directions with four second directions each give the 24 values. The entries are 0, 1
// or -1, so exact comparison works without a tolerance; a determinant of 1 rules out a mirrored
// axis.
TEST(ViewBoxTables, ThePrimaryViewPlanesFollowTheirRuleAndAreRotations) {
  for (int value = 0; value < 24; ++value) {
    VORLogCapture log;
    VORMelViewBox box(VORMathPoint(0, 0, 0), 0, 0, 0, NuvViewType1, static_cast<VORMelViewBox::VORPlxPrimaryViewPlane>(value),
                      VORMelViewBoxDefs::NuvViewBoxAxisCenter, nullptr);
    EXPECT_TRUE(log.Assertions().empty()) << value;
    EXPECT_EQ(PrimaryPlaneByRule(value), box.GetAxisMatrix()) << value;
    EXPECT_EQ(1.0, box.GetAxisMatrix().Determinant()) << value;
  }
}

// Every valid pair, every axis-aligned orientation and both axis modes: the six planes are the six faces of
// one box, each neighbour lies where the unfolded drawing puts it, and neighbourhood goes both ways.
TEST(ViewBoxTables, EveryBoxUnfoldsIntoTheFacesOfThatBox) {
  // Three different dimensions and an origin away from zero make a swapped dimension or a
  // forgotten offset visible. The loops build 24 pairs times 24 planes times 2 modes, 1152 boxes.
  const double dims[3] = {10, 20, 30};
  const VORMathPoint origin(1, 2, 3);
  for (int p = 1; p <= 6; ++p)
    for (int t = 1; t <= 6; ++t) {
      if (kSchemes[p - 1][t - 1] < 0) continue;
      for (int value = 0; value < 24; ++value)
        for (VORMelViewBoxDefs::NuvViewBoxAxisMode mode : kModes) {
          SCOPED_TRACE(testing::Message() << "primary " << p << " top " << t << " plane " << value << " mode " << mode);
          VORLogCapture log;
          NuvViewType top = View(t);
          VORMelViewBox box(origin, dims[0], dims[1], dims[2], View(p),
                            static_cast<VORMelViewBox::VORPlxPrimaryViewPlane>(value), mode, &top);
          // Indexed by view type from 1 to 6; element 0 stays unused.
          VORMathPlane planes[7];
          for (int u = 1; u <= 6; ++u) ASSERT_EQ(S_OK, box.GetPlaneFromProjectionType(View(u), planes[u]));
          // The box centre: in mode 1 the primary plane starts at the origin, a corner.
          VORMathPoint center = origin;
          if (mode == VORMelViewBoxDefs::NuvViewBoxAxisCorner) {
            EXPECT_TRUE(planes[p].GetOrigin().DistanceTo(origin) < 1e-12);
            center = VORMathPoint(0, 0, 0);
            // Views 1, 2 and 4 face along three perpendicular axes. Each plane's offset along its
            // normal, less half the matching dimension, is the centre's coordinate on that axis.
            // For primary 1, top 4 and plane 0, view 1 lies at z = 3, so the centre has z = 3 - 5
            // = -2; the whole centre is (11, 17, -2).
            for (int u : {1, 2, 4}) {
              VORMathVector n = Normal(planes[u]);
              double middle = ((planes[u].GetOrigin() - VORMathPoint(0, 0, 0)) * n) - HalfDim(u, dims);
              center = center + middle * n;
            }
          }
          for (int u = 1; u <= 6; ++u) {
            VORMathVector n = Normal(planes[u]);
            // Opposite views look along one axis from both sides; each plane is a face of the box.
            EXPECT_TRUE(Near(n, -Normal(planes[Opposite(u)]))) << "views " << u << " and " << Opposite(u);
            // In corner mode views 1, 2 and 4 meet this by the way the centre was built, so views
            // 3, 5 and 6 carry the proof. In centre mode the centre is the given origin and all
            // six are independent checks.
            EXPECT_NEAR(HalfDim(u, dims), (planes[u].GetOrigin() - center) * n, 1e-9) << "view " << u;
            if (mode == VORMelViewBoxDefs::NuvViewBoxAxisCorner) {
              for (int w : {1, 2, 4}) {
                // A corner is half a dimension away from the centre along all three axes. The
                // absolute value is needed because the corner may lie on either side.
                EXPECT_NEAR(HalfDim(w, dims), std::fabs((planes[u].GetOrigin() - center) * Normal(planes[w])), 1e-9)
                    << "view " << u << " starts at a corner";
              }
            }
            for (VORNuvViewEnum::NuvViewSide side : kSides) {
              NuvViewType r = NuvViewType1;
              HRESULT rc = box.GetRelatedViewType(View(u), side, r);
              ASSERT_TRUE(rc == S_OK || rc == S_FALSE);
              // S_FALSE means that the drawing has no view on that side, which is a valid answer;
              // r was not filled and must not be used.
              if (rc == S_FALSE) continue;
              const VORMathVector d1 = planes[u].GetFirstDirection(), d2 = planes[u].GetSecondDirection();
              // The neighbour faces the way its side points in the current view. With view 1 and
              // the identity axis, the right side points along +X, and view 3 there has the normal
              // +X.
              const VORMathVector expected = side == VORNuvViewEnum::NuvViewSideTop      ? d2
                                             : side == VORNuvViewEnum::NuvViewSideBottom ? -d2
                                             : side == VORNuvViewEnum::NuvViewSideLeft   ? -d1
                                                                                         : d1;
              EXPECT_TRUE(Near(expected, Normal(planes[r]))) << "view " << r << " on side " << side << " of " << u;
              // Flipping the lowest bit turns a side into its opposite: top 0 and bottom 1, left 2
              // and right 3. This relies on those enum values. Right of view 1 is view 3, and left
              // of view 3 is view 1.
              const VORNuvViewEnum::NuvViewSide back = static_cast<VORNuvViewEnum::NuvViewSide>(side ^ 1);
              NuvViewType again = NuvViewType1;
              EXPECT_EQ(S_OK, box.GetRelatedViewType(r, back, again));
              EXPECT_EQ(View(u), again);
              VORMathPlane related;
              NuvViewType relatedType = NuvViewType1;
              // The combined query must give the same view and plane as the two separate ones.
              EXPECT_EQ(S_OK, box.GetRelatedViewProp(View(u), side, relatedType, related));
              EXPECT_TRUE(PlaneIs(related, planes[r].GetOrigin(), planes[r].GetFirstDirection(),
                                  planes[r].GetSecondDirection()));
            }
          }
          // The primary view has a neighbour on every side.
          for (VORNuvViewEnum::NuvViewSide side : kSides) {
            NuvViewType r = NuvViewType1;
            EXPECT_EQ(S_OK, box.GetRelatedViewType(View(p), side, r));
          }
          // Sides without a neighbour were queried as well, so this also shows that an S_FALSE
          // answer logs no assertion.
          EXPECT_TRUE(log.Assertions().empty());
        }
    }
}

TEST(ViewBoxTables, TheIsometricSidesLookThroughTheCentreAlongTheirTableDirections) {
  // About 0.707, 0.816 and 0.408. Each pair of directions is of unit length and perpendicular: a *
  // a + 2 * c * c = 2/3 + 1/3 = 1. For the first side the cross product is (-1, 1, 1) divided by
  // the square root of 3, a look along a diagonal.
  const double s = VORSqrt2 * 0.5, a = VORInvSqrt3 * VORSqrt2, c = VORInvSqrt3 * VORInvSqrt2;
  struct Case {
    VORNuvViewEnum::NuvViewSide side;
    VORMathVector first, second;
  } cases[] = {{VORNuvViewEnum::NuvViewSideIsometric1, {s, 0, s}, {c, a, -c}},
               {VORNuvViewEnum::NuvViewSideIsometric2, {s, 0, -s}, {-c, a, -c}},
               {VORNuvViewEnum::NuvViewSideIsometric3, {s, 0, s}, {-c, a, c}},
               {VORNuvViewEnum::NuvViewSideIsometric4, {s, 0, -s}, {c, a, c}}};
  NuvViewType top = NuvViewType4;
  VORMelViewBox box(VORMathPoint(0, 0, 0), 10, 20, 30, NuvViewType1, VORMath3x3Matrix(),
                    VORMelViewBoxDefs::NuvViewBoxAxisCorner, &top);
  for (const Case& k : cases) {
    NuvViewType type = NuvViewType1;
    VORMathPlane plane;
    ASSERT_EQ(S_OK, box.GetRelatedViewProp(NuvViewType1, k.side, type, plane)) << k.side;
    EXPECT_EQ(NuvViewTypeIsometric, type);
    // All four planes pass through the box centre. With the origin at a corner it lies half of 20
    // along X, half of 30 along Y and half of 10 back along Z, because the box extends behind its
    // primary plane.
    EXPECT_TRUE(PlaneIs(plane, VORMathPoint(10, 15, -5), k.first, k.second, 1e-12)) << k.side;
  }
}
