// The frame-mini-box bag rep: when it measures and when it answers its cache, the sphere test, the switch
// "VOR_NO_MBOPT", the tolerance, copies, allocation failures, and the measurement that counts 2D reps.
#include <gtest/gtest.h>

#include <limits>

#include "FramingTestSupport.h"
#include "VOR2DRep.h"
#include "VORDftFMB3DBagRep2DRepMBComputation.h"
#include "VORLogCapture.h"
#include "VORSceneGraphFaults.h"

namespace {
// Gives each test a counting bag with one part of three points. Its box is (-1, 1, 0, 0.5), the
// value that many tests expect as long as they leave the content alone.
class FrameMiniBox : public testing::Test {
 protected:
  void SetUp() override {
    bag = CountingBagRep::Create();
    part.reset(VOR3DPointsRep::CreateRep({{-1, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}}));
    bag->AddChild(part.get());
  }
  // Planned allocation failures live outside the fixture, so one that was not used up would
  // otherwise strike in a later test.
  void TearDown() override { VORSceneGraphFaults::Clear(); }
  // The box answered now, and whether a measurement took place for it.
  std::vector<float> Ask(bool* oMeasured = nullptr) {
    // The counter rises in the bag's own measuring operation, so an unchanged value means that the
    // answer came from the cache.
    int before = bag->measures;
    VOR2DBoundingBox* box = bag->GetFrameMiniBox();
    if (oMeasured) *oMeasured = bag->measures != before;
    std::vector<float> limits = Limits(box);
    delete box;
    return limits;
  }
  // Removes the switch from the environment for the whole test and puts back its former value
  // afterwards. A switch set by whoever runs the tests would otherwise change which requests
  // measure.
  ScopedEnv noSwitch{"VOR_NO_MBOPT", nullptr};
  VORRepPtr<CountingBagRep> bag;
  VORRepPtr<VOR3DPointsRep> part;
};
}  // namespace

// Both flags start at 1 and the first request clears both. The second request gives an equal box
// at another address, so the caller can delete each one without touching the cache.
TEST_F(FrameMiniBox, ANewRepMeasuresOnItsFirstRequestAndThenAnswersCopiesOfItsCache) {
  int flag = 0;
  bag->GetMBInvalid(flag);
  EXPECT_EQ(1, flag);
  bag->GetInvalid(flag);
  EXPECT_EQ(1, flag);
  VOR2DBoundingBox* first = bag->GetFrameMiniBox();
  VOR2DBoundingBox* second = bag->GetFrameMiniBox();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(*first, *second);
  EXPECT_EQ((std::vector<float>{-1, 1, 0, 0.5f}), Limits(first));
  EXPECT_EQ(1, bag->measures);
  bag->GetMBInvalid(flag);
  EXPECT_EQ(0, flag);
  bag->GetInvalid(flag);
  EXPECT_EQ(0, flag);
  delete first;
  delete second;
}

// Each case starts from a sphere of radius 1 around the origin. A radius change of 0.01 or a
// centre move of 0.001 measures again, while a radius change of 0.00001 does not.
TEST_F(FrameMiniBox, AfterSetInvalidOnlyASphereThatMovedOrChangedSizeMeasuresAgain) {
  struct Case {
    const char* what;
    std::vector<VORMathPointf> points;
    bool measured;
  } cases[] = {
      {"unchanged", {{-1, 0, 0}, {1, 0, 0}}, false},
      {"radius 1.0 to 1.01", {{-1.01f, 0, 0}, {1.01f, 0, 0}}, true},
      {"radius 1.0 to 1.00001", {{-1.00001f, 0, 0}, {1.00001f, 0, 0}}, false},
      {"centre moved by 0.001", {{-0.999f, 0, 0}, {1.001f, 0, 0}}, true},
  };
  for (const Case& c : cases) {
    // Returns to the starting sphere and forces a measurement, so that each case is compared with
    // the same reference and not with the case before.
    part->SetPoints({{-1, 0, 0}, {1, 0, 0}});
    bag->SetMBInvalid();
    Ask();
    part->SetPoints(c.points);  // invalidates the bag as any change of its content does
    int invalid = 0;
    bag->GetInvalid(invalid);
    // The flag is set even in the cases that keep the cache: it only causes the spheres to be
    // compared, and the comparison decides.
    EXPECT_EQ(1, invalid) << c.what;
    bool measured = false;
    Ask(&measured);
    EXPECT_EQ(c.measured, measured) << c.what;
  }
}

