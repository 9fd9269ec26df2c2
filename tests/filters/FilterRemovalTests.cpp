// The name of a filter, its removal from the views that show it, and the list of its objects.
#include "LifeCycleObject.h"
#include <functional>

#include "VORHostVisuFilterFactoryAdapter.h"
#include "VORIAlias.h"
#include "VORIContainer.h"
#include "VORISpecObject.h"
#include "VORIPlxVisuFilterFactory.h"
#include "VORIUnknownList.h"
#include "VORMelProtectedServices.h"
#include "ViewFilterTestSupport.h"

namespace {
// Ends the life of filters in several ways and checks what views, listeners and records are left
// with. A view keeps its filter in the VisuFilter attribute; an ordinary removal must clear that
// link and send before-remove and after-remove to the view's listeners, while closing sends them
// nothing. Recorders are attached before the filter is taken away and match filters by
// implementation pointer, so their a and b have to be set before the first notice. The remaining
// tests cover the alias, which is stored apart from the feature name, and the walk that adds the
// held objects to a caller's list.
class FilterRemovalTest : public FilterFixture {
 protected:
  // Setting a flag is what makes the filter hold the object, as it creates the record. A failed
  // set is reported, but the test goes on with the object.
  VORBaseUnknown_var Held(const char* iName) {
    VORBaseUnknown_var object = NewObject(iName);
    EXPECT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true));
    return object;
  }
  // Reads the stored link itself instead of asking the view's filter interface. The return code is
  // dropped, so a caller judges by the variable, which starts null.
  VORBaseUnknown_var ShownBy(const VORBaseUnknown_var& iView) {
    VORBaseUnknown_var shown;
    VORMelAttrAccessToolbox::GetSpecObject(iView, "VisuFilter", shown);
    return shown;
  }
};

