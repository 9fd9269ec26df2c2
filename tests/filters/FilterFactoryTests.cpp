// A filter owner's list of filters: creation, positions, reordering and the observers' notices.
#include "FilterTestSupport.h"
#include "VORHostVisuFilterFactoryAdapter.h"
#include "VORIContainer.h"
#include "VORIFiltersObserver.h"
#include "VORSpecFaults.h"
#include "VORIPlxVisuFilterFactory.h"

// Records each notice of a filter owner as "added N", "deleted N v" or "reordered N N ...", N the filter's
// position in the order the test made them (1, 2, ...).
class VORTestFiltersObserver : public VORIFiltersObserver {
  VOR_DECLARE_CLASS(VORTestFiltersObserver)
 public:
  HRESULT OnFilterAdded(VORBaseUnknown*, const VORBaseUnknown_var& iFilter) override {
    notices.push_back("added " + Name(iFilter));
    // A failure on purpose: Create still expects S_OK while this observer listens, so an
    // observer's error must not reach the caller of CreateFilter, nor stop later notices.
    return E_FAIL;
  }
  HRESULT OnFilterDeleted(VORBaseUnknown*, const VORBaseUnknown_var& iFilter, int iValue) override {
    notices.push_back("deleted " + Name(iFilter) + " " + std::to_string(iValue));
    return S_OK;
  }
  HRESULT OnFiltersReordered(VORBaseUnknown*, const VORListValVORBaseUnknown_var& iFilters) override {
    std::string text = "reordered";
    // The list counts from 1, so the loop runs up to and including Size().
    for (int i = 1; i <= iFilters.Size(); ++i) text += " " + Name(iFilters[i]);
    notices.push_back(text);
    return S_OK;
  }
  // Numbers a filter by when it was first named: a known one gets its old number, a new one the
  // next. The numbers match the order of creation only because the observer hears of each
  // creation; three filters a, b, c become 1, 2, 3, and a later order c, b, a reads "3 2 1".
  std::string Name(const VORBaseUnknown_var& iFilter) {
    // Implementations are compared, not interface pointers, so a filter reached through another
    // interface keeps its number.
    const VORBaseUnknown* impl = iFilter ? iFilter->GetImpl() : nullptr;
    for (std::size_t i = 0; i < known.size(); ++i)
      if (known[i] == impl) return std::to_string(i + 1);
    known.push_back(impl);
    return std::to_string(known.size());
  }
  std::vector<std::string> notices;
  // Kept apart from notices, so that a test can clear the notices and the numbers still hold. The
  // pointers are compared and not followed, which lets them outlast a deleted filter.
  std::vector<const VORBaseUnknown*> known;
};
VOR_IMPLEMENT_CLASS(VORTestFiltersObserver, Implementation, VORIFiltersObserver)

namespace {
// Gives each test an owner with an empty filter list and a recorder already listening to it.
// Filters are made through factory, while adapter reaches the calls by position, the reordering
// and the deletion.
class FilterFactoryTest : public testing::Test {
 protected:
  FilterFactoryTest() {
    owner = VORHostVisuFilterFactoryAdapter::CreateOwner(layout.Container(), "Owner");
    factory = owner;
    adapter = VORHostVisuFilterFactoryAdapter::From(owner);
    recorder = new VORTestFiltersObserver();
    // The handle holds the observer for its lifetime; recorder is a bare pointer to the same
    // object, kept to read its notices.
    observer.Attach(recorder);
    factory->AddFiltersListener(observer);
  }
  // Runs before the members are destroyed, so factory and observer are both still valid for the
  // call.
  ~FilterFactoryTest() override { factory->RemoveFiltersListener(observer); }

  // Makes a filter at the end of the owner's list and returns a handle to it. The list keeps the
  // filter even if the caller drops the handle.
  VORBaseUnknown_var Create(VORPlxFilterMode iMode = VORPlxDisplayingMode) {
    VORIPlxVisuFilterAccess* created = nullptr;
    EXPECT_EQ(S_OK, factory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), reinterpret_cast<void**>(&created),
                                          iMode));
    VORBaseUnknown_var filter;
    filter.Attach(created);
    return filter;
  }
  // Reads the filter at a position counted from 1. A refused position gives an empty handle, and
  // out, non-null at the start, must have been set to null by the call.
  VORBaseUnknown_var At(unsigned int iIndex) {
    void* out = &out;
    HRESULT rc = adapter->GetFilter(iIndex, IID_VORBaseUnknown, &out);
    VORBaseUnknown_var filter;
    if (SUCCEEDED(rc)) filter.Attach(static_cast<VORBaseUnknown*>(out));
    else EXPECT_EQ(nullptr, out);
    return filter;
  }
  // Lists the implementations from position 1 to the count, for comparison with an expected order.
  // It uses each result of At at once, so every position up to the count has to be readable.
  std::vector<const VORBaseUnknown*> Order() {
    std::vector<const VORBaseUnknown*> order;
    unsigned int count = 0;
    factory->GetFilterCount(count);
    for (unsigned int i = 1; i <= count; ++i) order.push_back(At(i)->GetImpl());
    return order;
  }

  VORLogCapture log;
  VORHostFilterLayout layout;
  VORBaseUnknown_var owner;
  VORIPlxVisuFilterFactory_var factory;
  VORHostVisuFilterFactoryAdapter* adapter = nullptr;
  VORTestFiltersObserver* recorder = nullptr;
  VORBaseUnknown_var observer;
};