// Moves the part by 0.00002 at a time. If each request replaced the reference sphere, no step
// would ever be large enough. Because the reference stays that of the last measurement, the steps
// add up: 50 of them make the 0.001 that measures again in the test above.
TEST_F(FrameMiniBox, SmallMovesAddUpAgainstTheSphereOfTheLastMeasurement) {
  Ask();
  bool measured = false;
  int steps = 0;
  while (!measured && steps < 1000) {
    part->Translate({0.00002f, 0, 0});
    ++steps;
    Ask(&measured);
  }
  EXPECT_TRUE(measured);
  EXPECT_GT(steps, 1) << "each step alone is below the threshold";
}

// Separates the two flags and the switch. SetMBInvalid measures without regard to the sphere,
// while SetInvalid measures an unchanged sphere only when the switch is set. With no flag set,
// even the switch leaves the cache in use.
TEST_F(FrameMiniBox, SetMBInvalidAndTheSwitchForceAMeasurementButNoFlagKeepsTheCache) {
  Ask();
  bool measured = false;
  bag->SetMBInvalid();
  Ask(&measured);
  EXPECT_TRUE(measured) << "frame-mini-box invalid";
  Ask(&measured);
  EXPECT_FALSE(measured) << "no flag";
  {
    // Lives only to the end of this block, after which the variable is gone again and the last
    // request runs without the switch.
    ScopedEnv noReuse("VOR_NO_MBOPT", "");
    bag->SetInvalid();
    Ask(&measured);
    EXPECT_TRUE(measured) << "switch set, even empty";
    Ask(&measured);
    EXPECT_FALSE(measured) << "switch set, no flag";
  }
  bag->SetInvalid();
  Ask(&measured);
  EXPECT_FALSE(measured) << "switch gone";
}

// A single point has a sphere of radius zero. The move from the origin to (5, 5, 5) is far above
// the 0.001 that measures again for a sphere of radius 1, yet the cache is kept.
TEST_F(FrameMiniBox, SpheresOfRadiusZeroKeepTheCacheWhateverTheirCentre) {
  part->SetPoints({{0, 0, 0}});
  Ask();
  part->SetPoints({{5, 5, 5}});
  bool measured = true;
  Ask(&measured);
  EXPECT_FALSE(measured);
}

// The null answer is remembered like a box: the second request does not measure again. Only the
// new points lead to another measurement.
TEST_F(FrameMiniBox, ContentSmallerThanTheSmallestLengthAnswersNullUntilInvalidatedAgain) {
  part->SetPoints({{0, 0, 0}, {0.0005f, 0, 0}});
  EXPECT_TRUE(Ask().empty());
  bool measured = true;
  EXPECT_TRUE(Ask(&measured).empty());
  EXPECT_FALSE(measured);
  part->SetPoints({{0, 0, 0}, {2, 0, 0}});
  // The box has no height, but its diagonal is 2, so it counts as large enough.
  EXPECT_EQ((std::vector<float>{0, 2, 0, 0}), Ask(&measured));
  EXPECT_TRUE(measured);
}

// The fixture's box is 2 by 0.5, with a diagonal of about 2.06. That is enough at scale 1 and too
// little at scale 3000. Zero, negative, NaN and infinite scales must give the same answer as scale
// 1.
TEST_F(FrameMiniBox, TheToleranceScaleSetsTheSmallestLengthAndAScaleThatIsNoneCountsAsOne) {
  struct Case {
    float scale;
    bool answered;
  } cases[] = {{1.0f, true}, {3000.0f, false}, {0.0f, true}, {-5.0f, true},
               {std::numeric_limits<float>::quiet_NaN(), true}, {std::numeric_limits<float>::infinity(), true}};
  for (const Case& c : cases) {
    bag->SetToleranceScale(c.scale);
    // Makes each case measure for itself instead of answering what the case before left in the
    // cache.
    bag->SetMBInvalid();
    EXPECT_EQ(c.answered, !Ask().empty()) << c.scale;
  }
}

