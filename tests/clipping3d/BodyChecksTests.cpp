/*
 * Pins down which bodies are accepted for the visualization mesh: exactly one volume or one closed
 * shell. The parameterized cases ask this of a body directly; the other tests mostly reach the
 * same judgement through a space object that hands out its body, and then look at the factory to
 * see whether the body was kept or removed. The assertion log is part of each answer, since a
 * plain refusal must stay silent while a missing body or factory must be reported.
 */
#include "Clipping3DTestSupport.h"
#include "VORMel3DClippingToolbox.h"
#include "VORShell.h"

namespace {

struct BodyCase {
  const char* name;
  // As the cases below pair them: 3 is a volume, 2 an open shell, -2 a closed one, 1 a wire and 22
  // a surface that is no shell.
  std::vector<int> domains;  // as NewBody takes them
  bool expected;
};

class BodyValidityTest : public Clipping3DTest, public testing::WithParamInterface<BodyCase> {};

TEST_P(BodyValidityTest, OneVolumeOrOneClosedShell) {
  EXPECT_EQ(GetParam().expected, VORMel3DClippingToolbox::CheckBodyValidityForVisuMesh(NewBody(GetParam().domains)));
  EXPECT_TRUE(log.Assertions().empty());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bodies, BodyValidityTest,
                         testing::Values(BodyCase{"Volume", {3}, true}, BodyCase{"ClosedShell", {-2}, true},
                                         BodyCase{"OpenShell", {2}, false}, BodyCase{"TwoVolumes", {3, 3}, false},
                                         BodyCase{"Empty", {}, false}, BodyCase{"Wire", {1}, false},
                                         BodyCase{"SurfaceThatIsNoShell", {22}, false}),
                         [](const testing::TestParamInfo<BodyCase>& iInfo) { return std::string(iInfo.param.name); });

TEST_F(Clipping3DTest, BodyValidityOfNothingAsserts) {
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckBodyValidityForVisuMesh(nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

TEST_F(Clipping3DTest, SpaceObjectValidityJudgesItsBody) {
  VORBody* volume = NewBody({3});
  VORBody* open = NewBody({2});
  // The last argument says whether the body is temporary: 0 here, so it must outlive the check,
  // and 1 in the next test, where the check removes it.
  EXPECT_TRUE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(VORTestSpaceObject::Create(volume, 0)));
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(VORTestSpaceObject::Create(open, 0)));
  // Bodies the object keeps are not the caller's to remove.
  EXPECT_TRUE(factory->Holds(volume));
  EXPECT_TRUE(factory->Holds(open));

  // No body, something that is no body, a failed answer, no object at all.
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(VORTestSpaceObject::Create(nullptr, 0)));
  VORDomain* notABody = VORDomain::Create(3);
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(VORTestSpaceObject::Create(notABody, 0)));
  notABody->Release();
  // The body is a good one, so only the failed result can bring the refusal.
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(VORTestSpaceObject::Create(volume, 0, E_FAIL)));
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(nullptr));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(Clipping3DTest, TemporaryBodyIsRemovedWhateverTheAnswer) {
  VORBody* volume = NewBody({3});
  VORBody* open = NewBody({2});
  EXPECT_TRUE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(VORTestSpaceObject::Create(volume, 1)));
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(VORTestSpaceObject::Create(open, 1)));
  // Both are gone, the accepted body as well as the refused one.
  EXPECT_EQ(0, factory->GetNbBodies());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(Clipping3DTest, TemporaryBodyWithoutFactoryAssertsButKeepsTheAnswer) {
  // Made without the factory, so there is none to remove it from. The closed shell makes it valid,
  // and the failed removal must not turn that answer into a refusal.
  VORBody* orphan = new VORBody;
  VORShell* shell = VORShell::Create(true);
  orphan->AddDomain(shell);
  shell->Release();
  EXPECT_TRUE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(VORTestSpaceObject::Create(orphan, 1)));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
  // Nothing removed the body, so the test gives up its own reference.
  orphan->Release();
}

}  // namespace