TEST_F(FilterRemovalTest, AliasIsTheNameAttributeOnceSet) {
  VORIAlias_var alias(filter);
  ASSERT_TRUE(alias);
  EXPECT_STREQ("VOREFilterPlxAlias", alias->IsA());
  VORISpecObject_var feature(filter);
  const VORUnicodeString featureName = feature->GetName();
  EXPECT_EQ(featureName, alias->GetAlias());

  // Up to here the alias falls back on the feature name; once set, the Name attribute answers
  // instead.
  alias->SetAlias("Front parts");
  EXPECT_EQ(VORUnicodeString("Front parts"), alias->GetAlias());
  VORUnicodeString stored;
  EXPECT_EQ(S_OK, VORMelAttrAccessToolbox::GetString(filter, "Name", stored));
  EXPECT_EQ(VORUnicodeString("Front parts"), stored);
  // The feature keeps its own name.
  EXPECT_EQ(featureName, feature->GetName());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterRemovalTest, RemovingDetachesEveryViewThatShowsTheFilter) {
  VORBaseUnknown_var other = layout.CreateFilter(VORPlxDisplayingMode);
  VORBaseUnknown_var first = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "First");
  VORBaseUnknown_var second = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "Second");
  VORBaseUnknown_var third = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "Third");
  // Two views show the filter to be removed and one shows another, so detaching only the first
  // view and detaching all three would both be noticed.
  ASSERT_EQ(S_OK, VORIPlxViewVisuFilter_var(first)->SetFilter(filter));
  ASSERT_EQ(S_OK, VORIPlxViewVisuFilter_var(second)->SetFilter(filter));
  ASSERT_EQ(S_OK, VORIPlxViewVisuFilter_var(third)->SetFilter(other));
  auto* recorder = new VORTestViewFilterListener();
  // The recorder writes "A" for a notice whose filter has this implementation and "?" for one it
  // does not know, so the pointer is taken while the filter is alive.
  recorder->a = filter->GetImpl();
  VORBaseUnknown_var listener;
  // Takes over the reference that came with new. The plain recorder pointer owns nothing and is
  // valid only while this variable keeps the listener.
  listener.Attach(recorder);
  VORIPlxViewVisuFilter_var(first)->AddListener(listener);

  LifeCycleObject_var life(filter);
  ASSERT_TRUE(life);
  EXPECT_STREQ("VOREFilterPlxLifeCycleObject", life->IsA());
  life->remove();
  life = nullptr;

  // The variable still refers to the filter; IsNull tells that the feature behind it is gone.
  EXPECT_TRUE(filter->IsNull());
  EXPECT_FALSE(ShownBy(first));
  EXPECT_FALSE(ShownBy(second));
  EXPECT_TRUE(ShownBy(third) && ShownBy(third)->IsEqual(other));
  // The view was told before the feature went, so its listeners still met a live filter.
  EXPECT_EQ((std::vector<std::string>{"before-remove A", "after-remove A"}), recorder->notices);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterRemovalTest, RemovingDeletesTheFiltersRecords) {
  VORBaseUnknown_var held = Held("Held"), sorted = NewObject("Sorted");
  ASSERT_EQ(S_OK, access->AddSortedFilterable(sorted, 0));
  // Fetched before the removal, because a record is looked up through the filter that holds it.
  VORBaseUnknown_var heldRecord(RecordOf(held)), sortedRecord(RecordOf(sorted));
  ASSERT_TRUE(heldRecord && sortedRecord);
  VORIContainer_var container(layout.Container());
  const int before = container->FeatureCount();

  LifeCycleObject_var(filter)->remove();
  EXPECT_TRUE(filter->IsNull());
  EXPECT_TRUE(heldRecord->IsNull());
  EXPECT_TRUE(sortedRecord->IsNull());
  // Three features go: the filter, the record of Held and the record of Sorted. The objects are
  // features of their own, so a removal that also took them would lower the count further.
  EXPECT_EQ(before - 3, container->FeatureCount());
  EXPECT_FALSE(held->IsNull());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterRemovalTest, RemovingForCloseTouchesNoView) {
  VORBaseUnknown_var view = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "View");
  ASSERT_EQ(S_OK, VORIPlxViewVisuFilter_var(view)->SetFilter(filter));
  auto* recorder = new VORTestViewFilterListener();
  VORBaseUnknown_var listener;
  listener.Attach(recorder);
  VORIPlxViewVisuFilter_var(view)->AddListener(listener);

  // The argument 1 means removal for closing. Without it, as in the tests above, this listener
  // would be told before-remove and after-remove.
  LifeCycleObject_var(filter)->remove(1);
  EXPECT_TRUE(filter->IsNull());
  EXPECT_TRUE(recorder->notices.empty());
}

