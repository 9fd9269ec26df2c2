// A host that makes and deletes views, filters with their records, grids and 3D clippings with a box and breakouts,
// round after round, ends with the features it began with: what each round made goes with what it deleted.
#include <gtest/gtest.h>

#include "LifeCycleObject.h"
#include "VORHost3DClippingView.h"
#include "VORHostDocument.h"
#include "VORHostFilterLayout.h"
#include "VORHostGridView.h"
#include "VORHostViewVisuFilterAdapter.h"
#include "VORHostVisuFilterFactoryAdapter.h"
#include "VORHostWorkingSupport.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutDescription.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORIPlxViewVisuFilter.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORIPlxVisuFilterFactory.h"
#include "VORLogCapture.h"
#include "VORMelProtectedServices.h"

namespace {

VORListPtrVORMathPoint2D Profile(double iSize) {
  static VORMathPoint2D points[4];
  points[0] = VORMathPoint2D(0, 0);
  points[1] = VORMathPoint2D(iSize, 0);
  points[2] = VORMathPoint2D(iSize, iSize);
  points[3] = VORMathPoint2D(0, iSize);
  VORListPtrVORMathPoint2D profile;
  for (VORMathPoint2D& point : points) profile.Append(&point);
  return profile;
}

class HostLoopTest : public testing::Test {
 protected:
  HostLoopTest() {
    layout.Strategy();
    for (const char* name : {"A", "B", "C"}) objects.push_back(layout.CreateObject(name));
    support = VORHostWorkingSupport::Create(document.Container(),
                                            VORHostWorkingSupport::CartesianGrid(VORMathPoint(0, 0, 0),
                                                                                 VORMathVector(1, 0, 0),
                                                                                 VORMathVector(0, 1, 0)));
  }

  // A grid view with its grid, and a 3D clipping with a box and two breakouts, one removed again; then the view
  // is removed as a host removes it.
  void ViewRound() {
    VORBaseUnknown_var view = VORHostGridView::CreateView(document.Container(), "Round");
    VORIMelBansenOwner_var owner(view);
    ASSERT_TRUE(owner);
    ASSERT_EQ(S_OK, owner->SetWOS(support));
    ASSERT_EQ(S_OK, owner->SetBansenShowMode(1));
    VORHost3DClippingView* clipping = VORHost3DClippingView::Of(view);
    ASSERT_NE(nullptr, clipping);
    ASSERT_EQ(S_OK, clipping->SetClipINorOUT(true));
    ASSERT_EQ(S_OK, clipping->SetBoxObject(VORMathPoint(0, 0, 0), VORMathPoint(10, 0, 0), VORMathPoint(0, 10, 0),
                                           VORMathPoint(0, 0, 10), VORIMel3DBoxClipping::ClosedBox));
    VORIMelBreakoutClippingManager_var breakouts(view);
    ASSERT_TRUE(breakouts);
    const VORMathPlane plane(VORMathPoint(0, 0, 1), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
    VORIMelBreakoutDescription_var kept = breakouts->CreateBreakout(plane, Profile(2));
    VORIMelBreakoutDescription_var removed = breakouts->CreateBreakout(plane, Profile(3));
    ASSERT_TRUE(kept && removed);
    ASSERT_EQ(S_OK, breakouts->RemoveBreakout(removed));
    if (peakDocument == 0) peakDocument = document.Container()->FeatureCount();
    LifeCycleObject_var(view)->remove(0);
  }

  // A filter owner with two filters holding records of held and sorted objects, one shown by a view; the second
  // filter is deleted through the owner, then the view, then the owner with what it still lists.
  void FilterRound() {
    VORBaseUnknown_var ownerFeature = VORHostVisuFilterFactoryAdapter::CreateOwner(layout.Container(), "Owner");
    VORIPlxVisuFilterFactory_var factory(ownerFeature);
    ASSERT_TRUE(factory);
    VORIPlxVisuFilterAccess_var filters[2];
    for (VORIPlxVisuFilterAccess_var& filter : filters) {
      VORIPlxVisuFilterAccess* created = nullptr;
      ASSERT_EQ(S_OK, factory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), reinterpret_cast<void**>(&created),
                                            VORPlxDisplayingMode));
      filter.Attach(created);
      ASSERT_EQ(S_OK, filter->SetFilterInfo(objects[0], VORIPlxVisuFilterAccess::FilterFlag0, true));
      ASSERT_EQ(S_OK, filter->SetFilterColor(objects[1], 10, 20, 30, 1));
      ASSERT_EQ(S_OK, filter->AddSortedFilterable(objects[2], -1));
    }
    VORIPlxViewVisuFilter_var view(VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "Shown"));
    ASSERT_TRUE(view);
    ASSERT_EQ(S_OK, view->SetFilter(filters[0]));
    if (peakLayout == 0) peakLayout = layout.Container()->FeatureCount();
    ASSERT_EQ(S_OK, VORHostVisuFilterFactoryAdapter::From(factory)->DeleteFilter(2, 0));
    ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(view));
    ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(ownerFeature));
    EXPECT_TRUE(filters[0]->IsNull());
  }

  VORLogCapture log;
  VORHostFilterLayout layout;
  VORHostDocument document{"Loop"};
  std::vector<VORBaseUnknown_var> objects;
  VORBaseUnknown_var support;
  int peakDocument = 0;
  int peakLayout = 0;
};
}  // namespace

