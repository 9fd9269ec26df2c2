// Breakout descriptions: stored plane, profile and depth, activation, the entity that fixes the depth, the
// reset and notice after every change, and the public forwarder.
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIBRepAccess.h"
#include "VORIMelPosition3D.h"
#include "VORISynchronizeExternal.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROmbCuteUniversalLink.h"
#include "VOROsmExternalServices.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPLMProductReference.h"
#include "VORPlane.h"
#include "VORSpecFaults.h"
#include "VolumeTestSupport.h"

// An entity with a 3D position plane.
class VORTestPositionedEntity : public VORIMelPosition3D {
  VOR_DECLARE_CLASS(VORTestPositionedEntity)
 public:
  // Each call hands the caller a fresh copy made with new, and the entity keeps no pointer to it.
  // When a test assigns `plane` afterwards, the new position therefore shows only at the next
  // call.
  HRESULT GetPositionPlane(VORMathPlane*& oPlane) override {
    oPlane = new VORMathPlane(plane);
    return S_OK;
  }
  // Tests move the entity by assigning `plane`; writing through the interface is refused and
  // changes nothing.
  HRESULT SetPositionPlane(const VORMathPlane&) override { return E_NOTIMPL; }
  VORMathPlane plane;
};
VOR_IMPLEMENT_CLASS(VORTestPositionedEntity, Implementation, VORIMelPosition3D)

// A face of a part: planar when given a plane, else without geometry.
class VORTestFace : public VORIBRepAccess {
  VOR_DECLARE_CLASS(VORTestFace)
 public:
  // A face without geometry still answers S_OK and leaves the list as it was, so a caller has to
  // look at the elements and not only at the return code. The Release gives up the reference from
  // Create, after which the plane lives by what the list holds.
  HRESULT GetGeometricElements(VORListValVORBaseUnknown_var& oElements) override {
    if (planar) {
      VORPlane* geometry = VORPlane::Create(plane);
      oElements.Append(geometry);
      geometry->Release();
    }
    return S_OK;
  }
  bool planar = true;
  VORMathPlane plane;
};
VOR_IMPLEMENT_CLASS(VORTestFace, Implementation, VORIBRepAccess)

namespace {

// The normal follows from the two directions: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). Depths in these
// tests are thus measured along +x from x = 1.
const VORMathPlane kProfilePlane(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));

class BreakoutDescriptionTest : public VolumeTest {
 protected:
  void SetUp() override {
    VolumeTest::SetUp();
    breakout = NewBreakout();
    // The handler asks the breakout for the interface and stays null when there is none, hence the
    // assertion before any test uses it.
    access = breakout;
    ASSERT_TRUE(access);
    root = VORPLMProductReference::Create("Root");
  }
  // The fixture's own handlers are let go before the base class takes down what SetUp built first.
  void TearDown() override {
    access = nullptr;
    breakout = nullptr;
    root = nullptr;
    VolumeTest::TearDown();
  }
  // The count keeps running over a whole test, so tests compare it with an earlier reading and not
  // with a fixed number.
  int Notices() { return VORTestBreakoutListener::Of(view)->notices; }
  // The list holds addresses of the vector's elements. The vector must outlive the list and must
  // not grow while the list is in use; the non-const reference keeps a temporary from being
  // passed.
  static VORListPtrVORMathPoint2D ListOf(std::vector<VORMathPoint2D>& iPoints) {
    VORListPtrVORMathPoint2D list;
    for (VORMathPoint2D& point : iPoints) list.Append(&point);
    return list;
  }
  // A breakout ready to be meshed, its result computed.
  void ComputeSquare() {
    access->SetPolygonDefPlane(kProfilePlane);
    std::vector<VORMathPoint2D> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    access->SetPolygonDef(ListOf(square));
    access->SetDepthOffset(-1);
    // This has to come after the three setters, because each of them throws a computed result
    // away. A failing ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(S_OK, ResultOf(breakout)->ComputeResult(nullptr, 0, VORMathTransformation()));
    ASSERT_TRUE(ResultOf(breakout)->HasResult());
  }
  // Builds the link in three steps: the root occurrence of the product, a descriptor for it with
  // an empty path, then the object as the leaf. The caller keeps its own reference to the object
  // and releases it itself.
  PLMIOmbVirtualObjectDescriptor_var LinkTo(VORBaseUnknown* iObject) {
    VORBaseUnknown_var rootOccurrence, descriptor;
    VORPLMOccurrenceWrapper(root._raw()).GetRootOccurrence(rootOccurrence);
    VORPLMOccurrenceWrapper(rootOccurrence._raw(), VORListValVORBaseUnknown_var()).GetVODescriptor(descriptor);
    PLMIOmbVirtualObjectDescriptor_var link(descriptor);
    link->SetLeafObject(iObject);
    return link;
  }
  VORBaseUnknown_var breakout, root;
  VORIMelBreakoutDescriptionAccess_var access;
};

