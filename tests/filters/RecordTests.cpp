// Filter features and their per-object records: creation, flags, value entries, matrix and links.
#include "FilterTestSupport.h"
#include "VORHostProductStructure.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORSpecFaults.h"

namespace {
// Tests here act on one record's own interface and compare it with the raw FilterValueList that
// Values() returns, so both the stored form and the form read back are pinned down.
class RecordTest : public FilterFixture {
 protected:
  // A record of a new object, made straight through the factory.
  VORBaseUnknown_var NewRecord(VORBaseUnknown_var* oObject = nullptr) {
    VORBaseUnknown_var object = NewObject("Solid");
    // The object is handed out for tests that compare it with what the record gives back; the
    // others pass nothing.
    if (oObject) *oObject = object;
    return VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(filter, object);
  }
};
}  // namespace

TEST(FilterCreation, TheModeDecidesTheStoredFilterMode) {
  VORHostFilterLayout layout;
  struct Case {
    VORPlxFilterMode mode;
    int stored;
    VORPlxFilterMode read;
  } cases[] = {{VORPlxConcealingMode, 1, VORPlxConcealingMode}, {VORPlxDisplayingMode, 2, VORPlxDisplayingMode}};
  // Each mode gets a filter of its own, checked twice: the raw integer in the attribute (1
  // concealing, 2 displaying) and the mode that GetMode derives from it.
  for (const Case& c : cases) {
    VORBaseUnknown_var filter = layout.CreateFilter(c.mode);
    ASSERT_TRUE(filter);
    // Starts at 0, which is neither expected value, so a read that writes nothing shows up.
    int stored = 0;
    VORMelAttrAccessToolbox::GetInteger(filter, "FilterMode", stored);
    EXPECT_EQ(c.stored, stored);
    EXPECT_EQ(c.read, VORIPlxVisuFilterAccess_var(filter)->GetMode());
  }
}

TEST(FilterCreation, ANullContainerGivesNoFilter) {
  VORLogCapture log;
  // A null container yields an empty handle and a log entry, so callers have to test the handle.
  EXPECT_FALSE(VORPlxFilterFactoryPrivateToolbox::CreateFilterInternal(nullptr, VORPlxDisplayingMode));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

TEST_F(RecordTest, ANewRecordHoldsFourFlagsAllOn) {
  VORBaseUnknown_var object;
  VORBaseUnknown_var record = NewRecord(&object);
  ASSERT_TRUE(record);
  EXPECT_EQ(1, ListSize("ObjectFilterList"));
  // The first four positions are the flags of types 0 to 3. Type 3 starts as -1 and still reads as
  // on in the loop below.
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1}), Values(record));
  VORIPlxFilterableAccess_var access(record);
  for (int type = 0; type <= 3; ++type) {
    bool flag = false;
    EXPECT_EQ(S_OK, access->GetFlag(static_cast<VORIPlxVisuFilterAccess::FilterType>(type), flag));
    EXPECT_TRUE(flag) << type;
  }
  int r = 0, g = 0, b = 0, t = 0;
  // A marker value. Neither GetColor nor GetTransparency finds an entry in a new record, so both
  // answer S_OK with defaults (white, and -1) and leave the mode as it was; it is still 7 at the
  // end.
  unsigned char mode = 7;
  EXPECT_EQ(S_OK, access->GetColor(r, g, b, mode));
  EXPECT_EQ((std::vector<int>{255, 255, 255}), (std::vector<int>{r, g, b}));
  EXPECT_EQ(S_OK, access->GetTransparency(t, mode));
  EXPECT_EQ(-1, t);
  EXPECT_EQ(7, mode);
  VORBaseUnknown_var held;
  int status = 0, kind = 0;
  EXPECT_EQ(S_OK, access->GetFilteredObject(held, status, kind));
  EXPECT_TRUE(held && held->IsEqual(object));
  EXPECT_EQ(1, status);
  // The kind tells how the object is held: 0 for this plain record, 1 for an assembly link and 2
  // for a sorted record, as the tests further down show.
  EXPECT_EQ(0, kind);
}

TEST_F(RecordTest, ValueEntriesAreAppendedOncePerTypeThenRewrittenInPlace) {
  VORBaseUnknown_var record = NewRecord();
  VORIPlxFilterableAccess_var access(record);
  ASSERT_EQ(S_OK, access->SetColor(10, 20, 30, 4));
  ASSERT_EQ(S_OK, access->SetTransparency(77, 9));
  int c1 = VOREPlxColor(10, 20, 30);
  // After the four flags come groups of three: type, mode, value. Colour is 1, 4, c1 and
  // transparency 2, 9, 77, which makes ten integers.
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1, 1, 4, c1, 2, 9, 77}), Values(record));
  // The second colour overwrites positions 5 to 7. The list stays ten long and the transparency
  // behind it does not move.
  ASSERT_EQ(S_OK, access->SetColor(1, 2, 3, 5));
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1, 1, 5, VOREPlxColor(1, 2, 3), 2, 9, 77}), Values(record));
  int r, g, b, t;
  unsigned char mode;
  EXPECT_EQ(S_OK, access->GetColor(r, g, b, mode));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 5}), (std::vector<int>{r, g, b, mode}));
  EXPECT_EQ(S_OK, access->GetTransparency(t, mode));
  EXPECT_EQ(77, t);
  EXPECT_EQ(9, mode);
}