TEST_F(FrameMiniBox, AnEmptyBagAnswersNullAndMeasuresOnceItGetsContent) {
  VORRepPtr<CountingBagRep> empty = CountingBagRep::Create();
  VOR2DBoundingBox* box = empty->GetFrameMiniBox();
  EXPECT_EQ(nullptr, box);
  // Zero is the diagonal of a measurement that found nothing; a rep that was never measured
  // reports -1 instead.
  EXPECT_EQ(0.0, empty->GetLastMeasuredDiagonal());
  AddPart(empty.get(), {{0, 0, 0}, {3, 4, 0}});
  box = empty->GetFrameMiniBox();
  ASSERT_NE(nullptr, box);
  EXPECT_EQ((std::vector<float>{0, 3, 0, 4}), Limits(box));
  // A width of 3 and a height of 4 give a diagonal of 5.
  EXPECT_EQ(5.0, empty->GetLastMeasuredDiagonal());
  delete box;
}

// A direct call to ComputeFrameMiniBox hands out its box however small it is, and it overwrites
// the last measured diagonal. The cached box must not be judged by that new diagonal, whether no
// flag is set or the sphere test runs.
TEST_F(FrameMiniBox, ADirectMeasurementDoesNotChangeWhatTheCacheIsTestedAgainst) {
  Ask();
  // Seen shrunk a thousand times, the content falls below the smallest length.
  VORMathTransformation shrink(VORMath3x3Matrix(0.0001, 0, 0, 0, 0.0001, 0, 0, 0, 0.0001), VORMathVector(0, 0, 0));
  VOR2DBoundingBox* small = bag->ComputeFrameMiniBox(shrink);
  ASSERT_NE(nullptr, small);
  EXPECT_LT(bag->GetLastMeasuredDiagonal(), 1e-3);
  delete small;
  int invalid = 1;
  bag->GetMBInvalid(invalid);
  EXPECT_EQ(0, invalid) << "a direct measurement leaves the flags";
  EXPECT_EQ((std::vector<float>{-1, 1, 0, 0.5f}), Ask());
  bag->SetInvalid();
  EXPECT_EQ((std::vector<float>{-1, 1, 0, 0.5f}), Ask());
}

TEST_F(FrameMiniBox, CopiesAnswerTheCachedBoxWithoutMeasuringAndSelfAssignmentIsHarmless) {
  Ask();
  // The copy is a plain base rep without a counter, so only its box is checked here. The
  // assignment below goes into a counting rep, where the missing measurement can be seen.
  VORRepPtr<VORDftFMB3DBagRep> copy(new VORDftFMB3DBagRep(*bag));
  VOR2DBoundingBox* box = copy->GetFrameMiniBox();
  ASSERT_NE(nullptr, box);
  EXPECT_EQ((std::vector<float>{-1, 1, 0, 0.5f}), Limits(box));
  delete box;
  EXPECT_EQ(1, copy->GetChildCount()) << "the copy holds the same content";
  VORRepPtr<CountingBagRep> other = CountingBagRep::Create();
  VORDftFMB3DBagRep& target = *other;
  target = *bag;
  VORDftFMB3DBagRep& same = target;
  target = same;
  bool measured = true;
  // Read after both assignments, so that only the request below can raise the count.
  int before = other->measures;
  box = other->GetFrameMiniBox();
  measured = other->measures != before;
  ASSERT_NE(nullptr, box);
  EXPECT_FALSE(measured);
  EXPECT_EQ((std::vector<float>{-1, 1, 0, 0.5f}), Limits(box));
  delete box;
  // Each owns its cache: the source's new measurement leaves the copies' boxes.
  part->SetPoints({{0, 0, 0}, {7, 7, 0}});
  EXPECT_EQ((std::vector<float>{0, 7, 0, 7}), Ask());
  // The part is a child of the copy as well as of the bag, so its new points reach the copy's next
  // answer too.
  box = copy->GetFrameMiniBox();
  ASSERT_NE(nullptr, box);
  EXPECT_EQ((std::vector<float>{0, 7, 0, 7}), Limits(box)) << "the copy was invalidated through the shared part";
  delete box;
}