TEST_F(BreakoutDescriptionTest, PlaneComesBackWithItsOriginDirectionsAndNormal) {
  ASSERT_EQ(S_OK, access->SetPolygonDefPlane(kProfilePlane));
  // Four triples of doubles make up a stored plane, hence 12.
  EXPECT_EQ(12, VORMelAttrAccessToolbox::GetListSize(breakout, "PolygonDefPlane"));
  VORMathPlane plane;
  ASSERT_EQ(S_OK, access->GetPolygonDefPlane(plane));
  EXPECT_EQ(0.0, plane.GetOrigin().DistanceTo(kProfilePlane.GetOrigin()));
  EXPECT_EQ(0.0, (plane.GetFirstDirection() - kProfilePlane.GetFirstDirection()).GetNorm());
  // SetPolygonDefPlane received no separate normal here; the expected one is the cross product of
  // the two directions.
  EXPECT_EQ(0.0, (plane.GetNormal() - VORMathVector(1, 0, 0)).GetNorm());
}

TEST_F(BreakoutDescriptionTest, ProfileIsStoredAsPairsAndAppendedToWhatTheCallerHolds) {
  std::vector<VORMathPoint2D> three = {{0, 0}, {4, 0}, {0, 3}};
  ASSERT_EQ(S_OK, access->SetPolygonDef(ListOf(three)));
  // Three points of two coordinates each.
  EXPECT_EQ(6, VORMelAttrAccessToolbox::GetListSize(breakout, "PolygonDef"));
  VORMathPoint2D held1, held2;
  VORListPtrVORMathPoint2D list;
  list.Append(&held1), list.Append(&held2);
  ASSERT_EQ(S_OK, access->GetPolygonDef(list));
  ASSERT_EQ(5, list.Size());
  // Lists count from 1 and the two held points come first, so entry 4 is the second stored point,
  // (4, 0).
  EXPECT_EQ(4.0, list[4]->x);
  // Only entries 3 to 5 were allocated by GetPolygonDef and belong to the caller. Entries 1 and 2
  // point to local variables and must not be deleted.
  for (int i = 3; i <= 5; ++i) delete list[i];
  VORListPtrVORMathPoint2D empty;
  // An empty profile is refused before anything is written: the six values of the triangle are
  // still there.
  EXPECT_EQ(E_UNEXPECTED, access->SetPolygonDef(empty));
  EXPECT_EQ(6, VORMelAttrAccessToolbox::GetListSize(breakout, "PolygonDef"));
}

