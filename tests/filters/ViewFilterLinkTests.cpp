// The link of a view to its filter: what is stored, what is refused and the order of the notices.
#include "ViewFilterTestSupport.h"
#include "VORMelProtectedServices.h"
#include "VORSpecFaults.h"

VOR_IMPLEMENT_CLASS(VORTestViewFilterListener, Implementation, VORIPlxViewVisuFilterListener)

// Answers the filter interface without being a filter feature.
class VORTestFakeFilterAccess : public VORIPlxVisuFilterAccess {
  VOR_DECLARE_CLASS(VORTestFakeFilterAccess)
 public:
  // Answers as a displaying filter, so a refusal of this object cannot be put down to its mode.
  // Most other methods simply fail.
  VORPlxFilterMode GetMode() override { return VORPlxDisplayingMode; }
  HRESULT GetFilterInfo(VORBaseUnknown*, FilterType, bool&) override { return E_FAIL; }
  HRESULT SetFilterInfo(VORBaseUnknown*, FilterType, bool) override { return E_FAIL; }
  HRESULT RemoveObjectList(VORIUnknownList*) override { return E_FAIL; }
  HRESULT GetObjectCount(unsigned int&) override { return E_FAIL; }
  VORBaseUnknown_var GetObject(unsigned int, int&, int&) override { return nullptr; }
  HRESULT GetObject(unsigned int, const IID&, void**) override { return E_FAIL; }
  HRESULT AddListener(VORBaseUnknown*) override { return E_FAIL; }
  HRESULT RemoveListener(VORBaseUnknown*) override { return E_FAIL; }
  HRESULT GetFilterSpec(const IID&, void**) override { return E_FAIL; }
  HRESULT IsCaptureFree() override { return E_FAIL; }
  void LockDispatchEvents() override {}
  void UnlockDispatchEvents() override {}
  void DispatchRefresh() override {}
  HRESULT AddSortedFilterable(const VORBaseUnknown_var&, int) override { return E_FAIL; }
  HRESULT GetSortedFilterableList(VORListValVORBaseUnknown_var&) override { return E_FAIL; }
  HRESULT GetSortedFilterableIndex(const VORBaseUnknown_var&, int&) override { return E_FAIL; }
  HRESULT ReorderSortedFilterable(int, int) override { return E_FAIL; }
  HRESULT SetFilterColor(VORBaseUnknown*, int, int, int, unsigned char) override { return E_FAIL; }
  HRESULT SetFilterTransparency(VORBaseUnknown*, int, unsigned char) override { return E_FAIL; }
  HRESULT GetFilterColor(VORBaseUnknown*, int&, int&, int&, unsigned char&) override { return E_FAIL; }
  HRESULT GetFilterTransparency(VORBaseUnknown*, int&, unsigned char&) override { return E_FAIL; }
  HRESULT SetFilterMatrix(VORBaseUnknown*, VOR4x4Matrix) override { return E_FAIL; }
  HRESULT GetFilterMatrix(VORBaseUnknown*, VOR4x4Matrix&) override { return E_FAIL; }
};
VOR_IMPLEMENT_CLASS(VORTestFakeFilterAccess, Implementation, VORIPlxVisuFilterAccess)

namespace {

// Gives each test a view without a filter, two displaying or concealing candidates to link (A is
// the fixture's filter, B the one made here) and a recorder that hears the view's notices.
class ViewFilterLinkTest : public FilterFixture {
 protected:
  ViewFilterLinkTest() {
    other = layout.CreateFilter(VORPlxDisplayingMode);
    view = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "FilterView");
    link = view;
    recorder = new VORTestViewFilterListener();
    // The recorder names a filter by comparing implementations, so both must be known before the
    // first notice arrives.
    recorder->a = filter->GetImpl();
    recorder->b = other->GetImpl();
    // The handle takes over the recorder; the raw pointer beside it is for reading the notices and
    // is valid as long as the handle is.
    listener.Attach(recorder);
    link->AddListener(listener);
  }
  // Reads the attribute directly instead of asking GetFilter, so the tests see what was really
  // written. Empty when no filter is stored.
  VORBaseUnknown_var Stored() {
    VORBaseUnknown_var stored;
    VORMelAttrAccessToolbox::GetSpecObject(view, "VisuFilter", stored);
    return stored;
  }
  VORBaseUnknown_var other;
  VORBaseUnknown_var view;
  VORIPlxViewVisuFilter_var link;
  VORTestViewFilterListener* recorder = nullptr;
  VORBaseUnknown_var listener;
};

struct SetFilterCase {
  const char* name;
  int before;  // 0 none, 1 A, 2 B
  int after;
  std::vector<std::string> notices;
};

class SetFilterOrderTest : public ViewFilterLinkTest, public testing::WithParamInterface<SetFilterCase> {
 protected:
  // 0 gives null, which SetFilter takes as a request to drop the filter.
  VORBaseUnknown* Pick(int iWhich) { return iWhich == 1 ? filter._raw() : iWhich == 2 ? other._raw() : nullptr; }
};

