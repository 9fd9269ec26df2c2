// Batch updates of a filter's objects: replacing the whole list, switching flags off for a list, with a mask,
// and PLM occurrences turned into assembly links on the way.
#include "FilterTestSupport.h"
#include "VORHostProductStructure.h"
#include "VORIPlxFilterHint.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORIUnknownList.h"
#include "VORPLMRepReference.h"

// A host hint that names the PLM instances of a selection.
class VORTestFilterHint : public VORIPlxFilterHint {
  VOR_DECLARE_CLASS(VORTestFilterHint)
 public:
  HRESULT GetPLMInstances(VOROmxBaseVector& oInstances) override {
    oInstances = instances;
    return S_OK;
  }
  HRESULT GetRepInstance(VORBaseUnknown_var& oRepInstance) override {
    oRepInstance = repInstance;
    return S_OK;
  }
  // Stays empty unless a test appends to it. The last test leaves it empty and fills repInstance
  // instead, so that the call has only the representation instance to go by.
  VOROmxBaseVector instances;
  VORBaseUnknown_var repInstance;
};
VOR_IMPLEMENT_CLASS(VORTestFilterHint, Implementation, VORIPlxFilterHint)

namespace {
class ObjectListTest : public FilterFixture {
 protected:
  // The recorder listens from construction on, so objects put in during a test's setup are
  // recorded too; tests clear Notices() before the call they examine.
  ObjectListTest() {
    recorder = VORTestFilterListener::Create();
    access->AddListener(recorder);
  }
  // The walk flag goes back to 0 here as well as in the test that sets it, because a failing
  // ASSERT there returns before its own reset is reached.
  ~ObjectListTest() override {
    priv->SetOccurrenceWalkFlag(0);
    access->RemoveListener(recorder);
  }
  // Positions count from 0 in argument order. The items are raw pointers: handles made inside the
  // call's braces live until the end of the full expression, so they still exist when Add receives
  // them.
  static VORIUnknownList_var List(std::initializer_list<VORBaseUnknown*> iItems) {
    VORIUnknownList_var list;
    list.Attach(new VORIUnknownListImpl());
    unsigned int i = 0;
    for (VORBaseUnknown* item : iItems) list->Add(i++, item);
    return list;
  }
  // A null instance gives a hint whose instance list is empty. The handle takes over the new
  // object, so callers have nothing to release.
  VORBaseUnknown_var Hint(VORBaseUnknown* iFirstInstance) {
    auto* hint = new VORTestFilterHint();
    if (iFirstInstance) hint->instances.Append(VORBaseUnknown_var(iFirstInstance));
    VORBaseUnknown_var handle;
    handle.Attach(hint);
    return handle;
  }
  // Switching FilterFlag0 on is what brings the object into the filter. Its record then reads 1
  // for that flag, which tells it apart from an object that SetObjectList adds, whose flag reads
  // 0.
  VORBaseUnknown_var Held(const char* iName) {
    VORBaseUnknown_var object = NewObject(iName);
    EXPECT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true));
    return object;
  }
  // GetObject counts from 1, so filter position 1 lands in objects[0]. The two status outputs are
  // dropped.
  std::vector<VORBaseUnknown_var> Objects() {
    std::vector<VORBaseUnknown_var> objects;
    unsigned int count = 0;
    access->GetObjectCount(count);
    int linkStatus = 0, status = 0;
    for (unsigned int i = 1; i <= count; ++i) objects.push_back(access->GetObject(i, linkStatus, status));
    return objects;
  }
  // The flag the object's record holds; -1 without a record.
  int Flag(VORBaseUnknown* iObject, VORIPlxVisuFilterAccess::FilterType iType) {
    VORIPlxFilterableAccess_var record = RecordOf(iObject);
    // A failed read also gives -1, so an expected 0 cannot be met by the initial false.
    bool flag = false;
    if (!record || FAILED(record->GetFlag(iType, flag))) return -1;
    return flag ? 1 : 0;
  }
  // Returns the recorder's own vector by reference, so Notices().clear() empties the recorder
  // itself.
  std::vector<std::string>& Notices() { return VORTestFilterListener::From(recorder)->notices; }

  VORIPlxVisuFilterAccessListener_var recorder;
  VORHostProductStructure product;
};