TEST_F(BreakoutDescriptionTest, ActivationIsRefusedWhileTheClippingIsActiveAndNotRepeated) {
  ComputeSquare();
  // Read after ComputeSquare, whose setters send notices of their own.
  int before = Notices();
  ASSERT_EQ(S_OK, access->SetActive(true));
  EXPECT_EQ(before + 1, Notices());
  EXPECT_FALSE(ResultOf(breakout)->HasResult());
  // Activation dropped the result, so it is computed again; otherwise the second SetActive(true)
  // would have nothing to leave in place.
  ComputeSquare();
  before = Notices();
  EXPECT_EQ(S_OK, access->SetActive(true));
  EXPECT_EQ(before, Notices());
  EXPECT_TRUE(ResultOf(breakout)->HasResult());

  // The first breakout is already active and would be answered S_OK as a repeat, so the refusal
  // needs a second, inactive one.
  VORBaseUnknown_var other = NewBreakout();
  VORTest3DClipping::Of(clipping)->active = true;
  EXPECT_EQ(S_FALSE, VORIMelBreakoutDescriptionAccess_var(other)->SetActive(true));
  // S_FALSE counts as success, so the state is read back. Starting from true shows that GetActive
  // really wrote false.
  bool active = true;
  VORIMelBreakoutDescriptionAccess_var(other)->GetActive(active);
  EXPECT_FALSE(active);
}