TEST_P(SetFilterOrderTest, SendsItsNoticesAroundTheWrite) {
  const SetFilterCase& c = GetParam();
  // The starting filter is set with the recorder already listening, so its notices are cleared
  // before the change under test.
  if (c.before) {
    ASSERT_EQ(S_OK, link->SetFilter(Pick(c.before)));
  }
  recorder->notices.clear();
  // S_OK also covers the cases where nothing changes, none to none and A to A; these send no
  // notices.
  EXPECT_EQ(S_OK, link->SetFilter(Pick(c.after)));
  EXPECT_EQ(c.notices, recorder->notices);
  VORBaseUnknown_var stored = Stored();
  if (c.after) {
    EXPECT_TRUE(stored && stored->IsEqual(Pick(c.after)));
  } else {
    EXPECT_FALSE(stored);
  }
  EXPECT_TRUE(log.Assertions().empty());
}

// In AToB both before notices go out ahead of the write and both after notices behind it, with the
// removal first in each pair. Setting or dropping a filter alone leaves one pair. The generated
// names end in the case name, so case names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    ViewFilterLink, SetFilterOrderTest,
    testing::Values(SetFilterCase{"NoneToA", 0, 1, {"before-add A", "after-add A"}},
                    SetFilterCase{"AToB", 1, 2, {"before-remove A", "before-add B", "after-remove A", "after-add B"}},
                    SetFilterCase{"AToNone", 1, 0, {"before-remove A", "after-remove A"}},
                    SetFilterCase{"NoneToNone", 0, 0, {}}, SetFilterCase{"AToA", 1, 1, {}}),
    [](const testing::TestParamInfo<SetFilterCase>& iInfo) { return std::string(iInfo.param.name); });

