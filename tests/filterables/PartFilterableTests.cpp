// Bodies and geometrical sets of a part: filterable only under the context part, following the part's changes,
// quiet while deactivated; the background objects of geometrical sets; the part-tree tests of the toolbox.
#include <cstdio>
#include <cstdlib>

#include "FilterTestSupport.h"
#include "VORHostPartStructure.h"
#include "VORIMechanicalVisu.h"
#include "VORISpecObject.h"
#include "VOREventSubscriber.h"
#include "VORPlxPrivateFilterToolbox.h"

namespace {
// getenv gives null just for an undefined name, so the test is on presence and not on content. The
// fixture skips when this is true and PartFilterableShortCut skips when it is false, so one
// process runs one group or the other.
bool ShortCutDefined() { return std::getenv("NFTAFFS_LM") != nullptr; }

// A part P:   body B1 { body B2, ordered set O1 { point E1, ordered set O2 { point E2 }, point E3 }, ordered set O3 },
//             set G1 { set G2 { point E4 } }, body B3 (not shown as a body), ordered set O4 { point E5 }.
// A part Q:   body BQ, set GQ.
class PartFilterableTest : public FilterFixture {
 protected:
  // The tree is built here, before SetUp, so it exists even for a skipped test. P and Q share one
  // container, which means that the cases about another part differ by the part alone. The order
  // of the calls matters: E1, O2 with E2, then E3 under O1 is the order the background object test
  // expects back.
  PartFilterableTest() : part(layout.Container(), "P"), other(layout.Container(), "Q") {
    P = part.Part();
    B1 = part.AddBody(P, "B1");
    B2 = part.AddBody(B1, "B2");
    O1 = part.AddOrderedGeometricalSet(B1, "O1");
    E1 = part.AddPoint(O1, "E1");
    O2 = part.AddOrderedGeometricalSet(O1, "O2");
    E2 = part.AddPoint(O2, "E2");
    E3 = part.AddPoint(O1, "E3");
    O3 = part.AddOrderedGeometricalSet(B1, "O3");
    G1 = part.AddGeometricalSet(P, "G1");
    G2 = part.AddGeometricalSet(G1, "G2");
    E4 = part.AddPoint(G2, "E4");
    B3 = part.AddBody(P, "B3");
    // B3 is a direct child of P, as B1 is, so this value is all that makes it fail the body rule.
    // The change test uses 0 for the same effect and 1 to bring a body back.
    VORIMechanicalVisu_var(B3)->SetBodyVisu(2);
    O4 = part.AddOrderedGeometricalSet(P, "O4");
    E5 = part.AddPoint(O4, "E5");
    Q = other.Part();
    BQ = other.AddBody(Q, "BQ");
    GQ = other.AddGeometricalSet(Q, "GQ");
  }
  // A skip in SetUp also keeps the test body from running. With the variable defined each body and
  // set would be filterable and nothing would follow the part, so the S_FALSE answers and the
  // subscription counts expected here could not hold.
  void SetUp() override {
    if (ShortCutDefined()) GTEST_SKIP() << "NFTAFFS_LM is defined";
  }
  HRESULT IsFilterable(VORBaseUnknown* iObject, VORBaseUnknown* i3DContext) {
    return VORIPlxVisuFilterable_var(iObject)->IsFilterable(layout.View(), i3DContext);
  }
  // The tests read this number as the number of filterables following the part. A host part that
  // came with a callback of its own would shift each of these expectations, starting with the 0
  // expected for Q.
  static int Subscriptions(VORBaseUnknown* iPart) { return VORCallbackCount(iPart->GetImpl()); }
  // The list counts from 1. Objects are compared by GetImpl, so the interface a handle was taken
  // through plays no part. A null entry stays in the result as nullptr, so that it shows up as a
  // mismatch in size or position instead of vanishing.
  static std::vector<const VORBaseUnknown*> Identities(const VORListValVORBaseUnknown_var& iList) {
    std::vector<const VORBaseUnknown*> identities;
    for (int i = 1; i <= iList.Size(); ++i) identities.push_back(iList[i] ? iList[i]->GetImpl() : nullptr);
    return identities;
  }

