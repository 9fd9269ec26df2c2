// Clipping volumes of a view: the filter of its space objects (created, up to date, built, copied) and the
// filter of its breakouts on the view's bag rep, a view in a section taking its section's breakouts.
#include <functional>

#include "Clipping3DViewFixture.h"
#include "VOR3DPointsRep.h"
#include "VORHostSolidPart.h"
#include "VORHost3DClippingView.h"
#include "VORHostClippingView.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORIMelBuildPathFromView.h"
#include "VORIMelVolumeResultBuilder.h"
#include "VORIPlxViewInSection.h"
#include "VORMel3DClippingPrivateToolbox.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPLMProductReference.h"
#include "VORPathElement.h"
#include "VORRepPtr.h"
#include "VORTestBreakoutManager.h"
#include "VORVisClippingVolumesFilter.h"

// A view that lies in the section given.
class VORTestViewInSection : public VORIPlxViewInSection {
  VOR_DECLARE_CLASS(VORTestViewInSection)
 public:
  HRESULT GetSection(VORBaseUnknown_var& oSection) override {
    // The out parameter is written on failure too: without a section the caller gets an empty
    // handle together with E_FAIL.
    oSection = section;
    return section ? S_OK : E_FAIL;
  }
  VORBaseUnknown_var section;
};
VOR_IMPLEMENT_CLASS(VORTestViewInSection, Implementation, VORIPlxViewInSection)

namespace {

using Toolbox = VORMel3DClippingPrivateToolbox;

// A tetrahedron over the unit corner: four points, four triangles (indexes from 0).
void StoreTetrahedron(const VORBaseUnknown_var& iResult) {
  // Each call adds one number to the attribute's list; the 12 numbers read in threes make the 4
  // points. A failed ASSERT leaves this helper only, and the test that called it runs on.
  for (double value : {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0})
    ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetDouble(iResult, "PointsCoord", value));
  // The 12 indexes in threes are the 4 triangles. Three lie in the coordinate planes; the last, 1
  // 2 3, is the slanted face x + y + z = 1 that parts inside from outside in the Keeps checks.
  for (int index : {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3})
    ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetInteger(iResult, "TrianglesIndex", index));
}

// Tests get breakouts from Square, space objects from SpaceObject and the filter that results from
// Breakouts. Filters are raw counted pointers: a test releases the one it was given last, and does
// not release a filter after handing it to Breakouts.
class ClippingVolumeFilterTest : public Clipping3DViewTest {
 protected:
  void SetUp() override {
    Clipping3DViewTest::SetUp();
    ASSERT_EQ(S_OK, clipping->SetClipINorOUT(true));
    // The content spans -5 to 5 on each axis, so a prism that starts on the plane z = 1 has room
    // to reach up; the points tested at z = 3 lie in between.
    content.reset(VOR3DPointsRep::CreateRep({{-5, -5, -5}, {5, 5, 5}}));
    Host()->GetBagRep()->AddChild(content.get());
  }
  void TearDown() override {
    content.reset(nullptr);
    Clipping3DViewTest::TearDown();
  }
  VORHost3DClippingView* Host() { return VORHost3DClippingView::Of(view); }
  VORIMelBreakoutClippingManager_var Manager() { return VORIMelBreakoutClippingManager_var(view); }
  // A square breakout on the plane z = 1, active unless told.
  VORIMelBreakoutDescription_var Square(bool iActive = true) {
    // The profile stores the addresses of these local points, so they have to outlive the
    // CreateBreakout call; they are gone once Square returns.
    VORMathPoint2D points[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    VORListPtrVORMathPoint2D profile;
    for (VORMathPoint2D& point : points) profile.Append(&point);
    // The origin is (0, 0, 1) and the directions are the x and y axes: the profile point (1, 1)
    // lies at (1, 1, 1) in space, and the normal is +z.
    VORIMelBreakoutDescription_var made = Manager()->CreateBreakout(
        VORMathPlane(VORMathPoint(0, 0, 1), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)), profile);
    EXPECT_TRUE(made);
    if (made && !iActive) made->SetActive(false);
    return made;
  }
  // The space-object description at the index, with a stored tetrahedron in each of its results.
  VORIMel3DClippingSpaceObjectDescription_var SpaceObject(int iResults) {
    int index = 0;
    // EXPECT is used because ASSERT works only in functions that return void. The index given back
    // is the one-based place of the new space object, and its description is fetched with it.
    EXPECT_EQ(S_OK, clipping->AddSpaceObjectLink(NewLink(), index));
    VORBaseUnknown_var held;
    VORIMel3DClippingPrivate_var(view)->GetSpaceObjectDescription(index, held);
    VORIMel3DClippingSpaceObjectDescription_var description(held);
    for (int i = 0; i < iResults; ++i) {
      int at = 0;
      EXPECT_EQ(S_OK, description->CreateVolumeResult(at));
      StoreTetrahedron(description->GetVolumeResult(at));
    }
    return description;
  }
  // What comes back is already on the rep, or is null when no breakout may cut. A filter passed in
  // is replaced on the rep or taken off it, except when the section cannot be read: then the same
  // filter is returned and stays.
  VORVisFilter* Breakouts(VORVisFilter* iFilter, const VORIPlxViewInSection_var& iInSection = nullptr) {
    return Toolbox::CreateBreakoutClipping(Host()->GetBagRep(), iFilter, iInSection, Manager(), VORMathTransformation(),
                                           nullptr);
  }
  int FiltersOnRep() { return Host()->GetBagRep()->GetFilterCount(); }
  VORRepPtr<VOR3DPointsRep> content;
};

