// Corrupt stored records: every reader stays inside the lists and the writers leave a readable record.
#include <climits>
#include <cmath>
#include <limits>

#include "FilterTestSupport.h"
#include "VORMelProtectedServices.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORSpecFaults.h"

namespace {
// The tests write the stored attributes directly, past the record's own setters, to reach contents
// the setters would not leave behind.
class CorruptRecordTest : public FilterFixture {
 protected:
  // Makes a record in the fixture's filter for a new object. Pass oObject when the test needs the
  // object afterwards, for instance to delete it.
  VORBaseUnknown_var NewRecord(VORBaseUnknown_var* oObject = nullptr) {
    VORBaseUnknown_var object = NewObject("Solid");
    if (oObject) *oObject = object;
    return VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(filter, object);
  }
  void StoreValues(VORBaseUnknown* iRecord, const std::vector<int>& iValues) {
    // Empties the list first, so that it ends up exactly as long as iValues. The stored positions
    // start at 1, so iValues[0] goes to position 1.
    VORMelAttrAccessToolbox::RemoveAll(iRecord, "FilterValueList");
    for (std::size_t i = 0; i < iValues.size(); ++i)
      VORMelAttrAccessToolbox::SetInteger(iRecord, "FilterValueList", iValues[i], static_cast<int>(i) + 1);
  }
};

// Makes a list of iSize equal or patterned values; size 0 gives an empty list. Kind 2 with size 4
// gives 0, 1, 2, 3, and kind 3 alternates the two extremes starting with INT_MAX.
std::vector<int> Pattern(int iSize, int iKind) {
  std::vector<int> values;
  for (int i = 0; i < iSize; ++i) {
    switch (iKind) {
      case 0: values.push_back(1); break;                      // every entry reads as a colour type
      case 1: values.push_back(2); break;                      // every entry reads as a transparency type
      case 2: values.push_back(i); break;
      case 3: values.push_back(i % 2 ? INT_MIN : INT_MAX); break;
      default: values.push_back(-1); break;
    }
  }
  return values;
}
}  // namespace

TEST_F(CorruptRecordTest, ValueListsOfAnySizeAndContentAreReadSafely) {
  // Runs 13 sizes against 5 kinds, which makes 65 records. The trace names the pair, as the
  // failing line alone would not tell which one it was.
  for (int size = 0; size <= 12; ++size)
    for (int kind = 0; kind <= 4; ++kind) {
      SCOPED_TRACE(testing::Message() << "size " << size << " kind " << kind);
      VORBaseUnknown_var record = NewRecord();
      StoreValues(record, Pattern(size, kind));
      VORIPlxFilterableAccess_var access(record);
      for (int type = 0; type <= 4; ++type) {
        bool flag = false;
        EXPECT_EQ(S_OK, access->GetFlag(static_cast<VORIPlxVisuFilterAccess::FilterType>(type), flag));
        // Flag type n is read from position n + 1, and a flag beyond the end counts as set. With
        // size 3, types 3 and 4 must be true, while for types 0 to 2 only the return code is
        // checked.
        if (type + 1 > size) {
          EXPECT_TRUE(flag);
        }
      }
      int r = 0, g = 0, b = 0, t = 0;
      unsigned char mode = 0;
      HRESULT colour = access->GetColor(r, g, b, mode);
      // Only the empty list gives S_FALSE. A list of one value already counts as readable,
      // whatever the value is.
      EXPECT_EQ(size == 0 ? S_FALSE : S_OK, colour);
      EXPECT_EQ(size == 0 ? S_FALSE : S_OK, access->GetTransparency(t, mode));
      // Writers leave a record whose entries the readers find again.
      ASSERT_EQ(S_OK, access->SetColor(11, 22, 33, 3));
      ASSERT_EQ(S_OK, access->SetTransparency(44, 5));
      EXPECT_EQ(S_OK, access->GetColor(r, g, b, mode));
      EXPECT_EQ((std::vector<int>{11, 22, 33, 3}), (std::vector<int>{r, g, b, mode}));
      EXPECT_EQ(S_OK, access->GetTransparency(t, mode));
      EXPECT_EQ((std::vector<int>{44, 5}), (std::vector<int>{t, mode}));
      int stored = VORMelAttrAccessToolbox::GetListSize(record, "FilterValueList");
      EXPECT_GE(stored, 10);
      // The length must be 4 plus a multiple of 3, so 10, 13 and 16 pass and 12 does not, because
      // 12 - 4 leaves a remainder of 2.
      EXPECT_EQ(0, (stored - 4) % 3);
      VORMelProtectedServices::DeleteSpec(record);
    }
}