// Tries the failure on two paths, the sphere test and a forced measurement. In both the flag stays
// set, so the next request tries again and finds the new box.
TEST_F(FrameMiniBox, AFailedSphereCopyAssertsAnswersNullAndChangesNothing) {
  Ask();
  part->SetPoints({{0, 0, 0}, {9, 9, 0}});
  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::BoundingSphere, 1);
  VORLogCapture log;
  EXPECT_TRUE(Ask().empty());
  EXPECT_TRUE(log.Saw("ON POINTER :  [File:")) << (log.Assertions().empty() ? "" : log.Assertions()[0]);
  int invalid = 0;
  bag->GetInvalid(invalid);
  EXPECT_EQ(1, invalid);
  EXPECT_EQ((std::vector<float>{0, 9, 0, 9}), Ask());
  bag->SetMBInvalid();
  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::BoundingSphere, 1);
  EXPECT_TRUE(Ask().empty());
  // The forced measurement had already begun when the copy failed, and the diagonal is back at -1,
  // the value of a rep that was never measured.
  EXPECT_EQ(-1.0, bag->GetLastMeasuredDiagonal());
  bag->GetMBInvalid(invalid);
  EXPECT_EQ(1, invalid);
  EXPECT_EQ((std::vector<float>{0, 9, 0, 9}), Ask());
}

// With a valid cache, only the box made for the caller fails, so the next request succeeds from
// the same cache.
TEST_F(FrameMiniBox, AFailedResultBoxAnswersNullWithoutAssertion) {
  Ask();
  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::BoundingBox, 1);
  VORLogCapture log;
  EXPECT_TRUE(Ask().empty());
  EXPECT_TRUE(log.Assertions().empty());
  EXPECT_FALSE(Ask().empty());
  VORRepPtr<VORDftFMB3DBagRep> fresh(VORDftFMB3DBagRep::CreateRep());
  AddPart(fresh.get(), {{0, 0, 0}, {1, 1, 0}});
  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::BoundingBox, 1);
  EXPECT_EQ(nullptr, fresh->ComputeFrameMiniBox(VORMathTransformation()));
  // Here the measuring itself was done, with a diagonal of the square root of 2, and only the box
  // for the answer could not be made.
  EXPECT_NEAR(std::sqrt(2.0), fresh->GetLastMeasuredDiagonal(), 1e-6) << "the diagonal stays stored";
  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::BagRep, 1);
  EXPECT_EQ(nullptr, VORDftFMB3DBagRep::CreateRep());
}

TEST_F(FrameMiniBox, MarkersDynamicElementsAndHiddenRepsDoNotCountButFiltersDo) {
  for (VORRep::ElementKind kind : {VORRep::Marker, VORRep::Dynamic}) {
    // A point this far out would stretch the box to 100 in both directions if it were counted.
    VORRepPtr<VOR3DPointsRep> extra(VOR3DPointsRep::CreateRep({{100, 100, 0}}));
    extra->SetElementKind(kind);
    bag->AddChild(extra.get());
    EXPECT_EQ((std::vector<float>{-1, 1, 0, 0.5f}), Ask()) << kind;
    bag->RemoveChild(extra.get());
  }
  VORRepPtr<FramingHalfSpaceFilter> clip(new FramingHalfSpaceFilter(0.5f));
  bag->AddFilter(clip.get());
  bag->SetMBInvalid();
  // The filter at 0.5 drops the point at x = 1. The points (-1, 0) and (0, 0.5) remain and give
  // these limits.
  EXPECT_EQ((std::vector<float>{-1, 0, 0, 0.5f}), Ask());
}