TEST_F(ObjectListTest, TheFilterEndsHoldingExactlyTheGivenObjects) {
  VORBaseUnknown_var a = Held("A"), b = Held("B"), c = NewObject("C");
  Notices().clear();
  // From {A, B} to {B, C}: A goes (remove), C comes (add) and gets FilterFlag0 switched off (info
  // 0 0). B causes no notice. Neither object is an occurrence, so a null hint will do.
  ASSERT_EQ(S_OK, priv->SetObjectList(List({b, c}), nullptr));
  const std::vector<std::string> expected = {"remove", "add", "info 0 0"};
  EXPECT_EQ(expected, Notices());
  std::vector<VORBaseUnknown_var> objects = Objects();
  ASSERT_EQ(2u, objects.size());
  EXPECT_TRUE(objects[0]->IsEqual(b));
  EXPECT_TRUE(objects[1]->IsEqual(c));
  EXPECT_EQ(-1, Flag(a, VORIPlxVisuFilterAccess::FilterFlag0));
  // A kept object keeps what it had; an added one has FilterType 0 switched off.
  EXPECT_EQ(1, Flag(b, VORIPlxVisuFilterAccess::FilterFlag0));
  EXPECT_EQ(0, Flag(c, VORIPlxVisuFilterAccess::FilterFlag0));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ObjectListTest, TheCurrentListChangesNothingAndAnEmptyListEmptiesTheObjectList) {
  VORBaseUnknown_var a = Held("A"), b = Held("B");
  VORBaseUnknown_var ordered = NewObject("Ordered");
  // The ordered object lives in a list of its own, which lets the end of the test show that
  // emptying ObjectFilterList leaves SortedObjectFilterList alone.
  ASSERT_EQ(S_OK, access->AddSortedFilterable(ordered, -1));
  const int sorted = ListSize("SortedObjectFilterList");
  ASSERT_EQ(1, sorted);
  Notices().clear();
  ASSERT_EQ(S_OK, priv->SetObjectList(List({a, b}), nullptr));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(2, ListSize("ObjectFilterList"));

  // An empty list is a valid request, unlike a null one: A and B are each taken out with a notice
  // of their own.
  ASSERT_EQ(S_OK, priv->SetObjectList(List({}), nullptr));
  const std::vector<std::string> expected = {"remove", "remove"};
  EXPECT_EQ(expected, Notices());
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
  EXPECT_EQ(sorted, ListSize("SortedObjectFilterList"));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ObjectListTest, ANullListIsRefusedEverywhere) {
  VORBaseUnknown_var a = Held("A");
  Notices().clear();
  EXPECT_EQ(E_UNEXPECTED, priv->SetObjectList(nullptr, nullptr));
  priv->SetObjectListFilterInfo(nullptr, nullptr);
  priv->SetObjectListFilterInfoMasked(nullptr, nullptr, {});
  // One assertion for each of the three calls. The last two calls have their results ignored here,
  // so the log is the evidence of their refusal.
  EXPECT_EQ(3u, log.Assertions().size());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(1, ListSize("ObjectFilterList"));
}

TEST_F(ObjectListTest, AnOccurrenceBecomesTheAssemblyLinkOfItsTarget) {
  VORBaseUnknown_var occurrence = product.Occurrence(product.I1(), product.I3());
  VORBaseUnknown_var hint = Hint(product.I1());
  // The hint names I1, the first instance on the way to I3. The occurrence itself is not what gets
  // stored: the held object answers the link interface, and as a new entry it has FilterFlag0 off.
  ASSERT_EQ(S_OK, priv->SetObjectList(List({occurrence}), hint));
  std::vector<VORBaseUnknown_var> objects = Objects();
  ASSERT_EQ(1u, objects.size());
  EXPECT_TRUE(VORIPlxFilterLinkInfo_var(objects[0]));
  EXPECT_EQ(0, Flag(objects[0], VORIPlxVisuFilterAccess::FilterFlag0));
  // A second resolution of the same occurrence makes a new link of the same target: nothing changes.
  Notices().clear();
  ASSERT_EQ(S_OK, priv->SetObjectList(List({occurrence}), hint));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(1, ListSize("ObjectFilterList"));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ObjectListTest, AnOccurrenceOutsideTheContextIsSkippedSilentlyOnlyWhileWalking) {
  VORBaseUnknown_var shape = VORPLMRepReference::Create("S");
  // S receives the view but no representation instance under the product, unlike the S of the last
  // test, so nothing here ties the view to the product.
  static_cast<VORPLMRepReference*>(shape._raw())->AddObject(layout.View());
  VORBaseUnknown_var occurrence = product.Occurrence(product.I1());
  EXPECT_EQ(0, priv->GetOccurrenceWalkFlag());

  priv->SetOccurrenceWalkFlag(1);
  EXPECT_EQ(1, priv->GetOccurrenceWalkFlag());
  // The result is S_OK with the flag at 1 and at 0, and nothing is stored either way. Only the log
  // differs, so the result does not tell a caller that an occurrence was skipped.
  ASSERT_EQ(S_OK, priv->SetObjectList(List({occurrence}), nullptr));
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
  EXPECT_TRUE(log.Assertions().empty());

  priv->SetOccurrenceWalkFlag(0);
  ASSERT_EQ(S_OK, priv->SetObjectList(List({occurrence}), nullptr));
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
  // The log was empty at the check above and is not cleared in between, so the assertion found
  // here comes from the second call. Swapping the two halves would break the test.
  EXPECT_FALSE(log.Assertions().empty());
}

