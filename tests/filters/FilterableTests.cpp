// The filterable base: evaluation, cached status, listeners, deletion and context tests.
#include "FilterTestSupport.h"
#include "VORMelProtectedServices.h"

namespace {
class FilterableTest : public FilterFixture {};
}  // namespace

TEST_F(FilterableTest, ANewObjectIsUndefinedAndItsFirstEvaluationNotifiesNobody) {
  // The second argument is the initial "Filterable" value, and 2 makes the object not filterable.
  // The test then steps the attribute through 1 and 3 to reach the other two answers.
  VORBaseUnknown_var object = NewObject("Solid", 2);
  VORHostFilterableObject* filterable = HostObject(object);
  ASSERT_NE(nullptr, filterable);
  // Creating the object evaluates nothing; the cached status is filled by the first IsFilterable
  // call.
  EXPECT_EQ(Undefined, filterable->CachedStatus());
  VORIPlxVisuFilterableListener_var listener = VORTestStatusListener::Create();
  filterable->AddListener(listener);
  EXPECT_EQ(S_FALSE, filterable->IsFilterable(nullptr, layout.Part()));
  EXPECT_EQ(NotFilterable, filterable->CachedStatus());
  // Every call evaluates again, and what it finds is stored silently.
  VORMelAttrAccessToolbox::SetInteger(object, "Filterable", 1);
  EXPECT_EQ(S_OK, filterable->IsFilterable(nullptr, layout.Part()));
  VORMelAttrAccessToolbox::SetInteger(object, "Filterable", 3);
  EXPECT_EQ(VOR_S_FILTERABLE_INVALID, filterable->IsFilterable(nullptr, layout.Part()));
  // Three calls give three evaluations, so the cached status is not used to answer IsFilterable.
  EXPECT_EQ(3, filterable->Evaluations());
  // The cached status went from undefined through three different values, yet the listener heard
  // none of them. Notices come from ChangeStatus and from deletion, not from evaluating.
  EXPECT_TRUE(VORTestStatusListener::From(listener)->changes.empty());
  filterable->RemoveListener(listener);
}

TEST_F(FilterableTest, AnObjectOfAnotherDocumentIsNotInTheContext) {
  // A second layout with a part of its own. The same object is then asked with both parts, so the
  // differing answers come from the context and not from the object.
  VORHostFilterLayout other("Other");
  VORBaseUnknown_var foreign = other.CreateObject("Foreign");
  EXPECT_EQ(S_FALSE, VORIPlxVisuFilterable_var(foreign)->IsFilterable(nullptr, layout.Part()));
  EXPECT_EQ(S_OK, VORIPlxVisuFilterable_var(foreign)->IsFilterable(nullptr, other.Part()));
}

TEST_F(FilterableTest, DeletingTheFeatureTellsEachListenerOnce) {
  VORBaseUnknown_var object = NewObject("Solid");
  VORHostFilterableObject* filterable = HostObject(object);
  // Evaluating first stores Filterable as the old status. Without this call the object would still
  // be undefined and the notice below would start with 0 instead of 1.
  filterable->IsFilterable(nullptr, nullptr);
  VORIPlxVisuFilterableListener_var first = VORTestStatusListener::Create();
  VORIPlxVisuFilterableListener_var second = VORTestStatusListener::Create();
  filterable->AddListener(first);
  filterable->AddListener(second);
  // Removing one of two listeners must not end the subscription that serves the other, which a
  // test with a single listener would miss.
  filterable->RemoveListener(second);
  // The subscription to the delete event stays with the remaining listener.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(object));
  // Deletion is told as a change from Filterable (1) to NotFilterable (2). One pair in the vector
  // means one notice.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}}), VORTestStatusListener::From(first)->changes);
  EXPECT_TRUE(VORTestStatusListener::From(second)->changes.empty());
}

TEST_F(FilterableTest, StatusChangesAreToldUnlessUnchangedOrUndefined) {
  VORBaseUnknown_var object = NewObject("Solid");
  VORHostFilterableObject* filterable = HostObject(object);
  VORIPlxVisuFilterableListener_var listener = VORTestStatusListener::Create();
  filterable->AddListener(listener);
  // Four changes lead to two notices. From 0 to 2 is told, 2 to 2 is silent, Undefined is refused
  // with a log message and leaves the status at 2, so the last change is told as 2 to 3.
  filterable->ChangeStatus(NotFilterable);
  filterable->ChangeStatus(NotFilterable);
  filterable->ChangeStatus(Undefined);
  filterable->ChangeStatus(Invalid);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 2}, {2, 3}}), VORTestStatusListener::From(listener)->changes);
  EXPECT_TRUE(log.Saw(": Undefined status forbidden for SetFilter"));
  filterable->RemoveListener(listener);
}

TEST_F(FilterableTest, ClosingTheContainerTellsNobody) {
  // Declared outside the block so that it outlives the layout and can be read after the closing.
  VORIPlxVisuFilterableListener_var listener = VORTestStatusListener::Create();
  {
    // The layout is destroyed at the end of this block while the listener is still registered.
    // Unlike DeleteSpec on the feature, which is told as a status change, this must stay silent.
    VORHostFilterLayout closing("Closing");
    VORBaseUnknown_var object = closing.CreateObject("Solid");
    VORIPlxVisuFilterable_var(object)->AddListener(listener);
  }
  EXPECT_TRUE(VORTestStatusListener::From(listener)->changes.empty());
}

TEST_F(FilterableTest, RootVisibleAndBackgroundObjectsAreTheObjectItself) {
  VORBaseUnknown_var object = NewObject("Solid");
  VORIPlxVisuFilterable_var filterable(object);
  VORIPlxVisuFilterable_var root, visible;
  EXPECT_EQ(S_OK, filterable->GetRootObject(root));
  EXPECT_EQ(S_OK, filterable->GetVisibleObject(visible));
  VORListValVORBaseUnknown_var background;
  EXPECT_EQ(S_OK, filterable->GetBkgdObjectsToFilter(background));
  // An ASSERT, because the element is read right after; this list counts from 1.
  ASSERT_EQ(1, background.Size());
  EXPECT_TRUE(root->IsEqual(object) && visible->IsEqual(object) && background[1]->IsEqual(object));
}