// Both reps hold the same children and differ only in the argument given to CreateRep.
TEST_F(FrameMiniBox, MeasuringWith2DRepsCountsTheirPlacedRectanglesOnlyWhenAsked) {
  VORRepPtr<VORDftFMB3DBagRep2DRepMBComputation> without(VORDftFMB3DBagRep2DRepMBComputation::CreateRep(0));
  VORRepPtr<VORDftFMB3DBagRep2DRepMBComputation> with(VORDftFMB3DBagRep2DRepMBComputation::CreateRep(1));
  VORRepPtr<VOR2DRep> label(VOR2DRep::CreateRep());
  // The corners (0, 0), (2, 1) and (1, 3) span 0 to 2 and 0 to 3. Placed at (10, 20) they span 10
  // to 12 and 20 to 23, which together with the part's box gives (-1, 12, 0, 23).
  label->AddPolygon({0, 0, 2, 1, 1, 3});
  label->SetPlacement(VOR3x3Matrix(1, 0, 0, 1, 10, 20));
  // A 2D rep without content must add nothing, not even a point at the origin.
  VORRepPtr<VOR2DRep> blank(VOR2DRep::CreateRep());
  for (VORDftFMB3DBagRep2DRepMBComputation* rep : {without.get(), with.get()}) {
    rep->AddChild(part.get());
    rep->AddChild(label.get());
    rep->AddChild(blank.get());
  }
  VOR2DBoundingBox* box = without->GetFrameMiniBox();
  EXPECT_EQ((std::vector<float>{-1, 1, 0, 0.5f}), Limits(box));
  delete box;
  box = with->GetFrameMiniBox();
  EXPECT_EQ((std::vector<float>{-1, 12, 0, 23}), Limits(box));
  delete box;
  EXPECT_EQ(1, with->GetWith2DReps());
  VORRepPtr<VORDftFMB3DBagRep2DRepMBComputation> copy(new VORDftFMB3DBagRep2DRepMBComputation(*with));
  EXPECT_EQ(1, copy->GetWith2DReps());
  // A viewpoint that cannot be made: the assertion and no box, the diagonal as it was.
  double diagonal = with->GetLastMeasuredDiagonal();
  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::Viewpoint, 1);
  VORLogCapture log;
  EXPECT_EQ(nullptr, with->ComputeFrameMiniBox(VORMathTransformation()));
  EXPECT_TRUE(log.Saw("ON POINTER :  [File:"));
  // The viewpoint fails before anything is measured, so the old diagonal stays. A failed result
  // box, by contrast, leaves the new diagonal behind.
  EXPECT_EQ(diagonal, with->GetLastMeasuredDiagonal());
}

// The classes can be asked for their name, parents and framework, but CreateItself gives null, so
// instances come from CreateRep or from copying.
TEST(FrameMiniBoxClasses, AreKnownToTheRuntimeButCannotBeCreatedByIt) {
  VORRepPtr<VORDftFMB3DBagRep> rep(VORDftFMB3DBagRep::CreateRep());
  VORRepPtr<VORDftFMB3DBagRep2DRepMBComputation> rep2(VORDftFMB3DBagRep2DRepMBComputation::CreateRep(1));
  EXPECT_STREQ("VORDftFMB3DBagRep", rep->IsA());
  EXPECT_TRUE(rep->IsAKindOf("VOR3DFilterBagRepWithToleranceScale"));
  EXPECT_STREQ("VORDftFMB3DBagRep2DRepMBComputation", rep2->IsA());
  EXPECT_TRUE(rep2->IsAKindOf("VORDftFMB3DBagRep"));
  EXPECT_EQ(nullptr, VORDftFMB3DBagRep::CreateItself());
  EXPECT_EQ(nullptr, VORDftFMB3DBagRep2DRepMBComputation::CreateItself());
  EXPECT_EQ(Implementation, VORDftFMB3DBagRep::MetaObject()->Kind());
  EXPECT_STREQ("Mel3DInfrastructure", VORDftFMB3DBagRep2DRepMBComputation::MetaObject()->Framework());
  EXPECT_EQ(-1.0, rep->GetLastMeasuredDiagonal());
}