TEST_F(HostLoopTest, RoundsOfMakingAndDeletingLeaveTheFeaturesTheyFound) {
  const int documentFeatures = document.Container()->FeatureCount();
  const int layoutFeatures = layout.Container()->FeatureCount();
  for (int round = 0; round < 300; ++round) {
    ViewRound();
    FilterRound();
    if (HasFatalFailure()) return;
    ASSERT_EQ(documentFeatures, document.Container()->FeatureCount()) << "round " << round;
    ASSERT_EQ(layoutFeatures, layout.Container()->FeatureCount()) << "round " << round;
  }
  // Each round had made what it deleted: a view, its grid, 3D clipping, box, breakout and volume result; an owner,
  // two filters, their six records and a view.
  EXPECT_EQ(documentFeatures + 6, peakDocument);
  EXPECT_EQ(layoutFeatures + 10, peakLayout);
}

TEST_F(HostLoopTest, ABreakoutCopiedToAnotherViewOutlivesTheViewItCameFrom) {
  const int documentFeatures = document.Container()->FeatureCount();
  const VORMathPlane plane(VORMathPoint(0, 0, 1), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
  VORBaseUnknown_var source = VORHostGridView::CreateView(document.Container(), "Source");
  VORBaseUnknown_var target = VORHostGridView::CreateView(document.Container(), "Target");
  VORIMelBreakoutClippingManager_var from(source), to(target);
  ASSERT_TRUE(from && to);
  VORIMelBreakoutDescription_var original = from->CreateBreakout(plane, Profile(2));
  ASSERT_TRUE(original);
  ASSERT_EQ(S_OK, to->AddBreakout(original));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(source));
  EXPECT_TRUE(original->IsNull());
  VORListValVORBaseUnknown_var copies;
  ASSERT_EQ(S_OK, to->GetBreakoutDescriptions(copies));
  ASSERT_EQ(1, copies.Size());
  VORIMelBreakoutDescriptionAccess_var copy(copies[1]);
  ASSERT_TRUE(copy);
  // The copy owns a volume result of its own: it outlives the original's and goes with the copy.
  VORBaseUnknown_var result = copy->GetBreakoutVolumeResult();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->IsNull());
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  EXPECT_TRUE(result->IsNull());
  EXPECT_EQ(documentFeatures, document.Container()->FeatureCount());
}