TEST_F(ClippingVolumeFilterTest, TheSpaceObjectFilterIsReusedOrNewAndNeverPutOnTheRep) {
  // Both start at true, so the false values expected for the filter handed in must have been
  // written by a call. They are false by then, so the true values expected at the end must be
  // written as well.
  bool created = true, needs = true;
  EXPECT_EQ(nullptr, Toolbox::CreateVisClippingVolumeFilter(nullptr, clipping, nullptr, created, needs));
  // No space object: up to date; a filter handed in comes back as it is.
  VORVisClippingVolumesFilter* own = VORVisClippingVolumesFilter::Create(3, 15);
  EXPECT_EQ(own, Toolbox::CreateVisClippingVolumeFilter(Host()->GetBagRep(), clipping, own, created, needs));
  EXPECT_FALSE(created);
  EXPECT_FALSE(needs);
  own->Release();
  VORVisClippingVolumesFilter* made = Toolbox::CreateVisClippingVolumeFilter(Host()->GetBagRep(), clipping, nullptr,
                                                                              created, needs);
  ASSERT_NE(nullptr, made);
  EXPECT_TRUE(created);
  EXPECT_TRUE(needs);
  EXPECT_EQ(3, made->GetMethod());
  EXPECT_EQ(15, made->GetCount());
  EXPECT_EQ(0, FiltersOnRep());
  made->Release();
}

TEST_F(ClippingVolumeFilterTest, SpaceObjectsAreUpToDateWhenEveryResultHasItsMesh) {
  EXPECT_TRUE(Toolbox::IsVolumeResultUpToDate(clipping));
  VORIMel3DClippingSpaceObjectDescription_var first = SpaceObject(0);
  // An object with no result at all is out of date, and so is one whose result exists but holds no
  // points, as the next step shows.
  EXPECT_FALSE(Toolbox::IsVolumeResultUpToDate(clipping));
  int at = 0;
  ASSERT_EQ(S_OK, first->CreateVolumeResult(at));
  EXPECT_FALSE(Toolbox::IsVolumeResultUpToDate(clipping));
  StoreTetrahedron(first->GetVolumeResult(at));
  EXPECT_TRUE(Toolbox::IsVolumeResultUpToDate(clipping));
  EXPECT_FALSE(Toolbox::IsVolumeResultUpToDate(nullptr));
  // Building gives a space object without result its first one.
  SpaceObject(0);
  EXPECT_EQ(S_OK, Toolbox::BuildVolumeResult(nullptr, clipping));
  VORBaseUnknown_var second;
  VORIMel3DClippingPrivate_var(view)->GetSpaceObjectDescription(2, second);
  EXPECT_EQ(1, VORIMel3DClippingSpaceObjectDescription_var(second)->GetVolumeResultCount());
  EXPECT_EQ(E_UNEXPECTED, Toolbox::BuildVolumeResult(nullptr, nullptr));
}