  // Both structures are declared before the handles below, so they are destroyed after them. They
  // also need the container of the layout, which the base fixture has built by the time they are
  // initialised.
  VORHostPartStructure part;
  VORHostPartStructure other;
  // P and Q are plain pointers obtained from Part() and are not released here; they are to be used
  // no longer than the structures above exist.
  VORBaseUnknown* P = nullptr;
  VORBaseUnknown* Q = nullptr;
  VORBaseUnknown_var B1, B2, B3, O1, O2, O3, O4, G1, G2, E1, E2, E3, E4, E5, BQ, GQ;
};
}  // namespace

TEST_F(PartFilterableTest, OnlyWhatLiesUnderTheContextPartIsFilterableAndOnlyThatIsFollowed) {
  struct Case {
    const char* name;
    VORBaseUnknown* object;
    HRESULT expected;
  } cases[] = {
      {"a body directly in the part and shown", B1, S_OK},
      {"a body inside another body", B2, S_FALSE},
      {"a body directly in the part but not shown as a body", B3, S_FALSE},
      {"a geometrical set in the part", G1, S_OK},
      {"a geometrical set inside another", G2, S_OK},
      {"an ordered set inside a body", O1, S_OK},
      {"an ordered set two levels down", O2, S_OK},
      {"an ordered set in the part", O4, S_OK},
      {"a body of another part", BQ, S_FALSE},
      {"a geometrical set of another part", GQ, S_FALSE},
  };
  // This is the running number of subscriptions expected on P. B1 makes it 1, B2 and B3 leave it
  // there, G1, G2, O1, O2 and O4 bring it to 6, and the two objects of Q leave it at 6. Reordering
  // the table is harmless, but listing an object twice would break the count.
  int followers = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, IsFilterable(c.object, P));
    if (c.expected == S_OK) ++followers;
    // Only a filterable object listens to the part, once however often it is asked.
    EXPECT_EQ(S_OK == c.expected ? S_OK : S_FALSE, IsFilterable(c.object, P));
    EXPECT_EQ(followers, Subscriptions(P));
  }
  // BQ and GQ were asked with P as context and refused. The part they do lie in must not gain a
  // follower from that either.
  EXPECT_EQ(0, Subscriptions(Q));
  EXPECT_TRUE(log.Assertions().empty());
}

