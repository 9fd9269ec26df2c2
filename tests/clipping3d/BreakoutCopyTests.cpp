// A breakout copied into another view: the copy owns a volume result of its own, empty until computed for the view
// that holds it, and neither breakout's changes, computation or removal reach the other's result.
#include <algorithm>
#include <limits>

#include "Clipping3DViewFixture.h"
#include "VORHostClippingView.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORSpecFaults.h"

namespace {

class BreakoutCopyTest : public Clipping3DViewTest {
 protected:
  void SetUp() override {
    Clipping3DViewTest::SetUp();
    ASSERT_EQ(S_OK, VORHostClippingView::CreateView(document->Container(), "Other", other));
  }
  void TearDown() override {
    other = nullptr;
    Clipping3DViewTest::TearDown();
  }
  static VORIMelBreakoutClippingManager_var Manager(const VORBaseUnknown_var& iView) {
    return VORIMelBreakoutClippingManager_var(iView);
  }
  // A square breakout of the view on the plane z = 0, its depth at -5, its prism computed for the view.
  VORIMelBreakoutDescription_var ComputedSquare() {
    VORMathPoint2D points[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    VORListPtrVORMathPoint2D profile;
    for (VORMathPoint2D& point : points) profile.Append(&point);
    VORIMelBreakoutDescription_var made = Manager(view)->CreateBreakout(
        VORMathPlane(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)), profile);
    EXPECT_TRUE(made);
    if (!made) return made;
    EXPECT_EQ(S_OK, made->SetDepthOffset(-5));
    EXPECT_EQ(S_OK, Compute(made));
    return made;
  }
  // The copy the other view holds, last of its breakouts.
  VORIMelBreakoutDescription_var CopyIntoOther(const VORIMelBreakoutDescription_var& iBreakout) {
    EXPECT_EQ(S_OK, Manager(other)->AddBreakout(iBreakout));
    VORListValVORBaseUnknown_var breakouts;
    EXPECT_EQ(S_OK, Manager(other)->GetBreakoutDescriptions(breakouts));
    return breakouts.Size() > 0 ? VORIMelBreakoutDescription_var(breakouts[breakouts.Size()]) : nullptr;
  }
  static VORIMel3DClippingVolumeResult_var ResultOf(const VORIMelBreakoutDescription_var& iBreakout) {
    return VORIMel3DClippingVolumeResult_var(VORIMelBreakoutDescriptionAccess_var(iBreakout)->GetBreakoutVolumeResult());
  }
  // Computed for the view above the breakout, as the scene graph asks it.
  static HRESULT Compute(const VORIMelBreakoutDescription_var& iBreakout) {
    VORIMel3DClippingVolumeResult_var result = ResultOf(iBreakout);
    return result ? result->ComputeResult(nullptr, 0.0, VORMathTransformation()) : E_FAIL;
  }
  // The lowest z of the stored prism, read from the attribute (no cache in between); +inf when none is stored.
  static double LowestZ(const VORIMel3DClippingVolumeResult_var& iResult) {
    VORRawColldouble coordinates;
    VORISpecAttrAccess_var access(iResult);
    VORISpecAttrKey_var key;
    if (access) key.Attach(access->GetAttrKey("PointsCoord"));
    double lowest = std::numeric_limits<double>::infinity();
    if (!key || FAILED(access->GetDoubleList(key, coordinates))) return lowest;
    // Point 0 stands at the origin for no vertex.
    for (int z = 6; z <= coordinates.Size(); z += 3) lowest = std::min(lowest, coordinates[z]);
    return lowest;
  }
  static const VORBaseUnknown* FatherOf(const VORBaseUnknown_var& iFeature) {
    VORBaseUnknown_var father;
    father.Attach(VORISpecObject_var(iFeature)->GetFather());
    return father ? father->GetImpl() : nullptr;
  }

