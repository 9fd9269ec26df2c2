// The platform's 1-based lists, raw collections and the pointer hash.
#include <gtest/gtest.h>

#include "RuntimeTestClasses.h"
#include "VORHashObject.h"
#include "VORIUnknownList.h"
#include "VORLists.h"
#include "VORRawColl.h"

namespace {
VORBaseUnknown_var NewObject() { return VORNewTestPrincipal("TestTypeA"); }
}  // namespace

TEST(Lists, AreOneBasedWithTheirPositionRules) {
  VORListValVORBaseUnknown_var list;
  auto a = NewObject(), b = NewObject(), c = NewObject();
  list.Append(a);
  list.InsertAt(99, c);  // beyond the end: appended
  // Inserting at 2 pushes c from position 2 to 3.
  list.InsertAt(2, b);
  ASSERT_EQ(3, list.Size());
  EXPECT_EQ(a._raw(), list[1]._raw());
  EXPECT_EQ(b._raw(), list[2]._raw());
  EXPECT_EQ(c._raw(), list[3]._raw());
  // Position 0 and the one past the end yield an empty reference instead of failing.
  EXPECT_FALSE(list[0]);
  EXPECT_FALSE(list[4]);
  // Locate by identity, through an extension of the same object too.
  VORITestGreeter_var bGreeter = b;
  EXPECT_EQ(2, list.Locate(bGreeter));
  // The second argument is the position where the search starts, so b at 2 is missed from 3 on,
  // and 0 means not found.
  EXPECT_EQ(0, list.Locate(b, 3));
  // Returns the position the value held; c then moves down to 2.
  EXPECT_EQ(2, list.RemoveValue(b));
  EXPECT_EQ(0, list.Locate(b));
  // A position outside the list is ignored, so the size stays 2.
  list.RemovePosition(7);
  EXPECT_EQ(2, list.Size());
  list.RemoveAll();
  EXPECT_EQ(0, list.Size());
}

TEST(Lists, WeakListsKeepNothingAliveAndDropTheDead) {
  VORListValVORBaseUnknown_WR list;
  auto kept = NewObject();
  {
    auto gone = NewObject();
    list.Append(gone);
    list.Append(kept);
    EXPECT_EQ(1, list.Locate(gone));
  }
  // The dead entry keeps its slot, which is why kept is still found at 2 until RemoveDead closes
  // the gap.
  EXPECT_FALSE(list[1].IsAlive());
  EXPECT_EQ(2, list.Locate(kept));
  list.RemoveDead();
  ASSERT_EQ(1, list.Size());
  EXPECT_EQ(kept._raw(), list[1].Get()._raw());
}

TEST(RawCollections, ReadZeroOutsideAndInsertLikeLists) {
  VORRawCollint ints;
  for (int v : {10, 20, 30}) ints.Append(v);
  // The content is now 5, 10, 20, 30, so 20 is located at 3 and a search from 4 misses it.
  ints.InsertAt(1, 5);
  ints.Set(9, 1);  // outside: nothing written
  EXPECT_EQ(4, ints.Size());
  EXPECT_EQ(5, ints[1]);
  EXPECT_EQ(30, ints[4]);
  EXPECT_EQ(0, ints[0]);
  EXPECT_EQ(0, ints[5]);
  EXPECT_EQ(3, ints.Locate(20));
  EXPECT_EQ(0, ints.Locate(20, 4));
  EXPECT_EQ(3, ints.RemoveValue(20));
  VORRawColldouble doubles;
  EXPECT_EQ(0.0, doubles[1]);
}

TEST(HashObject, GrowsPastItsBucketsAndTellsAbsentFromNull) {
  VORHashObject hash(7);
  // The keys are element addresses, so the vector gets its full size up front; growing it later
  // could move them.
  std::vector<int> keys(100000);
  // Each key maps to the next element's address, the last wrapping round to the first. Put returns
  // 1 for a new key and 0 when it replaces a value.
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(1, hash.Put(&keys[i], &keys[(i + 1) % keys.size()]));
  EXPECT_EQ(100000, hash.Size());
  EXPECT_EQ(&keys[1], hash.Get(&keys[0]));
  EXPECT_EQ(0, hash.Put(&keys[0], nullptr));
  EXPECT_EQ(nullptr, hash.Get(&keys[0]));
  // Get gives null for this stored value, so Locate is what shows that the key is present.
  EXPECT_EQ(1, hash.Locate(&keys[0]));
  int other = 0;
  EXPECT_EQ(0, hash.Locate(&other));
  EXPECT_EQ(1, hash.Remove(&keys[0]));
  EXPECT_EQ(0, hash.Locate(&keys[0]));
}

TEST(UnknownList, IsZeroBasedAndCountsItsReferences) {
  VORIUnknownList_var list;
  list.Attach(new VORIUnknownListImpl);
  auto a = NewObject(), b = NewObject();
  list->Add(0, a);
  // Adding at 0 again shifts a to index 1, so Item(0) yields b.
  list->Add(0, b);
  unsigned int count = 0;
  list->Count(&count);
  EXPECT_EQ(2u, count);
  VORBaseUnknown* item = nullptr;
  ASSERT_EQ(S_OK, list->Item(0, &item));
  EXPECT_EQ(b._raw(), item);
  // Item hands out a counted reference that the caller must release.
  item->Release();
  // With two entries, 2 is the first invalid index; the failed call also resets item, which still
  // held b's address.
  EXPECT_EQ(E_INVALIDARG, list->Item(2, &item));
  EXPECT_EQ(nullptr, item);
  EXPECT_EQ(E_INVALIDARG, list->Count(nullptr));
}