TEST_F(ClippingVolumeFilterTest, OnlyTheFirstSpaceObjectsFirstResultReplacesTheFilter) {
  VORVisClippingVolumesFilter* filter = VORVisClippingVolumesFilter::Create(3, 15);
  // S_FALSE says that there is no space object and so nothing to copy; a result that exists
  // without mesh gives E_FAIL instead, at the end of this test.
  EXPECT_EQ(S_FALSE, Toolbox::CopyResultFromModelToVisuFilter(clipping, *filter));
  SpaceObject(2);
  SpaceObject(1);
  ASSERT_EQ(S_OK, Toolbox::CopyResultFromModelToVisuFilter(clipping, *filter));
  // The second copy shows that the volume is replaced, as appending would give 2. The copy of
  // breakout results does append.
  ASSERT_EQ(S_OK, Toolbox::CopyResultFromModelToVisuFilter(clipping, *filter));
  ASSERT_EQ(1, filter->GetVolumeCount());
  EXPECT_EQ(4, filter->GetVolume(0)->GetPointCount());
  EXPECT_EQ(4, filter->GetVolume(0)->GetTriangleCount());
  // The volume keeps its own arrays: a reset result leaves it whole, and it still cuts.
  VORBaseUnknown_var held;
  VORIMel3DClippingPrivate_var(view)->GetSpaceObjectDescription(1, held);
  VORIMel3DClippingVolumeResult_var(VORIMel3DClippingSpaceObjectDescription_var(held)->GetVolumeResult(1))
      ->ResetResult();
  // This point has x + y + z = 0.3, below 1 and so inside the tetrahedron; Keeps gives 0 for what
  // is cut away. The next one has 2.7, lies outside and is kept.
  EXPECT_EQ(0, filter->Keeps(VORMathPointf(0.1f, 0.1f, 0.1f)));
  EXPECT_EQ(1, filter->Keeps(VORMathPointf(0.9f, 0.9f, 0.9f)));
  // A result without mesh is no volume.
  EXPECT_EQ(E_FAIL, Toolbox::CopyResultFromModelToVisuFilter(clipping, *filter));
  EXPECT_EQ(1, filter->GetVolumeCount());
  filter->Release();
}

TEST_F(ClippingVolumeFilterTest, ActiveBreakoutsCutTheViewThroughItsWholeContent) {
  Square();
  Square(false);
  VORVisFilter* filter = Breakouts(nullptr);
  auto* volumes = dynamic_cast<VORVisClippingVolumesFilter*>(filter);
  ASSERT_NE(nullptr, volumes);
  // The call itself has put the filter on the rep, unlike the call for space objects.
  EXPECT_EQ(1, FiltersOnRep());
  EXPECT_EQ(1, volumes->GetSupportedViewpointsType());
  EXPECT_EQ(0, volumes->GetClippingDirectionMode());
  // Every breakout is meshed, only the active one cuts: a prism of the square, 12 triangles over points numbered
  // from 1 (the result's first point holds no vertex).
  EXPECT_TRUE(Toolbox::IsBreakoutVolumeResultUpToDate(Manager()));
  ASSERT_EQ(1, volumes->GetVolumeCount());
  // The square has 4 corners, each present at the foot and at the head of the prism: 8 points, and
  // with the unused first one 9.
  EXPECT_EQ(1 + 8, volumes->GetVolume(0)->GetPointCount());
  // Four sides of 2 triangles make 8, and two square ends of 2 make 4. A convex profile of n
  // corners gives 4n - 4.
  EXPECT_EQ(12, volumes->GetVolume(0)->GetTriangleCount());
  // The prism stands on the profile and reaches through the content.
  EXPECT_EQ(0, volumes->Keeps(VORMathPointf(0.5f, 0.5f, 3.0f)));
  EXPECT_EQ(1, volumes->Keeps(VORMathPointf(1.5f, 0.5f, 3.0f)));
  // Copying again appends: the volumes are there twice.
  EXPECT_EQ(S_OK, Toolbox::CopyBreakoutResultFromModelToVisuFilter(Manager(), *volumes));
  EXPECT_EQ(2, volumes->GetVolumeCount());
  // A new filter replaces the old one on the rep.
  VORVisFilter* again = Breakouts(filter);
  ASSERT_NE(nullptr, again);
  EXPECT_NE(filter, again);
  EXPECT_EQ(1, FiltersOnRep());
  EXPECT_EQ(again, Host()->GetBagRep()->GetFilter(0));
  again->Release();
}

