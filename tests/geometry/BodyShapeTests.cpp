// Bodies on solid-modeler shapes: their domains are the shape's pieces, with the shape's own closedness.
#include <gtest/gtest.h>

#include "VORBody.h"
#include "VORGeoFactory.h"
#include "VORShell.h"

namespace {

// Feeds a table of shapes to CreateBody and checks how many domains come back, the dimension of
// each one and, for shells, whether they are closed. A case holds a function instead of a finished
// shape, so the solid modeler runs inside the test body and not while the tests are being
// registered. The expected dimensions are listed in domain order. A second test covers shapes that
// cannot be built and the null body they lead to.
struct PieceCase {
  const char* name;
  VORBRepShape (*shape)();
  std::vector<int> dimensions;  // -2: a closed shell, 2: an open one
};

class BodyPiecesTest : public testing::TestWithParam<PieceCase> {};

TEST_P(BodyPiecesTest, DomainsFollowTheShape) {
  VORGeoFactory* factory = VORGeoFactory::Create();
  VORBody* body = factory->CreateBody(GetParam().shape());
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(static_cast<int>(GetParam().dimensions.size()), body->GetNbDomains());
  for (int i = 1; i <= body->GetNbDomains(); ++i) {
    // Domains count from 1 and the list from 0: domain 2 of TwoSolids is compared with
    // dimensions[1], which is 3.
    int expected = GetParam().dimensions[static_cast<std::size_t>(i - 1)];
    // The sign carries closedness alone, so -2 and 2 both expect dimension 2.
    EXPECT_EQ(expected < 0 ? -expected : expected, body->GetDomain(i)->GetLowDimension());
    if (auto* shell = dynamic_cast<const VORShell*>(body->GetDomain(i))) {
      EXPECT_EQ(expected < 0, shell->IsClosed());
    }
  }
  factory->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BodyPiecesTest,
    testing::Values(
        PieceCase{"Box", [] { return VORBRepShape::Box(VORMathO, 1, 2, 3); }, {3}},
        PieceCase{"Cylinder", [] { return VORBRepShape::Cylinder(VORMathO, VORMathVector(0, 0, 1), 1, 2); }, {3}},
        PieceCase{"TwoSolids",
                  [] {
                    // The unit boxes span x from 0 to 1 and from 5 to 6, so they share no face and
                    // stay two domains.
                    return VORBRepShape::Compound({VORBRepShape::Box(VORMathO, 1, 1, 1),
                                                   VORBRepShape::Box(VORMathPoint(5, 0, 0), 1, 1, 1)});
                  },
                  {3, 3}},
        PieceCase{"OpenShell", [] { return VORBRepShape::OpenBoxShell(VORMathO, 1, 1, 1); }, {2}}),
    [](const testing::TestParamInfo<PieceCase>& iInfo) { return std::string(iInfo.param.name); });

TEST(BodyShape, ShapesThatCannotBeBuiltAreNullAndMakeNoBody) {
  EXPECT_TRUE(VORBRepShape::Box(VORMathO, 0, 1, 1).IsNull());
  // NaN compares false with everything, so a plain "size <= 0" test would let it through.
  EXPECT_TRUE(VORBRepShape::Box(VORMathO, NAN, 1, 1).IsNull());
  EXPECT_TRUE(VORBRepShape::Cylinder(VORMathO, VORMathVector(0, 0, 0), 1, 1).IsNull());
  EXPECT_TRUE(VORBRepShape::Cylinder(VORMathO, VORMathVector(0, 0, 1), -1, 1).IsNull());
  VORGeoFactory* factory = VORGeoFactory::Create();
  EXPECT_EQ(nullptr, factory->CreateBody(VORBRepShape()));
  EXPECT_EQ(0, factory->GetNbBodies());
  factory->Release();
}

}  // namespace