  VORBaseUnknown_var other;
};

TEST_F(BreakoutCopyTest, TheCopyOwnsAResultOfItsOwnComputedForItsOwnDepth) {
  for (bool removeOriginal : {true, false}) {
    SCOPED_TRACE(removeOriginal ? "original removed" : "copy removed");
    VORIMelBreakoutDescription_var original = ComputedSquare();
    ASSERT_TRUE(original);
    VORIMel3DClippingVolumeResult_var originalResult = ResultOf(original);
    ASSERT_TRUE(originalResult && originalResult->HasResult());
    VORIMelBreakoutDescription_var copy = CopyIntoOther(original);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->IsEqual(original));
    VORIMel3DClippingVolumeResult_var copyResult = ResultOf(copy);
    ASSERT_TRUE(copyResult);
    EXPECT_FALSE(copyResult->IsEqual(originalResult));
    EXPECT_EQ(copy->GetImpl(), FatherOf(copyResult));
    EXPECT_FALSE(copyResult->HasResult());
    // The breakout handed in keeps its result and prism.
    EXPECT_TRUE(ResultOf(original)->IsEqual(originalResult));
    EXPECT_EQ(original->GetImpl(), FatherOf(originalResult));
    EXPECT_EQ(-5.0, LowestZ(originalResult));

    ASSERT_EQ(S_OK, copy->SetDepthOffset(-9));
    EXPECT_TRUE(originalResult->HasResult());
    ASSERT_EQ(S_OK, Compute(copy));
    EXPECT_EQ(-9.0, LowestZ(copyResult));
    EXPECT_EQ(-5.0, LowestZ(originalResult));

    // Either one's removal leaves the other's result whole.
    VORIMelBreakoutDescription_var removed = removeOriginal ? original : copy;
    VORIMel3DClippingVolumeResult_var kept = removeOriginal ? copyResult : originalResult;
    ASSERT_EQ(S_OK, Manager(removeOriginal ? view : other)->RemoveBreakout(removed));
    EXPECT_TRUE(removed->IsNull());
    EXPECT_TRUE((removeOriginal ? originalResult : copyResult)->IsNull());
    EXPECT_FALSE(kept->IsNull());
    EXPECT_TRUE(kept->HasResult());
    EXPECT_EQ(removeOriginal ? -9.0 : -5.0, LowestZ(kept));
    EXPECT_EQ(1, FeatureCount("BreakOutDescription"));
    EXPECT_EQ(1, FeatureCount("VolumeResult"));
    ASSERT_EQ(S_OK, Manager(removeOriginal ? other : view)->RemoveBreakout(removeOriginal ? copy : original));
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(BreakoutCopyTest, ABreakoutWithoutResultIsCopiedWithANewEmptyOne) {
  ASSERT_EQ(S_OK, clipping->SetClipINorOUT(true));
  VORIMelBreakoutDescription_var bare(AppendBreakout());
  VORIMelBreakoutDescription_var copy = CopyIntoOther(bare);
  ASSERT_TRUE(copy);
  VORIMel3DClippingVolumeResult_var result = ResultOf(copy);
  ASSERT_TRUE(result);
  EXPECT_EQ(copy->GetImpl(), FatherOf(result));
  EXPECT_FALSE(result->HasResult());
  VORBaseUnknown_var none;
  EXPECT_EQ(S_FALSE, VORMelAttrAccessToolbox::GetSpecObject(bare, "BreakoutVolumeResult", none));
  EXPECT_EQ(1, FeatureCount("VolumeResult"));
}

TEST_F(BreakoutCopyTest, ACopyWhoseResultCannotBeEmptiedLeavesNothingBehind) {
  VORIMelBreakoutDescription_var original = ComputedSquare();
  ASSERT_TRUE(original);
  log.Clear();
  VORSpecFaults::FailWrites(nullptr, "PointsCoord");
  EXPECT_EQ(E_UNEXPECTED, Manager(other)->AddBreakout(original));
  VORSpecFaults::Clear();
  EXPECT_FALSE(log.Assertions().empty());
  VORListValVORBaseUnknown_var breakouts;
  EXPECT_EQ(S_OK, Manager(other)->GetBreakoutDescriptions(breakouts));
  EXPECT_EQ(0, breakouts.Size());
  EXPECT_EQ(1, FeatureCount("BreakOutDescription"));
  EXPECT_EQ(1, FeatureCount("VolumeResult"));
  EXPECT_EQ(-5.0, LowestZ(ResultOf(original)));
}

}  // namespace
