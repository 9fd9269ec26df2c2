// Listeners of a filter: registration, dead listeners, the dispatch lock and refreshes.
#include "FilterTestSupport.h"

namespace {
class ListenerTest : public FilterFixture {};
}  // namespace

TEST_F(ListenerTest, AListenerIsRegisteredOnceAndRemovingAStrangerIsFine) {
  VORIPlxVisuFilterAccessListener_var listener = VORTestFilterListener::Create();
  VORIPlxVisuFilterAccessListener_var stranger = VORTestFilterListener::Create();
  EXPECT_EQ(S_OK, access->AddListener(listener));
  // The second registration also answers S_OK. That it adds no entry shows in the single "refresh"
  // below.
  EXPECT_EQ(S_OK, access->AddListener(listener));
  EXPECT_EQ(S_OK, access->RemoveListener(stranger));
  EXPECT_EQ(E_UNEXPECTED, access->AddListener(nullptr));
  access->DispatchRefresh();
  EXPECT_EQ((std::vector<std::string>{"refresh"}), VORTestFilterListener::From(listener)->notices);
}

TEST_F(ListenerTest, AReleasedListenerIsDroppedAndNotCalled) {
  VORIPlxVisuFilterAccessListener_var kept = VORTestFilterListener::Create();
  {
    // This handle is the last owner, so the listener dies at the end of the block; the filter's
    // registration does not keep it alive. It is registered before the kept one, so dropping it
    // must not make the loop skip its neighbour.
    VORIPlxVisuFilterAccessListener_var gone = VORTestFilterListener::Create();
    access->AddListener(gone);
    access->AddListener(kept);
  }
  access->DispatchRefresh();
  // The first refresh meets the dead entry and the second runs over what is left. Two notices show
  // that the kept listener was neither lost nor called twice.
  access->DispatchRefresh();
  EXPECT_EQ((std::vector<std::string>{"refresh", "refresh"}), VORTestFilterListener::From(kept)->notices);
}

TEST_F(ListenerTest, FilterInfoOnANewObjectTellsAddThenInfo) {
  VORIPlxVisuFilterAccessListener_var listener = VORTestFilterListener::Create();
  access->AddListener(listener);
  VORBaseUnknown_var object = NewObject("A");
  // A value of false still creates the record, so "add" comes first and then "info 2 0". The next
  // call finds the object known and tells the info alone.
  ASSERT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag2, false));
  ASSERT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag1, true));
  EXPECT_EQ((std::vector<std::string>{"add", "info 2 0", "info 1 1"}), VORTestFilterListener::From(listener)->notices);
  EXPECT_EQ(object->GetImpl(), VORTestFilterListener::From(listener)->objects[0]);
}

TEST_F(ListenerTest, WhileLockedNothingIsToldButRecordsAndSubscriptionsAreMade) {
  VORIPlxVisuFilterAccessListener_var listener = VORTestFilterListener::Create();
  access->AddListener(listener);
  access->LockDispatchEvents();
  // Locked twice on purpose: one unlock further down must be enough, so the lock is a flag and not
  // a counter.
  access->LockDispatchEvents();
  VORBaseUnknown_var object = NewObject("A");
  ASSERT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, false));
  EXPECT_EQ(1, ListSize("ObjectFilterList"));
  EXPECT_TRUE(VORTestFilterListener::From(listener)->notices.empty());
  // An explicit refresh passes the lock and does not lift it.
  access->DispatchRefresh();
  EXPECT_EQ((std::vector<std::string>{"refresh"}), VORTestFilterListener::From(listener)->notices);
  // Still locked after the refresh; one unlock clears any number of locks.
  HostObject(object)->ChangeStatus(Invalid);
  EXPECT_EQ(1u, VORTestFilterListener::From(listener)->notices.size());
  access->UnlockDispatchEvents();
  // Only "add" arrives. The change to Invalid made under the lock is not delivered afterwards, so
  // a listener has to refresh itself after an unlock. That this change is heard at all shows that
  // the filter subscribed to the object while locked.
  HostObject(object)->ChangeStatus(Filterable);
  EXPECT_EQ((std::vector<std::string>{"refresh", "add"}), VORTestFilterListener::From(listener)->notices);
}

TEST_F(ListenerTest, SortedAdditionsAndReordersTellARefresh) {
  VORIPlxVisuFilterAccessListener_var listener = VORTestFilterListener::Create();
  access->AddListener(listener);
  VORBaseUnknown_var a = NewObject("A"), b = NewObject("B");
  // A sorted addition is told as "refresh", not as "add", since it can shift the positions of
  // other entries. Two additions and one reorder give the three notices.
  ASSERT_EQ(S_OK, access->AddSortedFilterable(a, -1));
  ASSERT_EQ(S_OK, access->AddSortedFilterable(b, -1));
  // Positions start at 1, and both must exist, hence the two objects added before.
  ASSERT_EQ(S_OK, access->ReorderSortedFilterable(1, 2));
  EXPECT_EQ((std::vector<std::string>{"refresh", "refresh", "refresh"}),
            VORTestFilterListener::From(listener)->notices);
}
