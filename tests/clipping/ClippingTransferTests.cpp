// The copy of a whole view clipping from one view to another: what is copied, in which order, and where the target
// refuses.
#include "ClippingTestSupport.h"
#include "VORPlxClippingToolbox.h"

namespace {
class ClippingTransferTest : public ClippingViewTest {
 protected:
  // The base fixture comes first because the second view is made on top of what it sets up. The
  // assertion stops a test early if the new view does not offer the clipping interface.
  void SetUp() override {
    ClippingViewTest::SetUp();
    source = NewView();
    sourceClipping = source;
    ASSERT_TRUE(sourceClipping);
  }
  // Releases in the reverse order of SetUp, and before the base fixture tears down what the view
  // was made from.
  void TearDown() override {
    sourceClipping = nullptr;
    source = nullptr;
    ClippingViewTest::TearDown();
  }
  VORBaseUnknown_var source;
  VORIPlxClipping_var sourceClipping;
};
}  // namespace

TEST_F(ClippingTransferTest, RectangleOnlySourceCopiesRectanglePropertiesModeAndActivations) {
  ASSERT_EQ(S_OK, sourceClipping->SetClipRectangle(-2, 3, -4, 5));
  ASSERT_EQ(S_OK, sourceClipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::TransfertClippingFromViews(source, view));
  // Kind 3 is the rectangle, 4 the profile properties and 0 the mode. The source has no circle,
  // polygon or depth offset, so none of their kinds may appear.
  EXPECT_EQ((std::vector<int>{3, 4, 0}), Recorded()->Kinds()) << "activations that stay off send nothing";
  double left = 0, right = 0, bottom = 0, top = 0;
  ASSERT_EQ(S_OK, clipping->GetClipRectangle(left, right, bottom, top));
  EXPECT_EQ((std::vector<double>{-2, 3, -4, 5}), (std::vector<double>{left, right, bottom, top}));
  VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
  clipping->GetClipProfileMode(mode);
  EXPECT_EQ(VORIPlxClipping::Rectangle, mode);
  // Starts as true so that a getter which leaves its argument alone fails the test.
  bool defined = true;
  clipping->IsClipCircleDefined(defined);
  EXPECT_FALSE(defined);
}

TEST_F(ClippingTransferTest, FullClippingIsCopiedInOrder) {
  ASSERT_EQ(S_OK, sourceClipping->SetClipCircle(VORMathPoint2D(1, 2), 3));
  ASSERT_EQ(S_OK, sourceClipping->SetClipPolygon({{0, 0}, {4, 0}, {4, 4}}));
  ASSERT_EQ(S_OK, sourceClipping->SetClipRectangle(-1, 1, -1, 1));
  // Offsets 2 and 5 satisfy the pair rule, as the front plane at 5 lies above the negated back
  // offset -2. Both activations below can therefore succeed, on the source and again on the
  // target.
  ASSERT_EQ(S_OK, sourceClipping->SetBackClippingOffset(2));
  ASSERT_EQ(S_OK, sourceClipping->SetFrontClippingOffset(5));
  ASSERT_EQ(S_OK, sourceClipping->SetClipProfileMode(VORIPlxClipping::Polygon));
  ASSERT_EQ(S_OK, sourceClipping->SetBackClippingActivation(true));
  ASSERT_EQ(S_OK, sourceClipping->SetFrontClippingActivation(true));
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::TransfertClippingFromViews(source, view));
  // The order matters: the shapes (1, 2, 3) precede the mode (0), which needs its shape to exist,
  // and the offsets (5, 7) precede the activations (6, 8), which are refused for a plane without
  // an offset.
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 7, 0, 6, 8}), Recorded()->Kinds());
  VORListValVORMathPoint2D polygon;
  ASSERT_EQ(S_OK, clipping->GetClipPolygon(polygon));
  EXPECT_EQ(3, polygon.Size());
  double back = 0, front = 0;
  clipping->GetBackClippingOffset(back);
  clipping->GetFrontClippingOffset(front);
  EXPECT_EQ(2, back);
  EXPECT_EQ(5, front);
  bool active = false;
  clipping->GetFrontClippingActivation(active);
  EXPECT_TRUE(active);
}

TEST_F(ClippingTransferTest, TargetWithAnActiveBoxRefusesTheActivationsAndKeepsWhatCameBefore) {
  VORBaseUnknown_var boxed = NewView(kBoxedViewType, kTestCatalog);
  VORIPlxClipping_var boxedClipping(boxed);
  VORIMel3DBoxClipping_var box(boxed);
  ASSERT_TRUE(boxedClipping && box);
  // The box blocks depth activations but not offsets or the circle mode, so the copy gets as far
  // as the back activation before it fails.
  box->SetBoxActivation(true);
  ASSERT_EQ(S_OK, sourceClipping->SetClipCircle(VORMathPoint2D(1, 2), 3));
  ASSERT_EQ(S_OK, sourceClipping->SetClipProfileMode(VORIPlxClipping::Circle));
  ASSERT_EQ(S_OK, sourceClipping->SetBackClippingOffset(2));
  ASSERT_EQ(S_OK, sourceClipping->SetBackClippingActivation(true));
  log.Clear();
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::TransfertClippingFromViews(source, boxed));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
  boxedClipping->GetClipProfileMode(mode);
  EXPECT_EQ(VORIPlxClipping::Circle, mode) << "the steps before the refused activation stay";
  // Starts as true so that the check proves the getter wrote false.
  bool active = true;
  boxedClipping->GetBackClippingActivation(active);
  EXPECT_FALSE(active);
}

TEST_F(ClippingTransferTest, ViewsWithoutClippingAssert) {
  log.Clear();
  // First a null target, then a source object that has no clipping. Both are refused before
  // anything reaches the observer of the view.
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::TransfertClippingFromViews(source, nullptr));
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::TransfertClippingFromViews(document->Container(), view));
  EXPECT_TRUE(log.Saw("NULL handler"));
  EXPECT_TRUE(Recorded()->Kinds().empty());
}