TEST_F(BreakoutDescriptionTest, EverySetterResetsTheResultThenNotifies) {
  std::vector<VORMathPoint2D> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int setter = 0; setter < 3; ++setter) {
    // Every pass needs a new result, since the setter of the pass before has discarded it.
    ComputeSquare();
    int before = Notices();
    if (setter == 0) access->SetDepthOffset(-2);
    // Setters 1 and 2 store the values ComputeSquare has just stored, and still a reset and one
    // notice are expected: unlike SetActive, they do not skip an equal value.
    if (setter == 1) access->SetPolygonDefPlane(kProfilePlane);
    if (setter == 2) access->SetPolygonDef(ListOf(square));
    EXPECT_FALSE(ResultOf(breakout)->HasResult()) << setter;
    EXPECT_EQ(before + 1, Notices()) << setter;
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(BreakoutDescriptionTest, FailedWritesKeepThePreviousPlaneAndProfile) {
  ComputeSquare();
  // The faults are set after ComputeSquare, so a plane and a profile are already stored when the
  // writes begin to fail.
  VORSpecFaults::FailWrites(breakout, "PolygonDefPlane");
  VORSpecFaults::FailWrites(breakout, "PolygonDef");
  EXPECT_EQ(E_UNEXPECTED, access->SetPolygonDefPlane(VORMathOIJ));
  std::vector<VORMathPoint2D> three = {{0, 0}, {4, 0}, {0, 3}};
  EXPECT_EQ(E_UNEXPECTED, access->SetPolygonDef(ListOf(three)));
  EXPECT_EQ(12, VORMelAttrAccessToolbox::GetListSize(breakout, "PolygonDefPlane"));
  // Eight values are the four points of the square; the refused triangle would have left six.
  EXPECT_EQ(8, VORMelAttrAccessToolbox::GetListSize(breakout, "PolygonDef"));
  // Nothing changed, so the result stays.
  EXPECT_TRUE(ResultOf(breakout)->HasResult());
}

TEST_F(BreakoutDescriptionTest, DepthPlaneLiesTheOffsetAlongTheNormalAndNeedsAStoredPlane) {
  VORMathPlane plane;
  EXPECT_EQ(E_FAIL, access->GetDepthPlane(plane));
  access->SetPolygonDefPlane(kProfilePlane);
  ASSERT_EQ(S_OK, access->GetDepthPlane(plane));
  // No depth has been stored yet, which counts as zero, so the depth plane coincides with the
  // profile plane.
  EXPECT_EQ(0.0, plane.GetOrigin().DistanceTo(kProfilePlane.GetOrigin()));
  access->SetDepthOffset(2.5);
  ASSERT_EQ(S_OK, access->GetDepthPlane(plane));
  // (1, 2, 3) + 2.5 * (1, 0, 0) = (3.5, 2, 3).
  EXPECT_EQ(0.0, plane.GetOrigin().DistanceTo(VORMathPoint(3.5, 2, 3)));
}

TEST_F(BreakoutDescriptionTest, EntityDepthFollowsTheEntityNormal) {
  access->SetPolygonDefPlane(kProfilePlane);  // normal +x through x = 1
  // The entity stays at x = 6, five away from the profile plane. Only its normal turns, so the
  // depth is 5 in the first pass and -5 in the second, where the new link also replaces the old
  // one without an unset.
  for (double way : {1.0, -1.0}) {
    VORTestPositionedEntity* entity = new VORTestPositionedEntity;
    entity->plane = VORMathPlane(VORMathPoint(6, 0, 0), VORMathVector(way, 0, 0));
    ASSERT_EQ(S_OK, access->SetAssocEntity(VORBaseUnknown_var(LinkTo(entity))));
    double depth = 0;
    access->GetDepthOffset(depth);
    EXPECT_DOUBLE_EQ(5.0 * way, depth);
    PLMIOmbVirtualObjectDescriptor_var linked;
    EXPECT_EQ(S_OK, access->GetAssocEntity(linked));
    // A link just stored is up to date: nothing to follow.
    EXPECT_EQ(S_FALSE, access->SynchronizeAssocEntity());
    entity->Release();
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(BreakoutDescriptionTest, RefusedEntityKeepsThePreviousLinkAndDepth) {
  access->SetPolygonDefPlane(kProfilePlane);
  VORTestFace* face = new VORTestFace;
  // At x = 4 and parallel to the profile plane, this face fixes the depth at 4 - 1 = 3, the value
  // that has to survive the refusals below.
  face->plane = VORMathPlane(VORMathPoint(4, 0, 0), VORMathVector(1, 0, 0));
  ASSERT_EQ(S_OK, access->SetAssocEntity(VORBaseUnknown_var(LinkTo(face))));
  VORTestFace* tilted = new VORTestFace;
  // The normal (1, 1, 0) is not parallel to +x, so no single depth would describe this plane.
  tilted->plane = VORMathPlane(VORMathPoint(9, 0, 0), VORMathVector(1, 1, 0));
  EXPECT_EQ(E_FAIL, access->SetAssocEntity(VORBaseUnknown_var(LinkTo(tilted))));
  // The same face now returns no element while its call still succeeds, which has to be refused as
  // well.
  tilted->planar = false;
  EXPECT_EQ(E_FAIL, access->SetAssocEntity(VORBaseUnknown_var(LinkTo(tilted))));
  EXPECT_EQ(E_UNEXPECTED, access->SetAssocEntity(VORBaseUnknown_var(face)));  // no descriptor
  double depth = 0;
  access->GetDepthOffset(depth);
  EXPECT_DOUBLE_EQ(3.0, depth);
  PLMIOmbVirtualObjectDescriptor_var linked;
  ASSERT_EQ(S_OK, access->GetAssocEntity(linked));
  VORBaseUnknown_var leaf;
  linked->GetLeafObject(leaf);
  // The leaf is compared by identity, since an unchanged depth alone would not show that the link
  // still leads to the first face.
  EXPECT_TRUE(leaf && leaf->IsEqual(face));
  face->Release();
  tilted->Release();
}

TEST_F(BreakoutDescriptionTest, UnsetAndSynchronizeWithoutEntity) {
  // Unsetting is allowed when nothing is linked, so callers need not ask first. The two other
  // calls answer S_FALSE, a success code, which is why the handler itself is checked too.
  EXPECT_EQ(S_OK, access->UnsetAssocEntity());
  EXPECT_EQ(S_FALSE, access->SynchronizeAssocEntity());
  PLMIOmbVirtualObjectDescriptor_var linked;
  EXPECT_EQ(S_FALSE, access->GetAssocEntity(linked));
  EXPECT_FALSE(linked);
}

TEST_F(BreakoutDescriptionTest, SynchronisationTakesTheDepthAgainOnlyForItsOwnAttribute) {
  access->SetPolygonDefPlane(kProfilePlane);
  VORTestPositionedEntity* entity = new VORTestPositionedEntity;
  entity->plane = VORMathPlane(VORMathPoint(6, 0, 0), VORMathVector(1, 0, 0));
  ASSERT_EQ(S_OK, access->SetAssocEntity(VORBaseUnknown_var(LinkTo(entity))));
  // Assigning the plane sends no notice, so the link still counts as up to date although the
  // entity now lies at 8 - 1 = 7.
  entity->plane = VORMathPlane(VORMathPoint(8, 0, 0), VORMathVector(1, 0, 0));
  VORISynchronizeExternal_var synchronizer(breakout);
  ASSERT_TRUE(synchronizer);
  VORISpecAttrAccess_var attributes(breakout);
  VORISpecAttrKey_var entityKey, depthKey;
  // Attach takes over the reference GetAttrKey returned without adding one; plain assignment would
  // leave one too many.
  entityKey.Attach(attributes->GetAttrKey("AssocEntity"));
  depthKey.Attach(attributes->GetAttrKey("DepthOffset"));
  // Up to date: the extension leaves the depth alone.
  EXPECT_EQ(S_OK, synchronizer->Synchronize(entityKey, 0));
  double depth = 0;
  access->GetDepthOffset(depth);
  // Still the depth from x = 6: a synchronisation does not compare positions, it relies on the
  // state of the link.
  EXPECT_DOUBLE_EQ(5.0, depth);
  // The feature modeler announces the change: the depth follows the entity.
  EXPECT_EQ(S_OK, VOROsmExternalServices::LinkedObjectChanged(breakout, "AssocEntity", 0));
  access->GetDepthOffset(depth);
  EXPECT_DOUBLE_EQ(7.0, depth);
  // A link left out of date is followed by the breakout's own synchronisation.
  entity->plane = VORMathPlane(VORMathPoint(9, 0, 0), VORMathVector(1, 0, 0));
  VORBaseUnknown_var held;
  ASSERT_EQ(S_OK, attributes->GetLinkObject(entityKey, held, 0));
  // The state is set on the implementation behind the handler, so no notice is sent and only
  // SynchronizeAssocEntity can discover it.
  dynamic_cast<VOROmbCuteUniversalLink*>(held->GetImpl())->SetOutOfDate(true);
  EXPECT_EQ(S_OK, access->SynchronizeAssocEntity());
  access->GetDepthOffset(depth);
  EXPECT_DOUBLE_EQ(8.0, depth);
  // The call before took the depth 9 - 1 = 8 and brought the link up to date, so there is nothing
  // left to follow.
  EXPECT_EQ(S_FALSE, access->SynchronizeAssocEntity());
  // The key of another attribute and a null key are both refused; only the entity link is handled
  // here.
  EXPECT_EQ(E_UNEXPECTED, synchronizer->Synchronize(depthKey, 0));
  EXPECT_EQ(E_UNEXPECTED, synchronizer->Synchronize(nullptr, 0));
  entity->Release();
}

TEST_F(BreakoutDescriptionTest, PublicInterfaceForwardsAndHidesNothingElse) {
  VORIMelBreakoutDescription_var described(breakout);
  ASSERT_TRUE(described);
  ASSERT_EQ(S_OK, described->SetDepthOffset(4));
  double depth = 0;
  EXPECT_EQ(S_OK, access->GetDepthOffset(depth));
  EXPECT_EQ(4.0, depth);
  // Opposite normals, +x and -x, count as parallel.
  EXPECT_TRUE(described->ArePlanesParallel(kProfilePlane, VORMathPlane(VORMathO, VORMathVector(-1, 0, 0))));
  EXPECT_TRUE(log.Assertions().empty());
}

}  // namespace
