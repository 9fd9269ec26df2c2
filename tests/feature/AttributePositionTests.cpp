// Positions of attribute reads and writes: lists are 1-based, 0 and size + 1 append, a single value sits at 0 (and
// 1), and a read or write outside fails without touching anything.
#include <string>
#include <vector>

#include "VORFeatureTest.h"

namespace {
// One plain value type: its list attribute in the test catalog, distinct values, and its two accessors.
struct IntegerKind {
  typedef int Value;
  static constexpr const char* kList = "Ints";
  // The case tables hold indices, and each kind turns them into values of its own: index 9 becomes
  // 90, 9.5, true or "s9".
  static Value Make(int i) { return i * 10; }
  static HRESULT Get(VORISpecAttrAccess* a, VORISpecAttrKey* k, Value& o, int p) { return a->GetInteger(k, o, p); }
  static HRESULT Set(VORISpecAttrAccess* a, VORISpecAttrKey* k, Value v, int p) { return a->SetInteger(k, v, p); }
};
struct DoubleKind {
  typedef double Value;
  static constexpr const char* kList = "Doubles";
  // Halves are exact in binary, so the tests can compare doubles for equality.
  static Value Make(int i) { return i + 0.5; }
  static HRESULT Get(VORISpecAttrAccess* a, VORISpecAttrKey* k, Value& o, int p) { return a->GetDouble(k, o, p); }
  static HRESULT Set(VORISpecAttrAccess* a, VORISpecAttrKey* k, Value v, int p) { return a->SetDouble(k, v, p); }
};
struct BooleanKind {
  typedef bool Value;
  static constexpr const char* kList = "Flags";
  // Two values serve for all indices: 1, 2, 3 give true, false, true, and both 7 and 9 give true.
  static Value Make(int i) { return i % 2 == 1; }
  static HRESULT Get(VORISpecAttrAccess* a, VORISpecAttrKey* k, Value& o, int p) { return a->GetBoolean(k, o, p); }
  static HRESULT Set(VORISpecAttrAccess* a, VORISpecAttrKey* k, Value v, int p) { return a->SetBoolean(k, v, p); }
};
struct StringKind {
  typedef std::string Value;
  static constexpr const char* kList = "Names";
  static Value Make(int i) { return "s" + std::to_string(i); }
  static HRESULT Get(VORISpecAttrAccess* a, VORISpecAttrKey* k, Value& o, int p) {
    // The text starts from the caller's value and is copied back even after a failure, so a read
    // that changed its output despite failing would show in the test.
    VORUnicodeString text(o);
    HRESULT rc = a->GetString(k, text, p);
    o = text.Std();
    return rc;
  }
  static HRESULT Set(VORISpecAttrAccess* a, VORISpecAttrKey* k, const Value& v, int p) {
    return a->SetString(k, VORUnicodeString(v), p);
  }
};

// A write at a position of the list 1, 2, 3 (as Make values) and the list it leaves.
struct WriteCase {
  const char* what;
  int position;
  HRESULT rc;
  std::vector<int> after;  // Make indices; 9 is the value written
};
// The list has three entries, so 4 is the last position that is accepted and 5 the first beyond
// it.
const WriteCase kListWrites[] = {
    {"position 0 appends", 0, S_OK, {1, 2, 3, 9}},
    {"position 1 replaces the first", 1, S_OK, {9, 2, 3}},
    {"position size replaces the last", 3, S_OK, {1, 2, 9}},
    {"position size + 1 appends", 4, S_OK, {1, 2, 3, 9}},
    {"position size + 2 is refused", 5, E_FAIL, {1, 2, 3}},
    {"a negative position is refused", -1, E_FAIL, {1, 2, 3}},
};

// A read at a position of the list 1, 2, 3: the index of the value read, or 0 when the read fails.
struct ReadCase {
  int position;
  // Indices start at 1, which leaves 0 free to mean failure.
  int read;
};
// Position 0 appends on a write but names no entry, so reading there fails, as it does at 4, one
// past the end.
const ReadCase kListReads[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};

// A single value: the positions that reach it.
struct SingleCase {
  int position;
  HRESULT rc;
};
const SingleCase kSingleWrites[] = {{0, S_OK}, {1, S_OK}, {2, E_FAIL}, {-1, E_FAIL}};
}  // namespace

template <class Kind>
class AttributePositionTest : public VORFeatureTest {
 protected:
  typedef typename Kind::Value Value;

