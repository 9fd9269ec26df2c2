// Filter info of the held objects: flags, colour, transparency, matrix, held objects and the sorted list.
#include "FilterTestSupport.h"
#include "VORISpecObject.h"

namespace {
// Drives a filter through its access interface and checks both the answers and what is left
// stored. The fixture gives an empty filter in displaying mode; a test creates objects, and the
// first info accepted for an object makes the record on which later reads and index lookups
// depend. Return codes are compared exactly, because S_FALSE also counts as a success and carries
// its own meaning here. Some tests write an attribute directly, behind the interface, so that the
// next read meets a changed state.
class FilterInfoTest : public FilterFixture {};
}  // namespace

TEST_F(FilterInfoTest, TheFirstInfoMakesOneRecordAndWritesIt) {
  VORBaseUnknown_var object = NewObject("A");
  ASSERT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag3, false));
  ASSERT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, false));
  // Both calls name the same object, so the second finds the record made by the first and the list
  // holds 1, not 2.
  ASSERT_EQ(1, ListSize("ObjectFilterList"));
  EXPECT_EQ((std::vector<int>{0, 1, 1, 1}), Values(RecordFeatureAt("ObjectFilterList", 1)));
  // Starts as the opposite of the stored value, so a read that left the argument untouched would
  // fail the check.
  bool flag = true;
  EXPECT_EQ(S_OK, access->GetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag3, flag));
  EXPECT_FALSE(flag);
}

TEST_F(FilterInfoTest, ObjectsThatAreNotFilterableGetNoInfo) {
  struct Case {
    int filterable;
    HRESULT expected;
  } cases[] = {{2, E_FAIL}, {3, E_FAIL}};
  for (const Case& c : cases) {
    VORBaseUnknown_var object = NewObject("Hidden", c.filterable);
    EXPECT_EQ(c.expected, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, false));
    EXPECT_EQ(c.expected, access->SetFilterColor(object, 1, 2, 3, 0));
  }
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
}

TEST_F(FilterInfoTest, AHeldObjectThatTurnedInvalidStillReportsItsFlag) {
  VORBaseUnknown_var object = NewObject("A");
  ASSERT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag1, false));
  // The value changes only once the record exists. With 3 from the start the set itself fails;
  // here the read answers with a code of its own and still fills the flag.
  VORMelAttrAccessToolbox::SetInteger(object, "Filterable", 3);
  bool flag = true;
  EXPECT_EQ(VOR_S_FILTERABLE_INVALID, access->GetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag1, flag));
  EXPECT_FALSE(flag);
}

TEST_F(FilterInfoTest, AFilterTypeOutsideTheFlagsIsRefusedBeforeAnyRecord) {
  VORBaseUnknown_var object = NewObject("A");
  // The casts pass one number above the flags and one below. The object itself is filterable, so
  // the refusal comes from the type alone.
  EXPECT_EQ(E_UNEXPECTED, access->SetFilterInfo(object, static_cast<VORIPlxVisuFilterAccess::FilterType>(9), true));
  EXPECT_EQ(E_UNEXPECTED, access->SetFilterInfo(object, static_cast<VORIPlxVisuFilterAccess::FilterType>(-1), true));
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
}