// The listener is added before the first evaluation, yet the expected changes start with the step
// from Filterable to NotFilterable. The first S_OK answer is therefore not reported as a change.
TEST_F(PartFilterableTest, APartChangeReEvaluatesAndTellsTheListeners) {
  VORIPlxVisuFilterable_var body(B1);
  VORIPlxVisuFilterableListener_var listener = VORTestStatusListener::Create();
  body->AddListener(listener);
  ASSERT_EQ(S_OK, body->IsFilterable(layout.View(), P));
  // After this the body is no longer filterable, but it has to go on following P: the second
  // SendChange is what brings it back and yields the second recorded pair.
  VORIMechanicalVisu_var(B1)->SetBodyVisu(0);
  EXPECT_EQ(1, part.SendChange());
  VORIMechanicalVisu_var(B1)->SetBodyVisu(1);
  part.SendChange();
  EXPECT_EQ((std::vector<std::pair<int, int>>{{Filterable, NotFilterable}, {NotFilterable, Filterable}}),
            VORTestStatusListener::From(listener)->changes);
  // A change that leaves the status as it is tells nothing.
  part.SendChange();
  // The body was already filterable before this third change, so the record must still hold the
  // two pairs checked above.
  EXPECT_EQ(2u, VORTestStatusListener::From(listener)->changes.size());
  body->RemoveListener(listener);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(PartFilterableTest, ABodyThatLeavesThePartIsDroppedByTheFilterOnTheNextChange) {
  // The filter's 3D context is the part.
  layout.Strategy()->Configure(layout.View(), P, nullptr, nullptr);
  // Both objects get a flag so that the list starts with two entries. G1 is the control: it stays
  // in the part, and its entry must survive the change that removes the one of B1.
  ASSERT_EQ(S_OK, access->SetFilterInfo(B1, VORIPlxVisuFilterAccess::FilterFlag0, true));
  ASSERT_EQ(S_OK, access->SetFilterInfo(G1, VORIPlxVisuFilterAccess::FilterFlag0, true));
  // Being asked and found filterable is what subscribes an object to P. The change sent below
  // relies on these subscriptions to reach B1.
  ASSERT_EQ(S_OK, IsFilterable(B1, P));
  ASSERT_EQ(S_OK, IsFilterable(G1, P));
  ASSERT_EQ(2, ListSize("ObjectFilterList"));
  VORISpecObject_var(B1)->SetFather(nullptr);
  // With B2 as its father, B1 is no longer a direct child of P and fails the body rule. The list
  // must then drop from 2 entries to 1, while G1 keeps its place.
  VORISpecObject_var(B1)->SetFather(B2);
  part.SendChange();
  EXPECT_EQ(S_FALSE, IsFilterable(B1, P));
  EXPECT_EQ(1, ListSize("ObjectFilterList"));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(PartFilterableTest, LeavingTheActiveStateStopsFollowingThePartAndComingBackResumes) {
  VORIPlxVisuFilterable_var body(B1);
  ASSERT_EQ(S_OK, body->IsFilterable(layout.View(), P));
  ASSERT_EQ(1, Subscriptions(P));
  // Each pass ends with the body active again and subscribed once, so the second state starts from
  // the same situation as the first.
  for (VORBaseUnknown::ComponentState state : {VORBaseUnknown::Passive, VORBaseUnknown::Removed}) {
    body->ChangeComponentState(VORBaseUnknown::Active, state);
    EXPECT_EQ(0, Subscriptions(P));
    // A change between two inactive states leaves the subscription alone.
    body->ChangeComponentState(state, state == VORBaseUnknown::Passive ? VORBaseUnknown::Removed : VORBaseUnknown::Passive);
    EXPECT_EQ(0, Subscriptions(P));
    // Nobody asks IsFilterable between the two states, so the return to Active must by itself
    // restore the subscription, and restore it once.
    body->ChangeComponentState(state, VORBaseUnknown::Active);
    EXPECT_EQ(1, Subscriptions(P));
  }
  EXPECT_TRUE(log.Assertions().empty());
}

// The set goes passive before it moves, so it has no subscription through which it could learn of
// the move. It meets Q for the first time as the context of the next question.
TEST_F(PartFilterableTest, AnObjectMovedToAnotherPartWhileNotFollowingKeepsToItsFirstPart) {
  VORIPlxVisuFilterable_var set(G1);
  ASSERT_EQ(S_OK, set->IsFilterable(layout.View(), P));
  set->ChangeComponentState(VORBaseUnknown::Active, VORBaseUnknown::Passive);
  VORISpecObject_var(G1)->SetFather(nullptr);
  VORISpecObject_var(G1)->SetFather(Q);
  // S_OK would also be the right answer for a set that lies in Q, so it proves little here. The
  // logged message and the two zero counts show that the set did not start to follow the new part.
  EXPECT_EQ(S_OK, set->IsFilterable(layout.View(), Q));
  EXPECT_TRUE(log.Saw("context3D has changed"));
  EXPECT_EQ(0, Subscriptions(Q));
  EXPECT_EQ(0, Subscriptions(P));
}

TEST_F(PartFilterableTest, MissingOrWrongContextsAreRefused) {
  VORIPlxVisuFilterable_var body(B1);
  // This first answer gives the body a status to keep. Without it the two calls with a null
  // context would have no earlier S_OK to repeat.
  ASSERT_EQ(S_OK, body->IsFilterable(layout.View(), P));
  // A null context keeps the status it had.
  EXPECT_EQ(S_OK, body->IsFilterable(nullptr, P));
  EXPECT_EQ(S_OK, body->IsFilterable(layout.View(), nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER"));
  // The message of the null contexts is dropped, so that the next check sees just what the wrong
  // kind of context logs. Unlike a null one, that context does change the answer, from S_OK to
  // S_FALSE.
  log.Clear();
  // A 3D context that is no part.
  EXPECT_EQ(S_FALSE, body->IsFilterable(layout.View(), layout.Part()));
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(PartFilterableTest, BackgroundObjectsOfGeometricalSets) {
  struct Case {
    const char* name;
    VORBaseUnknown* set;
    std::vector<const VORBaseUnknown*> expected;
  } cases[] = {
      {"a non-ordered set gives itself", G1, {G1->GetImpl()}},
      {"an ordered set in the part gives itself", O4, {O4->GetImpl()}},
      {"an ordered set in a body gives its points and those of its nested sets", O1,
       {E1->GetImpl(), E2->GetImpl(), E3->GetImpl()}},
      {"an ordered set in a body without filterable content gives itself", O3, {O3->GetImpl()}},
  };
  // O1 is walked depth first in tree order: E1, then E2 from the nested O2, then E3. O4 holds E5
  // and still gives itself, because its father is the part and not a body. O3 lies in a body but
  // has nothing to offer, so it falls back to itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VORListValVORBaseUnknown_var objects;
    EXPECT_EQ(S_OK, VORIPlxVisuFilterable_var(c.set)->GetBkgdObjectsToFilter(objects));
    EXPECT_EQ(c.expected, Identities(objects));
  }
  // The list is appended to, never emptied.
  VORListValVORBaseUnknown_var objects;
  // B1 stands for what an earlier call may have left in the list. It must stay first, with G2
  // added behind it.
  objects.Append(B1);
  VORIPlxVisuFilterable_var(G2)->GetBkgdObjectsToFilter(objects);
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{B1->GetImpl(), G2->GetImpl()}), Identities(objects));
  EXPECT_TRUE(log.Assertions().empty());
}

// The result for an ordered set depends on whether its father is a body, so without a father there
// is no rule to apply. The call fails and leaves the list as it was.
TEST_F(PartFilterableTest, ASetWithoutFatherHasNoBackgroundObjects) {
  VORBaseUnknown_var loose = part.AddOrderedGeometricalSet(nullptr, "Loose");
  VORListValVORBaseUnknown_var objects;
  EXPECT_EQ(E_UNEXPECTED, VORIPlxVisuFilterable_var(loose)->GetBkgdObjectsToFilter(objects));
  EXPECT_EQ(0, objects.Size());
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(PartFilterableTest, TheBodyRuleAndTheRootAndVisibleObjects) {
  VORIPlxVisuFilterable_var set(G1), root, visible;
  EXPECT_EQ(S_OK, set->GetRootObject(root));
  EXPECT_EQ(S_OK, set->GetVisibleObject(visible));
  // The handle is tested before IsEqual, so a null result fails the expectation instead of being
  // called through.
  EXPECT_TRUE(root && root->IsEqual(G1));
  EXPECT_TRUE(visible && visible->IsEqual(G1));
  VORListValVORBaseUnknown_var objects;
  VORIPlxVisuFilterable_var(B1)->GetBkgdObjectsToFilter(objects);
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{B1->GetImpl()}), Identities(objects));
}

using PartToolboxTest = PartFilterableTest;

// The alias gives the toolbox tests a suite name of their own while they keep the tree of P and Q
// and the skip of the fixture.
TEST_F(PartToolboxTest, TheFatherToolIsTheNearestBodyOrGeometricalSet) {
  struct Case {
    const char* name;
    VORBaseUnknown* object;
    VORBaseUnknown* expected;
  } cases[] = {
      {"a point in an ordered set", E1, O1},
      {"a point in a nested set", E4, G2},
      {"an ordered set in a body", O1, B1},
      {"a body in the part", B1, nullptr},
      {"the part", P, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The search starts above the object, so O1 yields B1 and not itself. It ends at the part,
    // which is no tool: B1 and P both yield a null handle, and that is no error.
    VORBaseUnknown_var tool = VORPlxPrivateFilterToolbox::GetFatherTool(P, c.object);
    if (c.expected)
      EXPECT_TRUE(tool && tool->IsEqual(c.expected));
    else
      EXPECT_FALSE(tool);
  }
  EXPECT_TRUE(log.Assertions().empty());
  EXPECT_FALSE(VORPlxPrivateFilterToolbox::GetFatherTool(nullptr, E1));
  EXPECT_FALSE(VORPlxPrivateFilterToolbox::GetFatherTool(P, nullptr));
  // One assertion is expected for each null argument. The count works because the log was checked
  // to be empty just before the two calls.
  EXPECT_EQ(2u, log.Assertions().size());
}

TEST_F(PartToolboxTest, PartTreeTests) {
  struct Case {
    const char* name;
    // The toolbox functions take the part first and the object second and share this signature, so
    // one table can drive them all.
    HRESULT (*test)(VORBaseUnknown*, VORBaseUnknown*);
    VORBaseUnknown* part;
    VORBaseUnknown* object;
    HRESULT expected;
    // A null text means that the row must log nothing. Refusals differ in this: a grandchild of
    // the part is a quiet S_FALSE, while a child of another part gives S_FALSE together with
    // "context invalid".
    const char* assertion;
  } cases[] = {
      {"a body in the part, shown", &VORPlxPrivateFilterToolbox::IsBodyDirectChild, P, B1, S_OK, nullptr},
      {"a body in another body", &VORPlxPrivateFilterToolbox::IsBodyDirectChild, P, B2, S_FALSE, nullptr},
      {"a body not shown as a body", &VORPlxPrivateFilterToolbox::IsBodyDirectChild, P, B3, S_FALSE, nullptr},
      {"a body of another part", &VORPlxPrivateFilterToolbox::IsBodyDirectChild, P, BQ, S_FALSE, nullptr},
      {"a geometrical set is no body", &VORPlxPrivateFilterToolbox::IsBodyDirectChild, P, G1, E_UNEXPECTED,
       "NULL handler"},
      {"a point is no tool", &VORPlxPrivateFilterToolbox::IsBodyDirectChild, P, E1, E_UNEXPECTED, "NULL handler"},
      {"a view is no part", &VORPlxPrivateFilterToolbox::IsBodyDirectChild, layout.View(), B1, E_UNEXPECTED,
       "NULL handler"},
      {"a point in sets up to the part", &VORPlxPrivateFilterToolbox::IsInAGeometricalSet, P, E4, S_OK, nullptr},
      {"a point whose tool is an ordered set", &VORPlxPrivateFilterToolbox::IsInAGeometricalSet, P, E1, S_FALSE,
       nullptr},
      {"a body directly in the part", &VORPlxPrivateFilterToolbox::IsInAGeometricalSet, P, B1, S_FALSE, nullptr},
      {"sets of another part", &VORPlxPrivateFilterToolbox::IsInAGeometricalSet, Q, E4, S_FALSE, "context invalid"},
      {"no object", &VORPlxPrivateFilterToolbox::IsInAGeometricalSet, P, nullptr, E_UNEXPECTED, "ON POINTER"},
      {"a child of the part", &VORPlxPrivateFilterToolbox::IsObjectDirectPartChild, P, G1, S_OK, nullptr},
      {"a grandchild of the part", &VORPlxPrivateFilterToolbox::IsObjectDirectPartChild, P, G2, S_FALSE, nullptr},
      {"a child of another part", &VORPlxPrivateFilterToolbox::IsObjectDirectPartChild, P, GQ, S_FALSE,
       "context invalid"},
      {"no part", &VORPlxPrivateFilterToolbox::IsObjectDirectPartChild, layout.View(), G1, E_UNEXPECTED,
       "NULL handler"},
      {"no object", &VORPlxPrivateFilterToolbox::IsObjectDirectPartChild, P, nullptr, E_UNEXPECTED, "ON POINTER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows that expect silence follow rows that log, so the log has to start empty for each of
    // them.
    log.Clear();
    EXPECT_EQ(c.expected, c.test(c.part, c.object));
    if (c.assertion)
      EXPECT_TRUE(log.Saw(c.assertion));
    else
      EXPECT_TRUE(log.Assertions().empty());
  }
}

TEST_F(PartToolboxTest, DeactivatedToolsAreNotActive) {
  EXPECT_EQ(S_OK, VORPlxPrivateFilterToolbox::IsActiv(B1));
  VORMelAttrAccessToolbox::SetInteger(B1, "Deactivated", 1);
  EXPECT_EQ(S_FALSE, VORPlxPrivateFilterToolbox::IsActiv(B1));
  // Without mechanical properties an object counts as active.
  EXPECT_EQ(S_OK, VORPlxPrivateFilterToolbox::IsActiv(E1));
  // This check has to come before the call with null, which logs an assertion of its own.
  EXPECT_TRUE(log.Assertions().empty());
  EXPECT_EQ(E_UNEXPECTED, VORPlxPrivateFilterToolbox::IsActiv(nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER"));
}

// Run with NFTAFFS_LM defined (an empty value counts): every body and set is filterable, nothing is followed.
TEST(PartFilterableShortCut, WithTheFlagEverythingIsFilterableAndNothingFollowed) {
  // This is a plain TEST because the fixture would skip it in exactly the situation it needs. It
  // therefore builds its own log, layout and parts.
  if (!ShortCutDefined()) GTEST_SKIP() << "NFTAFFS_LM is not defined";
  VORLogCapture log;
  VORHostFilterLayout layout;
  VORHostPartStructure part(layout.Container(), "P"), other(layout.Container(), "Q");
  // A body of another part and a body inside a body both get S_FALSE under the normal rules, so an
  // S_OK for them can come from nothing but the flag.
  VORBaseUnknown_var outside = other.AddBody(other.Part(), "BQ");
  VORBaseUnknown_var nested = part.AddBody(part.AddBody(part.Part(), "B1"), "B2");
  for (VORBaseUnknown* object : {outside._raw(), nested._raw()})
    EXPECT_EQ(S_OK, VORIPlxVisuFilterable_var(object)->IsFilterable(layout.View(), part.Part()));
  EXPECT_EQ(0, VORCallbackCount(part.Part()->GetImpl()));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(PartFilterableTest, EvaluationAndTheBodyRuleTraceWithFullAddresses) {
  VORTrace::Activate("Plx_FILTER", true);
  // The answer is ignored; the call is here for the lines it traces. The state change after it
  // supplies the third operation looked for below.
  IsFilterable(B1, P);
  VORIPlxVisuFilterable_var(B1)->ChangeComponentState(VORBaseUnknown::Active, VORBaseUnknown::Passive);
  VORTrace::Activate("Plx_FILTER", false);
  char address[32];
  // The form of %p depends on the platform's C library, so the expected text is printed here with
  // the same conversion instead of being spelled out.
  std::snprintf(address, sizeof address, "@=%p", static_cast<const void*>(B1->GetImpl()));
  for (const char* operation : {"VORPlxPartGSVisuFilterableAdapter::EvaluateFilterability",
                                "VOREPlxPartVisuFilterable::DoEvaluateFilterability",
                                "VORPlxPartGSVisuFilterableAdapter::ChangeComponentState"}) {
    SCOPED_TRACE(operation);
    // One single line must carry the prefix at its start, the operation and the address. Finding
    // the three on different lines does not count.
    bool seen = false;
    for (const std::string& line : log.traces)
      if (line.rfind("Plx_FILTER: ", 0) == 0 && line.find(operation) != std::string::npos &&
          line.find(address) != std::string::npos)
        seen = true;
    EXPECT_TRUE(seen);
  }
}

// No fixture is needed, and the test runs with or without NFTAFFS_LM, because it looks at which
// class answers and does not ask IsFilterable.
TEST(PartFilterableBinding, BodiesAndGeometricalSetsAnswerTheirFilterables) {
  VORHostFilterLayout layout;
  VORHostPartStructure part(layout.Container());
  struct Case {
    VORBaseUnknown_var object;
    const char* filterable;
  } cases[] = {
      {part.AddBody(part.Part(), "Body"), "VOREPlxPartVisuFilterable"},
      {part.AddGeometricalSet(part.Part(), "Set"), "VOREPlxGSVisuFilterable"},
      {part.AddOrderedGeometricalSet(part.Part(), "Ordered"), "VOREPlxGSVisuFilterable"},
  };
  for (const Case& c : cases) {
    VORIPlxVisuFilterable_var filterable(c.object);
    // A null handle ends the test here, since the checks below call through it.
    ASSERT_TRUE(filterable);
    EXPECT_STREQ(c.filterable, filterable->IsA());
    // Their run-time type records derive from the filterable base directly, past the internal adapter.
    EXPECT_TRUE(filterable->IsAKindOf("VORPlxExtVisuFilterable"));
    EXPECT_FALSE(filterable->IsAKindOf("VORPlxPartGSVisuFilterableAdapter"));
    EXPECT_EQ(DataExtension, filterable->GetMetaObject()->Kind());
  }
}