TEST_F(RecordTest, ColoursAreClampedAndPackedWithoutSignedShifts) {
  VORBaseUnknown_var record = NewRecord();
  VORIPlxFilterableAccess_var access(record);
  // 300 is cut to 255 and -5 raised to 0, while 128 passes. Packed, that is FF for red, 00 for
  // green, 80 for blue and 00 in the lowest byte.
  ASSERT_EQ(S_OK, access->SetColor(300, -5, 128, 0));
  std::vector<int> values = Values(record);
  // Four flags plus one group of three, so the packed colour is at index 6. The ASSERT guards that
  // access.
  ASSERT_EQ(7u, values.size());
  // Red 255 in the top byte makes the stored integer negative: the bit pattern is 0xFF008000.
  EXPECT_EQ(static_cast<int>(0xFF008000u), values[6]);
  int r, g, b;
  unsigned char mode;
  EXPECT_EQ(S_OK, access->GetColor(r, g, b, mode));
  EXPECT_EQ((std::vector<int>{255, 0, 128}), (std::vector<int>{r, g, b}));
}

// The cases run in order on one record. Type 3 stores 1 for off and 0 for on, so after being
// switched back on it holds 0 and not the initial -1. Types 0 and 2 store the flag as it is.
TEST_F(RecordTest, FlagThreeIsStoredInverted) {
  VORBaseUnknown_var record = NewRecord();
  VORIPlxFilterableAccess_var access(record);
  struct Case {
    VORIPlxVisuFilterAccess::FilterType type;
    bool flag;
    int position;
    int stored;
  } cases[] = {{VORIPlxVisuFilterAccess::FilterFlag3, false, 4, 1}, {VORIPlxVisuFilterAccess::FilterFlag3, true, 4, 0},
               {VORIPlxVisuFilterAccess::FilterFlag0, false, 1, 0}, {VORIPlxVisuFilterAccess::FilterFlag2, true, 3, 1}};
  for (const Case& c : cases) {
    ASSERT_EQ(S_OK, access->SetFlag(c.type, c.flag));
    // Positions in the table count from 1, vector indices from 0.
    EXPECT_EQ(c.stored, Values(record)[static_cast<std::size_t>(c.position - 1)]);
    // Starts as the opposite of the expected flag, so a GetFlag that leaves its output alone fails
    // the test.
    bool read = !c.flag;
    EXPECT_EQ(S_OK, access->GetFlag(c.type, read));
    EXPECT_EQ(c.flag, read);
  }
}

TEST_F(RecordTest, AnUnknownFilterTypeWritesNothing) {
  VORBaseUnknown_var record = NewRecord();
  VORIPlxFilterableAccess_var access(record);
  // The cast makes a value outside 0 to 3. It is refused before the list is changed or extended.
  EXPECT_EQ(E_UNEXPECTED, access->SetFlag(static_cast<VORIPlxVisuFilterAccess::FilterType>(7), false));
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1}), Values(record));
  EXPECT_TRUE(log.Saw(": Unknown type"));
}

TEST_F(RecordTest, SortedRecordsGoToTheirPositionOrToTheEnd) {
  VORBaseUnknown_var a = NewObject("A"), b = NewObject("B"), c = NewObject("C"), d = NewObject("D");
  // Positions count from 1. A goes to 1; B asks for 9 in a list of one and lands at the end; C
  // asks for 1 and pushes A to 2 and B to 3; D passes the largest unsigned value and is appended
  // as fourth.
  VORBaseUnknown_var ra = VORPlxFilterFactoryPrivateToolbox::CreateSortedObjectFilterPlx(filter, a, 1);
  VORBaseUnknown_var rb = VORPlxFilterFactoryPrivateToolbox::CreateSortedObjectFilterPlx(filter, b, 9);
  VORBaseUnknown_var rc = VORPlxFilterFactoryPrivateToolbox::CreateSortedObjectFilterPlx(filter, c, 1);
  VORBaseUnknown_var rd =
      VORPlxFilterFactoryPrivateToolbox::CreateSortedObjectFilterPlx(filter, d, static_cast<unsigned>(-1));
  ASSERT_EQ(4, ListSize("SortedObjectFilterList"));
  EXPECT_TRUE(RecordFeatureAt("SortedObjectFilterList", 1)->IsEqual(rc));
  EXPECT_TRUE(RecordFeatureAt("SortedObjectFilterList", 2)->IsEqual(ra));
  EXPECT_TRUE(RecordFeatureAt("SortedObjectFilterList", 3)->IsEqual(rb));
  EXPECT_TRUE(RecordFeatureAt("SortedObjectFilterList", 4)->IsEqual(rd));
  VORBaseUnknown_var held;
  int status = 0, kind = 0;
  EXPECT_EQ(S_OK, VORIPlxFilterableAccess_var(rb)->GetFilteredObject(held, status, kind));
  EXPECT_EQ(2, kind);
}