TEST_F(ViewFilterLinkTest, GetFilterAnswersTheInterfaceAskedFor) {
  // Points at itself to be non-null, so the null found afterwards proves that GetFilter clears its
  // output even when it has nothing to give.
  void* out = &out;
  // No filter is S_FALSE, which passes a SUCCEEDED test with a null pointer; callers have to check
  // for S_OK or for null.
  EXPECT_EQ(S_FALSE, link->GetFilter(VORIPlxVisuFilterAccess::ClassId(), &out));
  EXPECT_EQ(nullptr, out);

  ASSERT_EQ(S_OK, link->SetFilter(filter));
  VORIPlxVisuFilterAccess* found = nullptr;
  ASSERT_EQ(S_OK, link->GetFilter(VORIPlxVisuFilterAccess::ClassId(), reinterpret_cast<void**>(&found)));
  ASSERT_NE(nullptr, found);
  EXPECT_TRUE(found->IsEqual(filter));
  // GetFilter hands out a reference of its own, which the caller must release.
  found->Release();

  out = &out;
  // The filter exists but does not answer this interface. That is an ordinary E_FAIL without an
  // assertion, whereas a missing output pointer below is logged and gives E_UNEXPECTED.
  EXPECT_EQ(E_FAIL, link->GetFilter(VORIPlxViewVisuFilter::ClassId(), &out));
  EXPECT_EQ(nullptr, out);
  EXPECT_TRUE(log.Assertions().empty());

  EXPECT_EQ(E_UNEXPECTED, link->GetFilter(VORIPlxVisuFilterAccess::ClassId(), nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER "));
}

TEST_F(ViewFilterLinkTest, RefusedFiltersChangeNothing) {
  ASSERT_EQ(S_OK, link->SetFilter(filter));
  recorder->notices.clear();

  // Not a filter at all.
  EXPECT_EQ(E_UNEXPECTED, link->SetFilter(layout.Part()));
  EXPECT_TRUE(log.Saw("NULL handler"));

  // A view that shows only displaying filters refuses a concealing one.
  VORBaseUnknown_var strict = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "Strict", 1);
  VORIPlxViewVisuFilter_var strictLink(strict);
  VORBaseUnknown_var concealing = layout.CreateFilter(VORPlxConcealingMode);
  // Drops the entry left by the first refusal, so that the message found next belongs to the
  // concealing filter.
  log.Clear();
  EXPECT_EQ(E_FAIL, strictLink->SetFilter(concealing));
  EXPECT_TRUE(log.Saw("This filter can't be used on this object"));
  // The same view takes a displaying filter, which shows that the mode was the reason for the
  // refusal.
  EXPECT_EQ(S_OK, strictLink->SetFilter(other));

  // The recorder listens to the first view only, so the filter just set on the strict view adds
  // nothing here.
  EXPECT_TRUE(recorder->notices.empty());
  EXPECT_TRUE(Stored()->IsEqual(filter));
}

TEST_F(ViewFilterLinkTest, AFailedWriteKeepsTheFilterAndSendsNoAfterNotice) {
  ASSERT_EQ(S_OK, link->SetFilter(filter));
  recorder->notices.clear();
  // Makes the write of the attribute fail while reading it still works, so Stored() can show which
  // filter remained.
  VORSpecFaults::FailWrites(view, "VisuFilter", 1);
  EXPECT_EQ(E_UNEXPECTED, link->SetFilter(other));
  VORSpecFaults::Clear();
  // The before notices are already out when the write fails, and no after notice follows. A
  // listener must therefore not count on a before being completed.
  EXPECT_EQ((std::vector<std::string>{"before-remove A", "before-add B"}), recorder->notices);
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  EXPECT_TRUE(Stored()->IsEqual(filter));
}

TEST_F(ViewFilterLinkTest, ADeletedFilterOrOneThatIsNoFeatureIsRefusedAndTheFilterKept) {
  ASSERT_EQ(S_OK, link->SetFilter(filter));
  recorder->notices.clear();
  // The handle is still non-null after the deletion, so a null check alone would not catch this
  // case.
  VORMelProtectedServices::DeleteSpec(other);
  EXPECT_EQ(E_UNEXPECTED, link->SetFilter(other));
  EXPECT_TRUE(log.Saw("NULL handler"));
  log.Clear();
  VORBaseUnknown_var fake;
  // Gets past the interface query but has no feature behind it that the attribute could point to.
  fake.Attach(new VORTestFakeFilterAccess());
  EXPECT_EQ(E_UNEXPECTED, link->SetFilter(fake));
  EXPECT_TRUE(log.Saw("NULL handler"));
  // Both refusals come ahead of the before notices, unlike a failed write, which is noticed after
  // they were sent.
  EXPECT_TRUE(recorder->notices.empty());
  EXPECT_TRUE(Stored()->IsEqual(filter));
}

TEST_F(ViewFilterLinkTest, UpdateTellsOnlyAboutAnExistingFilter) {
  // Without a filter there is nothing to tell: S_FALSE and no notice.
  EXPECT_EQ(S_FALSE, link->UpdateFilter());
  EXPECT_TRUE(recorder->notices.empty());
  ASSERT_EQ(S_OK, link->SetFilter(other));
  // Clears the notices of SetFilter, so that the update is the one left to compare.
  recorder->notices.clear();
  EXPECT_EQ(S_OK, link->UpdateFilter());
  EXPECT_EQ((std::vector<std::string>{"update B"}), recorder->notices);
}

TEST_F(ViewFilterLinkTest, ListenersComeAndGo) {
  EXPECT_EQ(E_UNEXPECTED, link->AddListener(nullptr));
  EXPECT_EQ(E_UNEXPECTED, link->RemoveListener(nullptr));
  EXPECT_EQ(2u, log.Assertions().size());

  // Dropping the last listener, then adding one again, still delivers.
  EXPECT_EQ(S_OK, link->RemoveListener(listener));
  // Removing a listener that is no longer registered also answers S_OK.
  EXPECT_EQ(S_OK, link->RemoveListener(listener));
  ASSERT_EQ(S_OK, link->SetFilter(filter));
  // The filter was changed with nobody registered, and the notices missed are not sent later:
  // after the listener is back, the list holds just the update.
  EXPECT_TRUE(recorder->notices.empty());
  EXPECT_EQ(S_OK, link->AddListener(listener));
  EXPECT_EQ(S_OK, link->UpdateFilter());
  EXPECT_EQ((std::vector<std::string>{"update A"}), recorder->notices);

  // A listener of the wrong kind is refused at its turn; the others still hear.
  log.Clear();
  // AddListener accepts an object that is no listener. The mismatch shows when a notice is
  // dispatched, as a log entry, and UpdateFilter still answers S_OK.
  EXPECT_EQ(S_OK, link->AddListener(layout.Part()));
  EXPECT_EQ(S_OK, link->UpdateFilter());
  EXPECT_TRUE(log.Saw("NULL handler"));
  // One update from before and one from this call; the list was not cleared in between.
  EXPECT_EQ(2u, recorder->notices.size());
}
}  // namespace

TEST_F(FilterFixture, AViewTypeWithoutTheAttributeHasNoFilterAndRefusesOne) {
  // The last argument leaves the filter attribute out of the view's type, so there is no place to
  // store a link.
  VORBaseUnknown_var bare = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "Bare", 0, false);
  VORIPlxViewVisuFilter_var link(bare);
  ASSERT_TRUE(link);
  void* out = &out;
  // Reading treats the missing attribute like an unset one, with S_FALSE, a cleared output and no
  // failure. Writing cannot be passed over that way: SetFilter reports E_UNEXPECTED and logs it.
  EXPECT_EQ(S_FALSE, link->GetFilter(IID_VORBaseUnknown, &out));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(E_UNEXPECTED, link->SetFilter(filter));
  EXPECT_TRUE(log.Saw("ON POINTER "));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}