  void SetUp() override {
    VORFeatureTest::SetUp();
    // This Make is the fixture's and creates a feature; the values come from Kind::Make.
    feature = Make("TestOwner");
    access = feature;
    key = Key(feature, Kind::kList);
    ASSERT_TRUE(access && key);
  }
  void Fill() {
    // Empties the list first, so a case does not see what the one before it wrote. Each write at
    // position 0 appends, which leaves the entries in the order 1, 2, 3.
    access->RemoveAll(key);
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(S_OK, Kind::Set(access, key, Kind::Make(i), 0));
  }
  std::vector<Value> Entries() {
    std::vector<Value> entries;
    // Positions run from 1 up to and including the size. A failed read still adds a default value,
    // so the result keeps the length of the list.
    for (int p = 1; p <= access->GetListSize(key); ++p) {
      Value value{};
      EXPECT_EQ(S_OK, Kind::Get(access, key, value, p));
      entries.push_back(value);
    }
    return entries;
  }
  // Translates table indices for a comparison with Entries: {1, 2, 9} becomes 10, 20, 90 for
  // integers.
  static std::vector<Value> Values(const std::vector<int>& iIndices) {
    std::vector<Value> values;
    for (int i : iIndices) values.push_back(Kind::Make(i));
    return values;
  }

  VORBaseUnknown_var feature;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
};

typedef testing::Types<IntegerKind, DoubleKind, BooleanKind, StringKind> PlainKinds;
TYPED_TEST_SUITE(AttributePositionTest, PlainKinds);

TYPED_TEST(AttributePositionTest, ListWritesFollowThePositionRules) {
  for (const WriteCase& c : kListWrites) {
    // Refilled for each case, because the accepted writes change the list.
    this->Fill();
    EXPECT_EQ(c.rc, TypeParam::Set(this->access, this->key, TypeParam::Make(9), c.position)) << c.what;
    EXPECT_EQ(this->Values(c.after), this->Entries()) << c.what;
  }
}

TYPED_TEST(AttributePositionTest, ListReadsOutsideFailAndLeaveTheOutputAlone) {
  this->Fill();
  for (const ReadCase& c : kListReads) {
    // Index 7 is not in the list, so the preset marks an output that was not written: for integers
    // a read at 4 must leave 70, and one at 2 must give 20.
    typename TypeParam::Value value = TypeParam::Make(7);
    HRESULT rc = TypeParam::Get(this->access, this->key, value, c.position);
    EXPECT_EQ(c.read ? S_OK : E_FAIL, rc) << "position " << c.position;
    EXPECT_EQ(TypeParam::Make(c.read ? c.read : 7), value) << "position " << c.position;
  }
}

TYPED_TEST(AttributePositionTest, AnEmptyListAppendsAtZeroAndOneOnly) {
  EXPECT_EQ(0, this->access->GetListSize(this->key));
  // With no entries, size + 1 is 1, so position 2 is already out of range.
  EXPECT_EQ(E_FAIL, TypeParam::Set(this->access, this->key, TypeParam::Make(1), 2));
  EXPECT_EQ(S_OK, TypeParam::Set(this->access, this->key, TypeParam::Make(1), 1));
  EXPECT_EQ(S_OK, TypeParam::Set(this->access, this->key, TypeParam::Make(2), 0));
  EXPECT_EQ(this->Values({1, 2}), this->Entries());
  // Position 0 asks whether the attribute has a value at all, while 2 and 3 ask for single entries
  // of a list of two.
  EXPECT_EQ(1, this->access->TestAttributeValue(this->key, 0));
  EXPECT_EQ(1, this->access->TestAttributeValue(this->key, 2));
  EXPECT_EQ(0, this->access->TestAttributeValue(this->key, 3));
}

TYPED_TEST(AttributePositionTest, RemoveAtTakesOneEntryAndRefusesOutside) {
  this->Fill();
  // Removal has no meaning for position 0, unlike a write, and size + 1, here 4, is refused as
  // well.
  EXPECT_EQ(E_FAIL, this->access->RemoveAt(this->key, 0));
  EXPECT_EQ(E_FAIL, this->access->RemoveAt(this->key, 4));
  EXPECT_EQ(S_OK, this->access->RemoveAt(this->key, 2));
  // The gap closes: the entry that was third is now second.
  EXPECT_EQ(this->Values({1, 3}), this->Entries());
  EXPECT_EQ(S_OK, this->access->RemoveAll(this->key));
  EXPECT_EQ(0, this->access->GetListSize(this->key));
  EXPECT_EQ(0, this->access->TestAttributeValue(this->key, 0));
}

class SingleValuePositionTest : public VORFeatureTest {};