TEST_F(ClippingVolumeFilterTest, AProfileThatRepeatsAPointStillCuts) {
  // The closed outline a sketch gives, and a corner given twice.
  for (const std::vector<VORMathPoint2D>& outline :
       {std::vector<VORMathPoint2D>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
        std::vector<VORMathPoint2D>{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}}) {
    std::vector<VORMathPoint2D> points = outline;
    VORListPtrVORMathPoint2D profile;
    for (VORMathPoint2D& point : points) profile.Append(&point);
    VORIMelBreakoutDescription_var made = Manager()->CreateBreakout(
        VORMathPlane(VORMathPoint(0, 0, 1), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)), profile);
    ASSERT_TRUE(made);
    auto* volumes = dynamic_cast<VORVisClippingVolumesFilter*>(Breakouts(nullptr));
    ASSERT_NE(nullptr, volumes);
    EXPECT_TRUE(Toolbox::IsBreakoutVolumeResultUpToDate(Manager()));
    ASSERT_EQ(1, volumes->GetVolumeCount());
    // Five corners would give 4 * 5 - 4 = 16 triangles; 12 shows that the repeated point adds no
    // side to the prism.
    EXPECT_EQ(12, volumes->GetVolume(0)->GetTriangleCount());
    EXPECT_EQ(0, volumes->Keeps(VORMathPointf(0.5f, 0.5f, 3.0f)));
    EXPECT_EQ(1, volumes->Keeps(VORMathPointf(1.5f, 0.5f, 3.0f)));
    // Filter and breakout both go before the next outline is tried: a breakout left behind would
    // make the volume count 2, and a filter left behind would stay on the rep.
    Host()->GetBagRep()->RemoveFilter(volumes);
    volumes->Release();
    ASSERT_EQ(S_OK, Manager()->RemoveBreakout(made));
  }
}

TEST_F(ClippingVolumeFilterTest, AnUnreadableBreakoutListIsAFailureAndLeavesTheFilter) {
  Square();
  auto* volumes = dynamic_cast<VORVisClippingVolumesFilter*>(Breakouts(nullptr));
  ASSERT_NE(nullptr, volumes);
  ASSERT_EQ(1, volumes->GetVolumeCount());
  VORVisClippingVolume* held = volumes->GetVolume(0);
  auto* manager = new VORTestBreakoutManager;
  manager->unreadable = true;
  VORIMelBreakoutClippingManager_var unreadable;
  unreadable.Attach(manager);
  log.Clear();
  // The E_FAIL of the list comes out as E_UNEXPECTED, with a failed check in the log. The log was
  // emptied just before, so the entry stems from this call.
  EXPECT_EQ(E_UNEXPECTED, Toolbox::CopyBreakoutResultFromModelToVisuFilter(unreadable, *volumes));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  ASSERT_EQ(1, volumes->GetVolumeCount());
  EXPECT_EQ(held, volumes->GetVolume(0));
  volumes->Release();
}

TEST_F(ClippingVolumeFilterTest, NoCuttingBreakoutTakesTheOldFilterAway) {
  VORIMelBreakoutDescription_var breakout = Square();
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"none active", [&] { breakout->SetActive(false); }},
      {"not allowed", [&] { Host()->SetBreakoutAllowed(false); }},
      {"3D clipping active", [&] {
         // The breakout goes off before the 3D clipping comes on, and the restoring at the end of
         // the loop runs the other way round, so the two are not active together.
         breakout->SetActive(false);
         ASSERT_EQ(S_OK, clipping->SetActivation(true));
       }},
  };
  for (const auto& [name, arrange] : cases) {
    SCOPED_TRACE(name);
    VORVisFilter* filter = Breakouts(nullptr);
    ASSERT_NE(nullptr, filter);
    arrange();
    EXPECT_EQ(nullptr, Breakouts(filter));
    EXPECT_EQ(0, FiltersOnRep());
    // Back as it was for the next case.
    Host()->SetBreakoutAllowed(true);
    ASSERT_EQ(S_OK, clipping->SetActivation(false));
    ASSERT_EQ(S_OK, breakout->SetActive(true));
  }
}