TEST_F(ObjectListTest, FilterInfoOfAListSwitchesFilterTypeZeroOffForFilterablesAndOccurrences) {
  VORBaseUnknown_var a = Held("A"), b = NewObject("B");
  // An object list serves as an item that is neither filterable nor an occurrence. It is passed
  // over without an assertion or a notice.
  VORBaseUnknown_var neither = List({});
  VORBaseUnknown_var occurrence = product.Occurrence(product.I2());
  Notices().clear();
  // A is already held and gives just info. B gives add and info, then the link gives add and info.
  // The link ends up third although its occurrence stands before B in the list.
  priv->SetObjectListFilterInfo(List({a, neither, occurrence, b}), Hint(product.I2()));
  EXPECT_EQ(0, Flag(a, VORIPlxVisuFilterAccess::FilterFlag0));
  EXPECT_EQ(0, Flag(b, VORIPlxVisuFilterAccess::FilterFlag0));
  std::vector<VORBaseUnknown_var> objects = Objects();
  ASSERT_EQ(3u, objects.size());
  EXPECT_TRUE(VORIPlxFilterLinkInfo_var(objects[2]));
  // Filterables first in list order, then the links.
  const std::vector<std::string> expected = {"info 0 0", "add", "info 0 0", "add", "info 0 0"};
  EXPECT_EQ(expected, Notices());
  EXPECT_TRUE(objects[1]->IsEqual(b));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ObjectListTest, AMaskSwitchesFilterTypeThreeOffWhereItIsFalse) {
  VORBaseUnknown_var a = NewObject("A"), b = NewObject("B");
  VORBaseUnknown_var occurrence = product.Occurrence(product.I2());
  // Mask entries pair with list positions: A has 1, the occurrence 0, B 0. The 1 means leave
  // alone, so A does not even get a record and Flag answers -1; B and the link are added and
  // switched off.
  priv->SetObjectListFilterInfoMasked(List({a, occurrence, b}), Hint(product.I2()), {1, 0, 0});
  EXPECT_EQ(-1, Flag(a, VORIPlxVisuFilterAccess::FilterFlag3));
  EXPECT_EQ(0, Flag(b, VORIPlxVisuFilterAccess::FilterFlag3));
  std::vector<VORBaseUnknown_var> objects = Objects();
  ASSERT_EQ(2u, objects.size());
  EXPECT_TRUE(VORIPlxFilterLinkInfo_var(objects[1]));
  EXPECT_EQ(0, Flag(objects[1], VORIPlxVisuFilterAccess::FilterFlag3));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ObjectListTest, AMaskOfTheWrongSizeLeavesTheFilterUnchanged) {
  VORBaseUnknown_var a = NewObject("A"), b = NewObject("B");
  // One entry for two objects. The whole call is refused, so even A, which has an entry, gets no
  // record.
  priv->SetObjectListFilterInfoMasked(List({a, b}), nullptr, {0});
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

TEST_F(ObjectListTest, ALinkTakesTheMaskEntryOfItsOwnOccurrence) {
  // Under the hint's reference B, the occurrence of I1 gives no link; the link of I2 must still read the entry
  // at the position of I2, not the first occurrence's.
  VORBaseUnknown_var lost = product.Occurrence(product.I1()), kept = product.Occurrence(product.I2());
  // Entry 0 belongs to the lost occurrence and entry 1 to the kept one. Were the link of I2 to
  // read entry 0, it would be added and the list would hold one object instead of none.
  priv->SetObjectListFilterInfoMasked(List({lost, kept}), Hint(product.I2()), {0, 1});
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
  EXPECT_FALSE(log.Assertions().empty());

  // With the entries swapped, the kept occurrence reads 0: its link is added with FilterFlag3 off.
  priv->SetObjectListFilterInfoMasked(List({lost, kept}), Hint(product.I2()), {1, 0});
  std::vector<VORBaseUnknown_var> objects = Objects();
  ASSERT_EQ(1u, objects.size());
  EXPECT_EQ(0, Flag(objects[0], VORIPlxVisuFilterAccess::FilterFlag3));
}
}  // namespace

namespace {
TEST_F(ObjectListTest, AHintWithoutInstancesNamesARepresentationThatIsNoProductRoot) {
  // The representation reference of the hint's representation instance is no product reference: no link.
  VORBaseUnknown_var shape = VORPLMRepReference::Create("S"), repInstance;
  ASSERT_EQ(S_OK, static_cast<VORPLMRepReference*>(shape._raw())->AddRepInstance(product.Root(), "RS", repInstance));
  // Built by hand because Hint() fills just the instance list, while this test needs repInstance
  // set and the list empty.
  auto* hint = new VORTestFilterHint();
  hint->repInstance = repInstance;
  VORBaseUnknown_var handle;
  handle.Attach(hint);
  // The unresolved occurrence does not fail the call: S_OK comes back, the list stays empty and
  // the log holds the reason.
  ASSERT_EQ(S_OK, priv->SetObjectList(List({product.Occurrence(product.I1())}), handle));
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
  EXPECT_TRUE(log.Saw("NULL handler"));
}
}  // namespace