TEST_F(SingleValuePositionTest, ASingleValueIsReachedAtZeroAndOne) {
  VORBaseUnknown_var feature = Make("TestOwner");
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var count = Key(feature, "Count");
  for (const SingleCase& c : kSingleWrites) {
    // Starting unset lets the size tell whether the write took place: 1 after an accepted one and
    // 0 after a refused one.
    ASSERT_EQ(S_OK, access->Unset(count));
    EXPECT_EQ(c.rc, access->SetInteger(count, 5, c.position)) << "position " << c.position;
    EXPECT_EQ(c.rc == S_OK ? 1 : 0, access->GetListSize(count)) << "position " << c.position;
  }
  ASSERT_EQ(S_OK, access->SetInteger(count, 6, 0));
  ASSERT_EQ(S_OK, access->SetInteger(count, 8, 1));  // replaces: a single value never grows
  int value = -1;
  EXPECT_EQ(S_OK, access->GetInteger(count, value, 0));
  EXPECT_EQ(8, value);
  value = -1;
  EXPECT_EQ(S_OK, access->GetInteger(count, value, 1));
  EXPECT_EQ(8, value);
  // Reset to a value that was never stored, so the failed read at position 2 can be seen to leave
  // it alone.
  value = -1;
  EXPECT_EQ(E_FAIL, access->GetInteger(count, value, 2));
  EXPECT_EQ(-1, value);
  EXPECT_EQ(1, access->GetListSize(count));
}

TEST_F(SingleValuePositionTest, AnUnsetSingleValueReadsAsAFailure) {
  VORBaseUnknown_var feature = Make("TestOwner");
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var count = Key(feature, "Count");
  // Any value other than the default will do; it has to survive the failed read.
  int value = 42;
  EXPECT_EQ(0, access->TestAttributeValue(count));
  EXPECT_EQ(E_FAIL, access->GetInteger(count, value));
  EXPECT_EQ(42, value);
}

TEST_F(SingleValuePositionTest, ListOperationsRefuseASingleValue) {
  VORBaseUnknown_var feature = Make("TestOwner");
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var count = Key(feature, "Count");
  ASSERT_EQ(S_OK, access->SetInteger(count, 3));
  EXPECT_EQ(E_FAIL, access->RemoveAll(count));
  EXPECT_EQ(E_FAIL, access->RemoveAt(count, 1));
  // Even an empty list is refused, and the size of 1 below shows that none of the three calls
  // removed the value.
  EXPECT_EQ(E_FAIL, access->SetIntegerList(count, VORRawCollint()));
  EXPECT_EQ(1, access->GetListSize(count));
}

// The list under test starts with targets 0, 1 and 2, while 3 and 4 are spare ones to write.
// Targets are numbered from 0 and list positions from 1, so targets[0] sits at position 1.
class FeatureListPositionTest : public VORFeatureTest {
 protected:
  void SetUp() override {
    VORFeatureTest::SetUp();
    holder = Make("TestOwner");
    for (auto& target : targets) target = Make("TestOwner");
    access = holder;
    refs = Key(holder, "Refs");
    for (int i = 0; i < 3; ++i) ASSERT_EQ(S_OK, access->SetSpecObject(refs, targets[i], 0));
  }
  std::vector<const VORBaseUnknown*> Expected(const std::vector<int>& iIndices) {
    std::vector<const VORBaseUnknown*> expected;
    // Objects are compared by their implementation pointer, since one object can be reached
    // through different interface pointers.
    for (int i : iIndices) expected.push_back(targets[i]->GetImpl());
    return expected;
  }
  VORBaseUnknown_var holder;
  VORBaseUnknown_var targets[5];
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var refs;
};

TEST_F(FeatureListPositionTest, FeatureListsFollowTheSameRules) {
  // Position 2 holds targets[1], which is replaced, so the list keeps its size of 3.
  EXPECT_EQ(S_OK, access->SetSpecObject(refs, targets[3], 2));
  EXPECT_EQ(Expected({0, 3, 2}), Features(holder, "Refs"));
  // With three entries position 5 is size + 2 and refused, while 4 in the next line is size + 1
  // and appends.
  EXPECT_EQ(E_FAIL, access->SetSpecObject(refs, targets[4], 5));
  EXPECT_EQ(S_OK, access->SetSpecObject(refs, targets[4], 4));
  EXPECT_EQ(Expected({0, 3, 2, 4}), Features(holder, "Refs"));

  // Preset to a known target, so that the failed read can be seen to leave the handle as it was.
  VORBaseUnknown_var read = targets[0];
  EXPECT_EQ(E_FAIL, access->GetSpecObject(refs, read, 5));
  EXPECT_TRUE(read.IsEqual(targets[0]));
  EXPECT_EQ(S_OK, access->GetSpecObject(refs, read, 2));
  EXPECT_TRUE(read.IsEqual(targets[3]));
}