TEST_F(FilterInfoTest, ColourTransparencyAndMatrixAreToldWithTheirTypeAndValue) {
  VORIPlxVisuFilterAccessListener_var listener = VORTestFilterListener::Create();
  access->AddListener(listener);
  VORBaseUnknown_var object = NewObject("A");
  ASSERT_EQ(S_OK, access->SetFilterColor(object, 10, 20, 30, 4));
  ASSERT_EQ(S_OK, access->SetFilterTransparency(object, 50, 6));
  double elements[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
  ASSERT_EQ(S_OK, access->SetFilterMatrix(object, VOR4x4Matrix(elements)));
  // Three setters give one "add", since only the first finds no record. The second number is the
  // mode passed in, 4 and 6, for colour and transparency; the matrix takes no mode and tells 1.
  EXPECT_EQ((std::vector<std::string>{"add", "info 0 4", "info 0 6", "info 5 1"}),
            VORTestFilterListener::From(listener)->notices);
  int r, g, b, t;
  unsigned char mode;
  EXPECT_EQ(S_OK, access->GetFilterColor(object, r, g, b, mode));
  EXPECT_EQ((std::vector<int>{10, 20, 30, 4}), (std::vector<int>{r, g, b, mode}));
  EXPECT_EQ(S_OK, access->GetFilterTransparency(object, t, mode));
  EXPECT_EQ((std::vector<int>{50, 6}), (std::vector<int>{t, mode}));
  VOR4x4Matrix matrix;
  EXPECT_EQ(S_OK, access->GetFilterMatrix(object, matrix));
  EXPECT_TRUE(matrix == VOR4x4Matrix(elements));
}

TEST_F(FilterInfoTest, AnObjectWithoutRecordHasNoInfo) {
  VORBaseUnknown_var object = NewObject("A");
  bool flag = false;
  int r, g, b;
  unsigned char mode;
  EXPECT_EQ(E_FAIL, access->GetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, flag));
  // A missing colour is S_FALSE, which SUCCEEDED accepts, while a missing flag is E_FAIL. Callers
  // must compare with S_OK before they use r, g, b and mode.
  EXPECT_EQ(S_FALSE, access->GetFilterColor(object, r, g, b, mode));
  EXPECT_EQ(E_UNEXPECTED, access->GetFilterInfo(nullptr, VORIPlxVisuFilterAccess::FilterFlag0, flag));
}

TEST_F(FilterInfoTest, HeldObjectsAreCountedAndReachedByIndex) {
  VORBaseUnknown_var a = NewObject("A"), b = NewObject("B");
  access->SetFilterInfo(a, VORIPlxVisuFilterAccess::FilterFlag0, true);
  access->SetFilterInfo(b, VORIPlxVisuFilterAccess::FilterFlag0, true);
  // B is already held when it stops being filterable: it is still counted and found at 2, and the
  // change shows in the status.
  VORMelAttrAccessToolbox::SetInteger(b, "Filterable", 2);
  unsigned int count = 0;
  EXPECT_EQ(S_OK, access->GetObjectCount(count));
  EXPECT_EQ(2u, count);
  int linkStatus = 0, status = 0;
  VORBaseUnknown_var second = access->GetObject(2, linkStatus, status);
  EXPECT_TRUE(second && second->IsEqual(b));
  EXPECT_EQ(1, linkStatus);
  EXPECT_EQ(NotFilterable, status);
  // Positions run from 1 to the count, so with two objects 0 and 3 are the nearest misses on
  // either side.
  for (unsigned int index : {0u, 3u}) EXPECT_FALSE(access->GetObject(index, linkStatus, status)) << index;
  void* out = nullptr;
  EXPECT_EQ(S_OK, access->GetObject(1, VORIPlxVisuFilterable::ClassId(), &out));
  ASSERT_NE(nullptr, out);
  static_cast<VORBaseUnknown*>(out)->Release();
  // S_FALSE still hands out the object, so its reference has to be released just as after S_OK.
  EXPECT_EQ(S_FALSE, access->GetObject(2, VORIPlxVisuFilterable::ClassId(), &out));
  static_cast<VORBaseUnknown*>(out)->Release();
  // An interface the object does not answer is a failure, not a success with nothing.
  out = &count;
  // The pointer holds the address of count beforehand, so the null below shows that the call
  // cleared it.
  EXPECT_EQ(E_FAIL, access->GetObject(1, VORIPlxVisuFilterAccess::ClassId(), &out));
  EXPECT_EQ(nullptr, out);
}