TEST_F(FilterFactoryTest, CreateFilterAppendsAndTellsTheObservers) {
  ASSERT_NE(nullptr, adapter);
  VORBaseUnknown_var first = Create();
  VORBaseUnknown_var second = Create(VORPlxConcealingMode);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(VORPlxConcealingMode, VORIPlxVisuFilterAccess_var(second)->GetMode());
  unsigned int count = 0;
  EXPECT_EQ(S_OK, factory->GetFilterCount(count));
  EXPECT_EQ(2u, count);
  // Equal to the order of creation, which shows that a new filter goes to the end of the list.
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{first->GetImpl(), second->GetImpl()}), Order());
  EXPECT_EQ((std::vector<std::string>{"added 1", "added 2"}), recorder->notices);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterFactoryTest, AFilterWithoutTheAskedInterfaceIsDeletedAgain) {
  void* out = &out;
  // A filter doesn't answer the observer interface, so the filter made for this call has to go
  // again, with no count and no notice left of it.
  EXPECT_EQ(E_UNEXPECTED, factory->CreateFilter(VORIFiltersObserver::ClassId(), &out, VORPlxDisplayingMode));
  EXPECT_EQ(nullptr, out);
  // Starts at 7 so that the 0 below must come from the call.
  unsigned int count = 7;
  factory->GetFilterCount(count);
  EXPECT_EQ(0u, count);
  EXPECT_TRUE(recorder->notices.empty());
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));

  out = &out;
  EXPECT_EQ(E_FAIL, factory->CreateFilterFromCapture(VORIPlxVisuFilterAccess::ClassId(), &out, layout.Part()));
  factory->GetFilterCount(count);
  EXPECT_EQ(0u, count);
  EXPECT_EQ(E_UNEXPECTED, factory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), nullptr, VORPlxDisplayingMode));
}

TEST_F(FilterFactoryTest, PositionsOutsideTheListAreRefused) {
  // The returned handle is dropped at once; At(1) then shows that the owner still has the filter.
  Create();
  EXPECT_TRUE(At(1));
  // With one filter in the list, 0 lies before the first position and 2 just past the last.
  for (unsigned int index : {0u, 2u}) {
    // Emptied for each index, so that the message must come from this very call.
    log.Clear();
    EXPECT_FALSE(At(index)) << index;
    EXPECT_TRUE(log.Saw("iIndex not valid"));
  }
  void* out = &out;
  // A valid position with an interface the filter doesn't answer gives E_FAIL, whereas a null out
  // pointer below gives E_UNEXPECTED.
  EXPECT_EQ(E_FAIL, adapter->GetFilter(1, VORIFiltersObserver::ClassId(), &out));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(E_UNEXPECTED, adapter->GetFilter(1, IID_VORBaseUnknown, nullptr));
}

TEST_F(FilterFactoryTest, ReorderRewritesOnlyWhatMoved) {
  VORBaseUnknown_var a = Create();
  VORBaseUnknown_var b = Create();
  VORBaseUnknown_var c = Create();
  recorder->notices.clear();
  auto listOf = [](std::initializer_list<VORBaseUnknown*> iItems) {
    VORListValVORBaseUnknown_var list;
    for (VORBaseUnknown* item : iItems) list.Append(item);
    return list;
  };

  // The order the list already has: S_FALSE tells the caller that nothing moved, and the observers
  // hear nothing.
  EXPECT_EQ(S_FALSE, adapter->ReorderFilters(listOf({a, b, c})));
  EXPECT_TRUE(recorder->notices.empty());

  // Two filters for a list of three: the new order has to name as many as the list holds.
  EXPECT_EQ(E_UNEXPECTED, adapter->ReorderFilters(listOf({a, b})));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));

  // A stranger or a repeated filter changes nothing: a repeat would lose a filter from the list.
  VORBaseUnknown_var stranger = layout.CreateFilter(VORPlxDisplayingMode);
  EXPECT_EQ(E_FAIL, adapter->ReorderFilters(listOf({a, stranger, c})));
  // Three entries for three filters, so the length alone can't reveal that a stands twice and b is
  // absent.
  EXPECT_EQ(E_FAIL, adapter->ReorderFilters(listOf({a, a, c})));
  EXPECT_EQ(E_FAIL, adapter->ReorderFilters(listOf({a, layout.Part(), c})));
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{a->GetImpl(), b->GetImpl(), c->GetImpl()}), Order());

  EXPECT_EQ(S_OK, adapter->ReorderFilters(listOf({c, b, a})));
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{c->GetImpl(), b->GetImpl(), a->GetImpl()}), Order());
  // One notice carries the whole new order, b included, though b kept position 2. The refused
  // calls before it left no notice, or the vector would be longer.
  EXPECT_EQ((std::vector<std::string>{"reordered 3 2 1"}), recorder->notices);
}