TEST_F(ClippingVolumeFilterTest, AViewInASectionTakesItsSectionsBreakouts) {
  VORBaseUnknown_var section;
  ASSERT_EQ(S_OK, VORHostClippingView::CreateView(document->Container(), "Section", section));
  ASSERT_EQ(S_OK, VORIMel3DClipping_var(section)->SetClipINorOUT(true));
  // A triangle lets the point count tell whose breakout was used: 3 corners give 1 + 6 = 7 points,
  // while the view's own square would give 1 + 8 = 9.
  VORMathPoint2D points[3] = {{0, 0}, {2, 0}, {0, 2}};
  VORListPtrVORMathPoint2D profile;
  for (VORMathPoint2D& point : points) profile.Append(&point);
  ASSERT_TRUE(VORIMelBreakoutClippingManager_var(section)->CreateBreakout(
      VORMathPlane(VORMathPoint(0, 0, 1), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)), profile));
  // The view's own breakouts are square; the section's is a triangle, and wins.
  Square();
  VORTestViewInSection* inSection = new VORTestViewInSection;
  inSection->section = section;
  VORIPlxViewInSection_var handle;
  handle.Attach(inSection);
  auto* volumes = dynamic_cast<VORVisClippingVolumesFilter*>(Breakouts(nullptr, handle));
  ASSERT_NE(nullptr, volumes);
  ASSERT_EQ(1, volumes->GetVolumeCount());
  EXPECT_EQ(1 + 6, volumes->GetVolume(0)->GetPointCount());
  // A view in a section that cannot give it keeps the filter handed in.
  inSection->section = nullptr;
  log.Clear();
  EXPECT_EQ(volumes, Breakouts(volumes, handle));
  EXPECT_EQ(1, FiltersOnRep());
  inSection->section = section;
  volumes->Release();
  handle = nullptr;
}

TEST_F(ClippingVolumeFilterTest, ABreakoutIsMeshedWithTheViewsOwnPositioning) {
  VORIMelBreakoutDescription_var breakout = Square();
  // As a host passes it: the view's own positioning, which the volume result finds again as the leaf of the
  // view's path.
  auto* volumes = dynamic_cast<VORVisClippingVolumesFilter*>(Toolbox::CreateBreakoutClipping(
      Host()->GetBagRep(), nullptr, nullptr, Manager(), VORMathTransformation(), VORIDftViewPositioning_var(view)));
  ASSERT_NE(nullptr, volumes);
  EXPECT_EQ(1, volumes->GetVolumeCount());
  volumes->Release();
  // This is read from the breakout and not from the filter: the mesh is stored with the breakout,
  // and the filter's volume was copied from it.
  VORIMel3DClippingVolumeResult_var result(VORIMelBreakoutDescriptionAccess_var(breakout)->GetBreakoutVolumeResult());
  ASSERT_TRUE(result);
  EXPECT_EQ(1 + 8, result->GetPointCount());
  EXPECT_EQ(12, result->GetTriangleCount());
  VORPathElement* path = nullptr;
  ASSERT_EQ(S_OK, VORIMelBuildPathFromView_var(view)->BuildPathFromView(path));
  ASSERT_NE(nullptr, path);
  ASSERT_EQ(1, path->GetSize());
  // Implementations are compared, as two handles on one object may hold different interface
  // pointers. The view is the sole element of the path and so its leaf too.
  EXPECT_EQ(view->GetImpl(), (*path)[0]->GetImpl());
  path->Release();
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ClippingVolumeFilterTest, ABreakoutWithoutStoredPlaneGetsNoPrism) {
  VORIMelBreakoutDescription_var breakout = Square();
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::RemoveAll(breakout, "PolygonDefPlane"));
  log.Clear();
  auto* volumes = dynamic_cast<VORVisClippingVolumesFilter*>(Breakouts(nullptr));
  // A filter still comes, since the breakout is active; it just holds no volume. Without an active
  // breakout the call would return null.
  ASSERT_NE(nullptr, volumes);
  EXPECT_EQ(0, volumes->GetVolumeCount());
  EXPECT_FALSE(Toolbox::IsBreakoutVolumeResultUpToDate(Manager()));
  EXPECT_FALSE(log.Assertions().empty());
  volumes->Release();
}

