// The filter's object table, the filterability of its objects and its reaction to their status changes.
#include "FilterTestSupport.h"
#include "VORHostFilterAppliContext.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"

namespace {
class FilterTableTest : public FilterFixture {
 protected:
  // Going through SetFilterInfo creates the record and subscribes the filter to the object, which
  // the status tests below depend on.
  VORBaseUnknown_var Held(const char* iName) {
    VORBaseUnknown_var object = NewObject(iName);
    EXPECT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true));
    return object;
  }
};
}  // namespace

TEST_F(FilterTableTest, BuildingTheTableTwiceOnlyAsserts) {
  VORBaseUnknown_var object = Held("A");
  // Dropping the table and building it once gives a known start. The log is then cleared, so the
  // message looked for can only come from the second InitHT.
  priv->RemoveHT();
  priv->InitHT();
  log.Clear();
  priv->InitHT();
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  bool flag = false;
  // The refused second build must leave the first table usable, so the object is looked up once
  // more.
  EXPECT_EQ(S_OK, access->GetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, flag));
}

TEST_F(FilterTableTest, AStatusChangeToNotFilterableDeletesTheRecord) {
  VORBaseUnknown_var object = Held("A");
  VORIPlxVisuFilterAccessListener_var listener = VORTestFilterListener::Create();
  access->AddListener(listener);
  // Fetched before the status change, as the list is empty afterwards and the record could no
  // longer be reached through it.
  VORBaseUnknown_var record = RecordFeatureAt("ObjectFilterList", 1);
  HostObject(object)->ChangeStatus(NotFilterable);
  // The listener was added after Held, so the "add" and "info" notices of the set-up are not in
  // the vector.
  EXPECT_EQ((std::vector<std::string>{"remove"}), VORTestFilterListener::From(listener)->notices);
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
  EXPECT_TRUE(record->IsNull());
  access->RemoveListener(listener);
}

TEST_F(FilterTableTest, InvalidKeepsTheRecordAndFilterableAgainAddsTheObject) {
  VORBaseUnknown_var object = Held("A");
  VORIPlxVisuFilterAccessListener_var listener = VORTestFilterListener::Create();
  access->AddListener(listener);
  HostObject(object)->ChangeStatus(Invalid);
  // Listeners hear "remove" for Invalid just as for NotFilterable, but the record stays in the
  // list. This is what lets the object return with its settings when it becomes filterable again.
  EXPECT_EQ(1, ListSize("ObjectFilterList"));
  HostObject(object)->ChangeStatus(Filterable);
  EXPECT_EQ((std::vector<std::string>{"remove", "add"}), VORTestFilterListener::From(listener)->notices);
  // Subscribed again: a later change is heard once, not twice.
  HostObject(object)->ChangeStatus(Invalid);
  // Two notices so far and one for this change make 3. A second subscription made on the way back
  // to Filterable would give 4.
  EXPECT_EQ(3u, VORTestFilterListener::From(listener)->notices.size());
}

TEST_F(FilterTableTest, AChangeToUndefinedOrToTheSameStatusOnlyAsserts) {
  VORBaseUnknown_var object = Held("A");
  // The filter is itself a listener of its objects. The test calls it directly because
  // ChangeStatus on an object does not pass on an unchanged or undefined status, so these cases
  // would not arrive that way.
  VORIPlxVisuFilterableListener_var self(filter);
  ASSERT_TRUE(self);
  self->OnFilterableStatusChange(object, Filterable, Undefined);
  self->OnFilterableStatusChange(object, NotFilterable, NotFilterable);
  EXPECT_TRUE(log.Saw(": Filterable status cannot be change into"));
  EXPECT_TRUE(log.Saw(": status not changed"));
}

TEST_F(FilterTableTest, RemovingAnObjectTheFilterDoesNotHoldDeletesNothing) {
  VORBaseUnknown_var held = Held("A");
  VORBaseUnknown_var stranger = NewObject("B");
  VORIUnknownListImpl* list = new VORIUnknownListImpl();
  VORIUnknownList_var items;
  items.Attach(list);
  items->Add(0, stranger);
  // An unknown object is no error: the call returns S_OK and the held record stays.
  EXPECT_EQ(S_OK, access->RemoveObjectList(items));
  EXPECT_EQ(1, ListSize("ObjectFilterList"));
  // The stranger stays at index 0, ahead of the held object. The list size falling to 0 shows that
  // an unknown entry does not end the walk.
  items->Add(1, held);
  EXPECT_EQ(S_OK, access->RemoveObjectList(items));
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
}

TEST_F(FilterTableTest, AnObjectThatIsNoFilterableFailsWithoutTheStrategy) {
  VORBaseUnknown_var notFilterable = layout.View();
  bool flag = false;
  EXPECT_EQ(E_FAIL, access->GetFilterInfo(notFilterable, VORIPlxVisuFilterAccess::FilterFlag0, flag));
  // The lookup has to fail before the strategy is asked for a context, so the count of built
  // contexts stays at 0.
  EXPECT_EQ(0, layout.Strategy()->BuildContextCount());
}

TEST_F(FilterTableTest, ForeignEntriesOfTheRecordListsAreSkippedWhenTheTableIsBuilt) {
  VORBaseUnknown_var first = Held("A");
  // A feature that is no record, put between two records.
  VORMelAttrAccessToolbox::SetSpecObject(filter, "ObjectFilterList", layout.View(), 2);
  // The list now reads record, view, record, so this object lies behind the foreign entry.
  VORBaseUnknown_var second = Held("B");
  // Both lookups would succeed on the old table. Rebuilding it forces a fresh read of the stored
  // lists, foreign entry included.
  priv->RemoveHT();
  priv->InitHT();
  bool flag = false;
  // The second object is the telling one: it is found only if the build went past the foreign
  // entry instead of stopping there.
  EXPECT_EQ(S_OK, access->GetFilterInfo(second, VORIPlxVisuFilterAccess::FilterFlag0, flag));
  EXPECT_EQ(S_OK, access->GetFilterInfo(first, VORIPlxVisuFilterAccess::FilterFlag0, flag));
  // Skipping does not repair the list; the foreign entry is still counted among the 3.
  EXPECT_EQ(3, ListSize("ObjectFilterList"));
}

TEST_F(FilterTableTest, TheApplicationContextIsMadeOnceAndResetOnDemand) {
  // The counters are static and shared with other tests of the same run, so the expectations are
  // differences from values read here, not absolute numbers.
  int inits = VORHostFilterAppliContext::s_inits;
  unsigned int count = 0;
  access->GetObjectCount(count);
  access->GetObjectCount(count);
  EXPECT_EQ(inits + 1, VORHostFilterAppliContext::s_inits);
  int resets = VORHostFilterAppliContext::s_resets, ends = VORHostFilterAppliContext::s_terminations;
  EXPECT_EQ(S_OK, priv->ResetApplicationContext());
  EXPECT_EQ(resets + 1, VORHostFilterAppliContext::s_resets);
  EXPECT_EQ(ends + 1, VORHostFilterAppliContext::s_terminations);
  // The reset ends the context without making another. The next use does that: one init before the
  // reset and one here give inits + 2.
  access->GetObjectCount(count);
  EXPECT_EQ(inits + 2, VORHostFilterAppliContext::s_inits);
}