TEST_F(CorruptRecordTest, AMatrixShorterThanSixteenIsRefusedWithoutReadingPastIt) {
  double elements[16];
  for (int i = 0; i < 16; ++i) elements[i] = i + 1;
  // Three lengths are too short, one is exact and one is too long. The surplus of the long list
  // does not make it invalid.
  for (int size : {1, 5, 15, 16, 20}) {
    VORBaseUnknown_var record = NewRecord();
    for (int i = 1; i <= size; ++i) VORMelAttrAccessToolbox::SetDouble(record, "ObjectMatrix", 9.0, i);
    VOR4x4Matrix matrix(elements);
    HRESULT rc = VORIPlxFilterableAccess_var(record)->GetObjectMatrix(matrix);
    if (size < 16) {
      EXPECT_EQ(E_UNEXPECTED, rc) << size;
      // On refusal the caller's matrix must keep the values 1 to 16 it came with. A partial copy
      // would show as 9.0 in some elements.
      EXPECT_TRUE(matrix == VOR4x4Matrix(elements)) << size;
    } else {
      EXPECT_EQ(S_OK, rc) << size;
      // The indices start at 0, so this is the last of the sixteen elements.
      EXPECT_EQ(9.0, matrix.GetElement(3, 3));
    }
    // Writing must repair a list of whatever length was stored before, including the one of 20
    // values.
    ASSERT_EQ(S_OK, VORIPlxFilterableAccess_var(record)->SetObjectMatrix(VOR4x4Matrix(elements)));
    EXPECT_EQ(S_OK, VORIPlxFilterableAccess_var(record)->GetObjectMatrix(matrix));
    EXPECT_TRUE(matrix == VOR4x4Matrix(elements));
  }
}

TEST_F(CorruptRecordTest, AMatrixWithAnElementThatIsNoNumberIsRefusedAndFractionsAreKept) {
  double elements[16];
  for (int i = 0; i < 16; ++i) elements[i] = i + 1;
  const double inf = std::numeric_limits<double>::infinity();
  // Three of the values are not finite and must be refused; 0.25 must come back without being cut
  // to a whole number.
  for (double stored : {std::nan(""), inf, -inf, 0.25}) {
    SCOPED_TRACE(stored);
    // The record made by the filter, so that the filter finds it again.
    VORBaseUnknown_var object = NewObject("Solid");
    ASSERT_EQ(S_OK, access->SetFilterMatrix(object, VOR4x4Matrix()));
    // List positions start at 1, so the size is also the position of the last record, the one just
    // made for this round's object.
    const int records = VORMelAttrAccessToolbox::GetListSize(filter, "ObjectFilterList");
    VORBaseUnknown_var record;
    VORMelAttrAccessToolbox::GetSpecObject(filter, "ObjectFilterList", record, records);
    ASSERT_TRUE(record);
    VORMelAttrAccessToolbox::RemoveAll(record, "ObjectMatrix");
    // Position 7 is read back as element (1, 2), since 1 * 4 + 2 + 1 = 7. The other fifteen values
    // are valid, so one bad element decides the result.
    for (int i = 1; i <= 16; ++i) VORMelAttrAccessToolbox::SetDouble(record, "ObjectMatrix", i == 7 ? stored : 1.0, i);
    VOR4x4Matrix matrix(elements), fromFilter(elements);
    const HRESULT expected = std::isfinite(stored) ? S_OK : E_UNEXPECTED;
    EXPECT_EQ(expected, VORIPlxFilterableAccess_var(record)->GetObjectMatrix(matrix));
    // The filter finds the record by its object and must pass on the same refusal, again leaving
    // the caller's matrix alone.
    EXPECT_EQ(expected, access->GetFilterMatrix(object, fromFilter));
    if (expected == S_OK) {
      EXPECT_EQ(0.25, matrix.GetElement(1, 2));
      EXPECT_TRUE(fromFilter == matrix);
    } else {
      EXPECT_TRUE(matrix == VOR4x4Matrix(elements));
      EXPECT_TRUE(fromFilter == VOR4x4Matrix(elements));
    }
  }
}

TEST_F(CorruptRecordTest, AFilterModeThatCannotBeReadIsTheInvalidObjectMode) {
  VORSpecFaults::FailReads(filter, "FilterMode");
  EXPECT_EQ(VORPlxInvalidObjectMode, access->GetMode());
  // The injected fault must be lifted before the second half, which is about a mode that can be
  // read but has an odd value.
  VORSpecFaults::Clear();
  VORPlxFilterIterator* iterator = nullptr;
  VORMelAttrAccessToolbox::SetInteger(filter, "FilterMode", 9);
  // With the stored mode 9 both iterators are declined and the pointer stays null, so there is
  // nothing to delete.
  EXPECT_EQ(S_FALSE, access2->GetDisplayingIterator(iterator, 0, nullptr));
  EXPECT_EQ(S_FALSE, access2->GetConcealingIterator(iterator, 0, nullptr));
  EXPECT_EQ(nullptr, iterator);
}