TEST_F(ClippingVolumeFilterTest, ASpaceObjectIsMeshedFromItsLinkedBody) {
  VORHostSolidPart part(document->Container());
  // The descriptor is taken from the root occurrence of a new product; setting the box as its leaf
  // object turns it into a link to that box.
  VORBaseUnknown_var root = VORPLMProductReference::Create("Assembly");
  VORBaseUnknown_var rootOccurrence, descriptor;
  VORPLMOccurrenceWrapper(root._raw()).GetRootOccurrence(rootOccurrence);
  VORPLMOccurrenceWrapper(rootOccurrence._raw(), VORListValVORBaseUnknown_var()).GetVODescriptor(descriptor);
  PLMIOmbVirtualObjectDescriptor_var link(descriptor);
  link->SetLeafObject(part.Box()->GetImpl());
  VORIMel3DClippingSpaceObjectDescription_var description = SpaceObject(0);
  ASSERT_EQ(S_OK, description->SetVolumeDescription(VORBaseUnknown_var(link)));
  EXPECT_EQ(S_OK, Toolbox::BuildVolumeResult(nullptr, clipping));
  EXPECT_TRUE(Toolbox::IsVolumeResultUpToDate(clipping));
  VORVisClippingVolumesFilter* filter = VORVisClippingVolumesFilter::Create(3, 15);
  ASSERT_EQ(S_OK, Toolbox::CopyResultFromModelToVisuFilter(clipping, *filter));
  ASSERT_EQ(1, filter->GetVolumeCount());
  EXPECT_EQ(12, filter->GetVolume(0)->GetTriangleCount());
  // Inside the box 0..40 x 0..30 x 0..20 is cut away, outside stays.
  EXPECT_EQ(0, filter->Keeps(VORMathPointf(20, 15, 10)));
  EXPECT_EQ(1, filter->Keeps(VORMathPointf(50, 15, 10)));
  filter->Release();
  // The link is dropped while the part it leads to still exists; the part ends with the test.
  description->UnsetVolumeDescription();
}

TEST_F(ClippingVolumeFilterTest, ASpaceObjectWithoutLinkedObjectBuildsNoMesh) {
  VORIMel3DClippingSpaceObjectDescription_var description = SpaceObject(1);
  VORIMelVolumeResultBuilder_var builder(description);
  ASSERT_TRUE(builder);
  ASSERT_EQ(S_OK, description->UnsetVolumeDescription());
  log.Clear();
  // A missing linked object is a state the builder accepts: it returns null and logs nothing. A
  // null result, tried next, gives null as well but is logged as a failed check.
  EXPECT_EQ(nullptr, builder->BuildVolumeMesh(description->GetVolumeResult(1), 0.1, 0.0, VORMathTransformation()));
  EXPECT_TRUE(log.Assertions().empty());
  EXPECT_EQ(nullptr, builder->BuildVolumeMesh(nullptr, 0.1, 0.0, VORMathTransformation()));
  EXPECT_FALSE(log.Assertions().empty());
}

TEST(ClippingVolume, CopiesItsArraysAndRefusesIndexesOutsideItsPoints) {
  std::vector<VORMathPoint> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  std::vector<VORVisClippingVolume::TriangleIndices> triangles = {{{0, 1, 2}}};
  VORVisClippingVolume* volume = VORVisClippingVolume::Create(points.data(), 3, triangles.data(), 1);
  ASSERT_NE(nullptr, volume);
  points[1] = VORMathPoint(9, 9, 9);
  EXPECT_EQ(1.0, volume->GetPoints()[1].x);
  volume->Release();
  // Three points allow the indexes 0 to 2, so 3 is the first one past the end; -1, tried after it,
  // is the first one below.
  triangles[0].vertex[2] = 3;
  EXPECT_EQ(nullptr, VORVisClippingVolume::Create(points.data(), 3, triangles.data(), 1));
  triangles[0].vertex[2] = -1;
  EXPECT_EQ(nullptr, VORVisClippingVolume::Create(points.data(), 3, triangles.data(), 1));
  EXPECT_EQ(nullptr, VORVisClippingVolume::Create(points.data(), 0, triangles.data(), 1));
}

}  // namespace