TEST_F(FilterInfoTest, SortedObjectsKeepTheirOrder) {
  VORBaseUnknown_var a = NewObject("A"), b = NewObject("B"), c = NewObject("C");
  EXPECT_EQ(S_OK, access->AddSortedFilterable(a, -1));
  EXPECT_EQ(S_OK, access->AddSortedFilterable(b, -1));
  // Position -1 appends, which gives A, B. C put at 1 pushes both down to C, A, B, so A is read at
  // 2 below, and adding A again does not move it.
  EXPECT_EQ(S_OK, access->AddSortedFilterable(c, 1));
  EXPECT_EQ(S_FALSE, access->AddSortedFilterable(a, 1));
  int position = 0;
  EXPECT_EQ(S_OK, access->GetSortedFilterableIndex(a, position));
  EXPECT_EQ(2, position);
  // The target is the position after the move: C goes from 1 to 3, which leaves A, B, C.
  EXPECT_EQ(S_OK, access->ReorderSortedFilterable(1, 3));
  VORListValVORBaseUnknown_var sorted;
  EXPECT_EQ(S_OK, access->GetSortedFilterableList(sorted));
  ASSERT_EQ(3, sorted.Size());
  EXPECT_TRUE(sorted[1]->IsEqual(a) && sorted[2]->IsEqual(b) && sorted[3]->IsEqual(c));
  // The filter owns its records: a move loses none and leaves none behind.
  const int features = layout.Container()->FeatureCount();
  EXPECT_EQ(S_OK, access->ReorderSortedFilterable(3, 1));
  // Emptied so that the size and order checked next come from the second read alone.
  sorted.RemoveAll();
  EXPECT_EQ(S_OK, access->GetSortedFilterableList(sorted));
  ASSERT_EQ(3, sorted.Size());
  EXPECT_TRUE(sorted[1]->IsEqual(c) && sorted[2]->IsEqual(a) && sorted[3]->IsEqual(b));
  EXPECT_EQ(features, layout.Container()->FeatureCount());
  // The same place twice, a source below the range, then one past the end of three as target and
  // as source.
  struct Case {
    int from, to;
  } refused[] = {{2, 2}, {-1, 1}, {1, 4}, {4, 1}};
  for (const Case& r : refused) EXPECT_EQ(E_FAIL, access->ReorderSortedFilterable(r.from, r.to)) << r.from;
  VORBaseUnknown_var unsorted = NewObject("D");
  access->SetFilterInfo(unsorted, VORIPlxVisuFilterAccess::FilterFlag0, true);
  // D is held through its flag but was never sorted, and being held does not give it a sorted
  // position.
  EXPECT_EQ(E_UNEXPECTED, access->GetSortedFilterableIndex(unsorted, position));
}

TEST_F(FilterInfoTest, TheCaptureFlagFollowsTheLinkUntilSet) {
  EXPECT_EQ(S_OK, access->IsCaptureFree());
  priv->SetCaptureFree(false);
  EXPECT_EQ(S_FALSE, access->IsCaptureFree());
  priv->ResetApplicationContext();
  EXPECT_EQ(S_OK, access->IsCaptureFree());
  // Points at itself merely to be non-null, so the null afterwards must come from the call.
  void* capture = &capture;
  EXPECT_EQ(S_FALSE, access->GetFilterSpec(VORISpecObject::ClassId(), &capture));
  EXPECT_EQ(nullptr, capture);
}

TEST_F(FilterInfoTest, AnUnknownStoredModeReadsAsTheInvalidObjectMode) {
  for (int stored : {0, 3, -7}) {
    // Stored straight into the attribute, so it is the read in GetMode that has to catch the
    // value.
    VORMelAttrAccessToolbox::SetInteger(filter, "FilterMode", stored);
    EXPECT_EQ(VORPlxInvalidObjectMode, access->GetMode()) << stored;
  }
  EXPECT_TRUE(log.Saw(": Unknown FilterMode"));
}