TEST_F(CorruptRecordTest, ALinkToADeletedObjectYieldsNothingAndTellsWhy) {
  VORBaseUnknown_var object;
  VORBaseUnknown_var record = NewRecord(&object);
  // The feature is deleted while the test still holds a handler to it, so the record is left with
  // a link to a deleted object.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(object));
  VORBaseUnknown_var held;
  int status = 0, kind = 0;
  EXPECT_EQ(S_FALSE, VORIPlxFilterableAccess_var(record)->GetFilteredObject(held, status, kind));
  int linkStatus = 0, filterable = 0;
  EXPECT_FALSE(access->GetObject(1, linkStatus, filterable));
  VORPlxFilterIterator* iterator = nullptr;
  access2->GetInvalidObjectIterator(iterator, nullptr);
  std::vector<VORBaseUnknown_var> invalid = Walk(iterator);
  delete iterator;
  ASSERT_EQ(1u, invalid.size());
  // The iterator over invalid objects hands out the record itself, as the object it pointed to can
  // no longer be given.
  EXPECT_TRUE(invalid[0]->IsEqual(record));
}

TEST_F(CorruptRecordTest, AFilterWhoseListsHoldForeignOrDeletedFeaturesStillWorks) {
  VORBaseUnknown_var kept = NewObject("Kept");
  access->SetFilterInfo(kept, VORIPlxVisuFilterAccess::FilterFlag0, true);
  // Position 1 holds the record of Kept. The part is put behind it, where a record would be
  // expected.
  VORMelAttrAccessToolbox::SetSpecObject(filter, "ObjectFilterList", layout.Part(), 2);
  VORMelAttrAccessToolbox::SetSpecObject(filter, "SortedObjectFilterList", layout.View(), 1);
  VORBaseUnknown_var gone = NewRecord();
  VORMelProtectedServices::DeleteSpec(gone);
  // Both calls are needed in this order, so that the filter is set up anew from the lists as they
  // now stand and meets the foreign features while doing so.
  priv->RemoveHT();
  priv->InitHT();
  VORPlxFilterIterator* iterator = nullptr;
  access2->GetDisplayingIterator(iterator, 0, nullptr);
  std::vector<VORBaseUnknown_var> shown = Walk(iterator);
  delete iterator;
  ASSERT_EQ(1u, shown.size());
  EXPECT_TRUE(shown[0]->IsEqual(kept));
  VORListValVORBaseUnknown_var sorted;
  // An unusable entry is left out and the call still succeeds, so the result is an empty list and
  // not an error.
  EXPECT_EQ(S_OK, access->GetSortedFilterableList(sorted));
  EXPECT_EQ(0, sorted.Size());
}

TEST_F(CorruptRecordTest, ASortedRecordOfAnotherFilterWhoseObjectIsDeletedHandsOutNothing) {
  VORBaseUnknown_var other = layout.CreateFilter(VORPlxDisplayingMode);
  VORBaseUnknown_var object = NewObject("Gone");
  // The record is owned by the other filter, which is why it survives when the object is deleted
  // below.
  VORBaseUnknown_var record = VORPlxFilterFactoryPrivateToolbox::CreateSortedObjectFilterPlx(other, object, 1);
  ASSERT_TRUE(record);
  // Stored in this filter's sorted list too, which no adder does; the record has read its object once.
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(filter, "SortedObjectFilterList", record, 1));
  VORListValVORBaseUnknown_var sorted;
  ASSERT_EQ(S_OK, access->GetSortedFilterableList(sorted));
  ASSERT_EQ(1, sorted.Size());
  VORMelProtectedServices::DeleteSpec(object);
  ASSERT_FALSE(record->IsNull()) << "the record of the other filter stays";
  // Drops what was logged so far, so that the message checked below must come from the second
  // reading.
  log.Clear();
  // Starts from a new list, since the old one still holds the entry from the first reading.
  sorted = VORListValVORBaseUnknown_var();
  EXPECT_EQ(S_OK, access->GetSortedFilterableList(sorted));
  // Goes through the entries before the size is checked, so that a failure tells which position
  // held a null handler.
  for (int i = 1; i <= sorted.Size(); ++i) EXPECT_FALSE(sorted[i]->IsNull()) << i;
  EXPECT_EQ(0, sorted.Size());
  EXPECT_TRUE(log.Saw("NULL handler"));
  // Nor do the iterators, whatever they are asked to return.
  for (unsigned char all : {0, 1}) {
    VORPlxFilterIterator* iterator = nullptr;
    access2->GetDisplayingIterator(iterator, all, nullptr);
    for (const VORBaseUnknown_var& shown : Walk(iterator)) EXPECT_FALSE(shown->IsNull()) << int(all);
    delete iterator;
  }
}