TEST_F(RecordTest, ARecordWithoutLinksYieldsNothingAndLeavesTheOutputs) {
  VORBaseUnknown_var record = NewRecord();
  // Takes away the one link the record was created with.
  VORMelAttrAccessToolbox::UnsetExternalLink(record, "FilteredObject");
  VORBaseUnknown_var held;
  int status = 42, kind = 43;
  // S_FALSE passes a SUCCEEDED test, so callers must compare with S_OK before they use the
  // outputs. Status and kind keep their 42 and 43.
  EXPECT_EQ(S_FALSE, VORIPlxFilterableAccess_var(record)->GetFilteredObject(held, status, kind));
  EXPECT_FALSE(held);
  EXPECT_EQ(42, status);
  EXPECT_EQ(43, kind);
}

TEST_F(RecordTest, AnAssemblyLinkIsStoredAsAUniversalLinkAndReadBackOnce) {
  VORHostProductStructure product;
  VORBaseUnknown_var link = product.CreateASMLink(product.Occurrence(product.I1()));
  ASSERT_TRUE(link);
  VORBaseUnknown_var record = VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(filter, link);
  ASSERT_TRUE(record);
  VORBaseUnknown_var stored;
  // The attribute that holds an ordinary object has nothing to give for an assembly link;
  // GetFilteredObject reaches it by another way and reports kind 1.
  EXPECT_EQ(S_FALSE, VORMelAttrAccessToolbox::GetExternalObject(record, "FilteredObject", 0, stored));
  VORIPlxFilterableAccess_var access(record);
  VORBaseUnknown_var first, second;
  int status = 0, kind = 0;
  ASSERT_EQ(S_OK, access->GetFilteredObject(first, status, kind));
  EXPECT_EQ(1, kind);
  EXPECT_EQ(1, status);
  EXPECT_TRUE(VORIPlxFilterLinkInfo_var(first));
  // The link read back is a new object, not the one handed to the factory. A second read returns
  // that same pointer, so it is resolved once and then kept.
  EXPECT_FALSE(first->IsEqual(link));
  ASSERT_EQ(S_OK, access->GetFilteredObject(second, status, kind));
  EXPECT_EQ(first._raw(), second._raw());
}

TEST_F(RecordTest, TheMatrixIsKeptElementByElement) {
  VORBaseUnknown_var record = NewRecord();
  VORIPlxFilterableAccess_var access(record);
  double elements[16];
  // Multiples of 0.5 have exact double values, so the matrices can be compared with ==.
  for (int i = 0; i < 16; ++i) elements[i] = i * 0.5;
  VOR4x4Matrix untouched(elements);
  VOR4x4Matrix read = untouched;
  // Without a stored matrix the call still answers S_OK and leaves the output alone, so callers
  // must preset it.
  EXPECT_EQ(S_OK, access->GetObjectMatrix(read));
  EXPECT_TRUE(read == untouched);
  ASSERT_EQ(S_OK, access->SetObjectMatrix(VOR4x4Matrix(elements)));
  EXPECT_EQ(16, VORMelAttrAccessToolbox::GetListSize(record, "ObjectMatrix"));
  VOR4x4Matrix back;
  EXPECT_EQ(S_OK, access->GetObjectMatrix(back));
  EXPECT_TRUE(back == VOR4x4Matrix(elements));
}

TEST_F(RecordTest, FailedReadsAndWritesOfValuesArePassedOn) {
  VORBaseUnknown_var record = NewRecord();
  VORIPlxFilterableAccess_var access(record);
  ASSERT_EQ(S_OK, access->SetColor(1, 2, 3, 0));
  int r, g, b;
  unsigned char mode;
  VORSpecFaults::FailReads(record, "FilterValueList");
  EXPECT_EQ(E_UNEXPECTED, access->GetColor(r, g, b, mode));
  // The read fault goes first, so that the failures that follow come from writing. The checks in
  // between are EXPECTs, which do not return early, so both Clear calls are reached.
  VORSpecFaults::Clear();
  VORSpecFaults::FailWrites(record, "FilterValueList");
  EXPECT_EQ(E_UNEXPECTED, access->SetColor(4, 5, 6, 0));
  // The colour above would rewrite an existing entry and this would append a new one; both report
  // the failed write, and the old colour is still readable afterwards.
  EXPECT_EQ(E_UNEXPECTED, access->SetTransparency(4, 0));
  VORSpecFaults::Clear();
  EXPECT_EQ(S_OK, access->GetColor(r, g, b, mode));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), (std::vector<int>{r, g, b}));
}