// However its owner takes a filter away, the filter goes through its own removal: the views that show it hear
// of it while it is whole, other views hear nothing. A closing document touches no view.
TEST_F(FilterRemovalTest, AFilterTakenAwayByItsOwnerIsTakenOffItsViewsFirst) {
  struct Case {
    const char* how;
    // Gets both the owner and the layout because the ways differ in what they act on: three go
    // through the owner, the last closes the layout's container.
    std::function<void(const VORBaseUnknown_var& iOwner, VORHostFilterLayout& ioLayout)> takeAway;
    std::vector<std::string> heard;
  } cases[] = {
      {"owner deleted", [](auto& iOwner, auto&) { VORMelProtectedServices::DeleteSpec(iOwner); },
       {"before-remove A", "after-remove A"}},
      {"list lets go",
       [](auto& iOwner, auto&) {
         VORISpecAttrAccess_var access(iOwner);
         VORISpecAttrKey_var key;
         // Attach takes over the key's reference, which is then dropped when the lambda ends.
         key.Attach(access->GetAttrKey("FilterList"));
         // Attribute lists count from 1, so this takes out the one filter the owner has created.
         access->RemoveAt(key, 1);
       },
       {"before-remove A", "after-remove A"}},
      {"host deletes it", [](auto& iOwner, auto&) { VORHostVisuFilterFactoryAdapter::From(iOwner)->DeleteFilter(1, 0); },
       {"before-remove A", "after-remove A"}},
      {"document closed", [](auto&, auto& ioLayout) { ioLayout.Container()->Close(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Made anew for each case, since the last case closes the container and the others delete
    // features in it.
    VORHostFilterLayout home;
    VORBaseUnknown_var owner = VORHostVisuFilterFactoryAdapter::CreateOwner(home.Container(), "Owner");
    void* created = nullptr;
    ASSERT_EQ(S_OK, VORIPlxVisuFilterFactory_var(owner)->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), &created,
                                                                     VORPlxDisplayingMode));
    VORBaseUnknown_var owned;
    owned.Attach(static_cast<VORBaseUnknown*>(created));
    // Made by the layout and not by the owner, so the owner's filter can go without touching this
    // one or the view that shows it.
    VORBaseUnknown_var shown = home.CreateFilter(VORPlxDisplayingMode);
    VORBaseUnknown_var views[2] = {VORHostViewVisuFilterAdapter::CreateView(home.Container(), "V1"),
                                   VORHostViewVisuFilterAdapter::CreateView(home.Container(), "V2")};
    ASSERT_EQ(S_OK, VORIPlxViewVisuFilter_var(views[0])->SetFilter(owned));
    ASSERT_EQ(S_OK, VORIPlxViewVisuFilter_var(views[1])->SetFilter(shown));
    VORTestViewFilterListener* recorders[2] = {new VORTestViewFilterListener(), new VORTestViewFilterListener()};
    VORBaseUnknown_var listeners[2];
    for (int i = 0; i < 2; ++i) {
      // Both recorders know both filters, so a notice about the wrong one would read "B" and name
      // the culprit instead of showing "?".
      recorders[i]->a = owned->GetImpl();
      recorders[i]->b = shown->GetImpl();
      listeners[i].Attach(recorders[i]);
      VORIPlxViewVisuFilter_var(views[i])->AddListener(listeners[i]);
    }

    c.takeAway(owner, home);
    EXPECT_TRUE(owned->IsNull());
    EXPECT_EQ(c.heard, recorders[0]->notices);
    EXPECT_TRUE(recorders[1]->notices.empty());
    // Views can go with a closed document, so links are read and listeners removed only while the
    // first view still lives.
    if (!views[0]->IsNull()) {
      EXPECT_FALSE(ShownBy(views[0]));
      EXPECT_TRUE(ShownBy(views[1]) && ShownBy(views[1])->IsEqual(shown));
      for (int i = 0; i < 2; ++i) VORIPlxViewVisuFilter_var(views[i])->RemoveListener(listeners[i]);
    }
  }
  EXPECT_TRUE(log.Assertions().empty());
}

// Reordering rewrites the owner's list in place: each filter is out of it for a moment, and that is no removal.
TEST_F(FilterRemovalTest, FiltersReorderedByTheirOwnerStayOnTheirViews) {
  VORBaseUnknown_var owner = VORHostVisuFilterFactoryAdapter::CreateOwner(layout.Container(), "Owner");
  VORBaseUnknown_var filters[2];
  for (VORBaseUnknown_var& made : filters) {
    void* created = nullptr;
    ASSERT_EQ(S_OK, VORIPlxVisuFilterFactory_var(owner)->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), &created,
                                                                     VORPlxDisplayingMode));
    // CreateFilter hands its reference out through a void pointer; Attach keeps it without adding
    // a second one.
    made.Attach(static_cast<VORBaseUnknown*>(created));
  }
  VORBaseUnknown_var view = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "View");
  ASSERT_EQ(S_OK, VORIPlxViewVisuFilter_var(view)->SetFilter(filters[0]));
  auto* recorder = new VORTestViewFilterListener();
  VORBaseUnknown_var listener;
  listener.Attach(recorder);
  VORIPlxViewVisuFilter_var(view)->AddListener(listener);

  // The filter the view shows is put last, so the rewrite has to move it and cannot pass by
  // leaving it in place.
  VORListValVORBaseUnknown_var reversed;
  reversed.Append(filters[1]);
  reversed.Append(filters[0]);
  ASSERT_EQ(S_OK, VORHostVisuFilterFactoryAdapter::From(owner)->ReorderFilters(reversed));
  EXPECT_FALSE(filters[0]->IsNull());
  EXPECT_FALSE(filters[1]->IsNull());
  EXPECT_TRUE(ShownBy(view) && ShownBy(view)->IsEqual(filters[0]));
  EXPECT_TRUE(recorder->notices.empty());
  VORIPlxViewVisuFilter_var(view)->RemoveListener(listener);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterRemovalTest, GetObjectListAppendsTheHeldObjectsInOrder) {
  VORBaseUnknown_var a = Held("A");
  VORBaseUnknown_var b = Held("B");
  VORBaseUnknown_var c = Held("C");
  VORIUnknownList_var list;
  list.Attach(new VORIUnknownListImpl());
  VORBaseUnknown_var first = NewObject("Before1");
  VORBaseUnknown_var second = NewObject("Before2");
  // This list counts from 0, unlike the filter's own positions. The two items put in beforehand
  // show that the walk appends: A, B and C must land at 2, 3 and 4, which makes 5 items.
  list->Add(0, first);
  list->Add(1, second);

  priv->GetObjectList(list);
  unsigned int count = 0;
  list->Count(&count);
  ASSERT_EQ(5u, count);
  // Plain pointers are enough, as the variables above keep the objects alive until the test ends.
  const VORBaseUnknown* expected[] = {first, second, a, b, c};
  for (unsigned int i = 0; i < count; ++i) {
    VORBaseUnknown* item = nullptr;
    ASSERT_EQ(S_OK, list->Item(i, &item));
    // Implementations are compared because two interface pointers to one object need not be equal.
    EXPECT_EQ(expected[i]->GetImpl(), item->GetImpl()) << "item " << i;
    // Item hands out a reference with every entry, and a plain pointer does not drop it by itself.
    item->Release();
  }
  // The list visitor takes nothing out of the filter.
  EXPECT_EQ(3, ListSize("ObjectFilterList"));
  EXPECT_TRUE(log.Assertions().empty());

  // Comes after the check that nothing was asserted, because the call with a null list writes to
  // the log itself.
  priv->GetObjectList(nullptr);
  EXPECT_TRUE(log.Saw("ON POINTER "));
}
}  // namespace

// A list that refuses every item: the walk must stop at the first refusal and keep the filter whole.
class VORTestRefusingList : public VORIUnknownListImpl {
  VOR_DECLARE_CLASS(VORTestRefusingList)
 public:
  HRESULT Add(unsigned int, VORBaseUnknown*) override {
    // Counted before the refusal, so the number is that of attempts. The base class is not called,
    // and nothing is stored.
    ++adds;
    return E_FAIL;
  }
  int adds = 0;
};
VOR_IMPLEMENT_CLASS(VORTestRefusingList, Implementation, VORIUnknownList)

TEST_F(FilterRemovalTest, AListThatRefusesAnObjectStopsTheWalk) {
  Held("A");
  Held("B");
  // Kept as its own type because the count is not part of the list interface; the variable below
  // owns the object.
  auto* refusing = new VORTestRefusingList();
  VORIUnknownList_var list;
  list.Attach(refusing);
  priv->GetObjectList(list);
  // With A and B held, a walk that went on after E_FAIL would count 2.
  EXPECT_EQ(1, refusing->adds);
  // Both records remain, including that of the object the list refused.
  EXPECT_EQ(2, ListSize("ObjectFilterList"));
}