TEST_F(FilterFactoryTest, DeletedNoticeCarriesTheHostsValue) {
  Create();
  VORBaseUnknown_var second = Create();
  recorder->notices.clear();
  // Position 2 is the second filter; 42 is an arbitrary value that must reach the observers
  // unchanged.
  EXPECT_EQ(S_OK, adapter->DeleteFilter(2, 42));
  // The test still holds its handle, but the object behind it reports itself as null once the
  // filter is deleted.
  EXPECT_TRUE(second->IsNull());
  EXPECT_EQ((std::vector<std::string>{"deleted 2 42"}), recorder->notices);
  unsigned int count = 0;
  factory->GetFilterCount(count);
  EXPECT_EQ(1u, count);

  // Without a filter there is nothing to tell: the call logs, and the recorder stays at its one
  // notice.
  factory->FireFilterDeleted(VORBaseUnknown_var(), 1);
  EXPECT_TRUE(log.Saw("NULL handler"));
  EXPECT_EQ(1u, recorder->notices.size());
}

TEST_F(FilterFactoryTest, AnOwnerWithoutTheListKeepsNoStrayFilter) {
  // The last argument leaves the filter list out of this owner, although it still answers the
  // factory interface.
  VORBaseUnknown_var bare = VORHostVisuFilterFactoryAdapter::CreateOwner(layout.Container(), "Bare", false);
  VORIPlxVisuFilterFactory_var bareFactory(bare);
  ASSERT_TRUE(bareFactory);
  // A second recorder is needed, as the one of the fixture listens to another owner.
  VORBaseUnknown_var observed;
  auto* bareRecorder = new VORTestFiltersObserver();
  observed.Attach(bareRecorder);
  bareFactory->AddFiltersListener(observed);

  void* out = &out;
  // The new filter cannot enter the owner's list: it goes again and the caller holds nothing.
  EXPECT_EQ(E_UNEXPECTED, bareFactory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), &out, VORPlxDisplayingMode));
  EXPECT_EQ(nullptr, out);
  EXPECT_TRUE(bareRecorder->notices.empty());
  unsigned int count = 9;
  // An absent list is a failure, not an empty list, yet count is still reset from 9 to 0.
  EXPECT_EQ(E_FAIL, bareFactory->GetFilterCount(count));
  EXPECT_EQ(0u, count);
  EXPECT_TRUE(log.Saw("GetAttrKey FilterList FAILED"));
  EXPECT_EQ(S_FALSE, VORHostVisuFilterFactoryAdapter::From(bare)->ReorderFilters(VORListValVORBaseUnknown_var()));
  bareFactory->RemoveFiltersListener(observed);
}

TEST_F(FilterFactoryTest, AFilterThatCannotBeAppendedGoesAgainUntold) {
  VORIContainer_var container(layout.Container());
  // Taken before the failing call, to show afterwards that the new filter left no feature behind
  // in the container.
  const int before = container->FeatureCount();
  VORSpecFaults::FailWrites(owner, "FilterList");
  void* out = &out;
  EXPECT_EQ(E_UNEXPECTED, factory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), &out, VORPlxDisplayingMode));
  // The fault is set through a static call and doesn't end with the fixture, so it is lifted
  // before the checks.
  VORSpecFaults::Clear();
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(before, container->FeatureCount());
  EXPECT_TRUE(recorder->notices.empty());
  unsigned int count = 9;
  // S_OK with 0 here, unlike the owner without a list: the list exists and is merely empty.
  EXPECT_EQ(S_OK, factory->GetFilterCount(count));
  EXPECT_EQ(0u, count);
}

TEST_F(FilterFactoryTest, ObserversOfTheWrongKindAreSkipped) {
  EXPECT_EQ(E_UNEXPECTED, factory->AddFiltersListener(nullptr));
  EXPECT_EQ(E_UNEXPECTED, factory->RemoveFiltersListener(nullptr));
  // A part doesn't answer the observer interface. The mismatch shows when a notice is sent, and
  // the recorder, registered before it, must still get "added 1".
  factory->AddFiltersListener(layout.Part());
  // Drops whatever the registration logged, so that "NULL handler" must come from Create.
  log.Clear();
  Create();
  EXPECT_TRUE(log.Saw("NULL handler"));
  EXPECT_EQ((std::vector<std::string>{"added 1"}), recorder->notices);
  factory->RemoveFiltersListener(layout.Part());
}
}  // namespace