TEST_F(FeatureListPositionTest, InsertGoesBeforeThePositionAndAppendsBeyond) {
  EXPECT_EQ(S_OK, access->InsertSpecObject(refs, targets[3], 1));
  // Insertion accepts a position far beyond the end and appends there, whereas SetSpecObject
  // refuses anything past size + 1.
  EXPECT_EQ(S_OK, access->InsertSpecObject(refs, targets[4], 99));
  EXPECT_EQ(Expected({3, 0, 1, 2, 4}), Features(holder, "Refs"));
  EXPECT_EQ(2, access->LocateSpecObject(refs, targets[0]));
  // The third argument is the position where the search starts. targets[3] stands at 1, before the
  // start at 2, so the answer is 0 for not found.
  EXPECT_EQ(0, access->LocateSpecObject(refs, targets[3], 2));
  // The result counts from the start of the list and not from the start of the search: 5, not 3.
  EXPECT_EQ(5, access->LocateSpecObject(refs, targets[4], 3));
}

TEST_F(FeatureListPositionTest, ReplacedAndRemovedReferencesNoLongerPoint) {
  VORISpecAttrAccess_var replaced(targets[1]);
  VORISpecAttrAccess_var removed(targets[2]);
  // The list goes from 0, 1, 2 to 0, 3, 2 and, after the removal, to 0, 2. So targets[1] has lost
  // its reference by replacement, while targets[2] keeps its own until RemoveAll.
  ASSERT_EQ(S_OK, access->SetSpecObject(refs, targets[3], 2));
  ASSERT_EQ(S_OK, access->RemoveAt(refs, 2));
  VORListValVORBaseUnknown_var pointing;
  EXPECT_EQ(S_OK, replaced->ListPointingObjects(pointing));
  EXPECT_EQ(0, pointing.Size());
  ASSERT_EQ(S_OK, removed->ListPointingObjects(pointing));
  ASSERT_EQ(1, pointing.Size());
  EXPECT_TRUE(pointing[1].IsEqual(holder));
  ASSERT_EQ(S_OK, access->RemoveAll(refs));
  // The list still holds the holder from the query before, so a size of 0 also shows that old
  // entries do not stay in it.
  EXPECT_EQ(S_OK, removed->ListPointingObjects(pointing));
  EXPECT_EQ(0, pointing.Size());
}

class StoredValueTest : public VORFeatureTest {};

// Readers must cope with lists of any size, so the modeler stores whatever it is given.
TEST_F(StoredValueTest, ListsOfAnySizeAreStoredAsGiven) {
  VORBaseUnknown_var filter = Make("TestFilter");
  VORISpecAttrAccess_var access(filter);
  VORRawCollint three;
  for (int v : {1, 0, 1}) three.Append(v);
  ASSERT_EQ(S_OK, access->SetIntegerList(Key(filter, "FilterValueList"), three));
  EXPECT_EQ((std::vector<int>{1, 0, 1}), Integers(filter, "FilterValueList"));

  VORRawColldouble many;
  // Multiples of 0.5 are exact in this range, so the values can be compared for equality after the
  // round trip.
  for (int i = 0; i < 100000; ++i) many.Append(i * 0.5);
  VORISpecAttrKey_var doubles = Key(filter, "Doubles");
  ASSERT_EQ(S_OK, access->SetDoubleList(doubles, many));
  EXPECT_EQ(100000, access->GetListSize(doubles));
  double last = 0;
  // Positions are 1-based, so the last one, 100000, holds the value made for i = 99999, which is
  // 49999.5.
  EXPECT_EQ(S_OK, access->GetDouble(doubles, last, 100000));
  EXPECT_EQ(99999 * 0.5, last);
  VORRawColldouble back;
  ASSERT_EQ(S_OK, access->GetDoubleList(doubles, back));
  EXPECT_TRUE(back == many);
}

TEST_F(StoredValueTest, KeysAreSharedByTheFeaturesOfAType) {
  VORBaseUnknown_var first = Make("TestOwner");
  VORBaseUnknown_var second = Make("TestOwner");
  VORISpecAttrKey_var a = Key(first, "Count");
  VORISpecAttrKey_var b = Key(second, "Count");
  // Compares the pointers themselves: both features hand out the same key object.
  EXPECT_EQ(a._raw(), b._raw());
  EXPECT_STREQ("Count", a->GetName());
  EXPECT_EQ(tk_integer, a->GetType());
  EXPECT_EQ(0, a->IsList());
  EXPECT_EQ(1, Key(first, "Refs")->IsList());
  // A key of one feature reaches the same attribute of another.
  VORISpecAttrAccess_var access(second);
  // The key came from the first feature but is used on the second; the read below goes through the
  // second's own key and a fresh handle.
  ASSERT_EQ(S_OK, access->SetInteger(a, 12));
  int value = 0;
  EXPECT_EQ(S_OK, VORISpecAttrAccess_var(second)->GetInteger(b, value));
  EXPECT_EQ(12, value);
}
