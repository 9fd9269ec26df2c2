// A filter made from another one: same owner and mode, flags 0 to 2 and matrices of its objects copied.
#include "FilterTestSupport.h"
#include "VORHostVisuFilterFactoryAdapter.h"
#include "VORIPlxVisuFilterFactory.h"
#include "VORMelFilterToolbox.h"

namespace {
// Each test starts with one owner holding one concealing filter, the source. The owner is reached
// through its factory interface, so FilterCount tells whether a call added a filter to it.
class FilterCopyTest : public testing::Test {
 protected:
  FilterCopyTest() {
    layout.Strategy();
    owner = VORHostVisuFilterFactoryAdapter::CreateOwner(layout.Container(), "Owner");
    factory = owner;
    VORIPlxVisuFilterAccess* created = nullptr;
    EXPECT_EQ(S_OK, factory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), reinterpret_cast<void**>(&created),
                                          VORPlxConcealingMode));
    source.Attach(created);
  }
  unsigned int FilterCount() {
    unsigned int count = 0;
    factory->GetFilterCount(count);
    return count;
  }
  // Answers -1 when the read fails, so that a failure is not mistaken for a flag that is false.
  static int Flag(const VORIPlxVisuFilterAccess_var& iFilter, VORBaseUnknown* iObject,
                  VORIPlxVisuFilterAccess::FilterType iType) {
    bool flag = false;
    if (FAILED(iFilter->GetFilterInfo(iObject, iType, flag))) return -1;
    return flag ? 1 : 0;
  }

  // Declared before the layout, so it is constructed first and destroyed last, and spans the
  // layout's whole life.
  VORLogCapture log;
  VORHostFilterLayout layout;
  VORBaseUnknown_var owner;
  VORIPlxVisuFilterFactory_var factory;
  VORIPlxVisuFilterAccess_var source;
};

TEST_F(FilterCopyTest, TheCopyHasTheModeOwnerFlagsAndMatricesInReverseOrder) {
  VORBaseUnknown_var a = layout.CreateObject("A"), b = layout.CreateObject("B");
  ASSERT_EQ(S_OK, source->SetFilterInfo(a, VORIPlxVisuFilterAccess::FilterFlag0, true));
  // False is the opposite of what the copy's new record answers, so a copied flag 3 would read 0
  // below instead of 1.
  ASSERT_EQ(S_OK, source->SetFilterInfo(a, VORIPlxVisuFilterAccess::FilterFlag3, false));
  ASSERT_EQ(S_OK, source->SetFilterInfo(b, VORIPlxVisuFilterAccess::FilterFlag2, true));
  // Differs from the identity only in its fourth entry, 5, so a matrix left at the identity would
  // fail the comparison below.
  const double elements[16] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const VOR4x4Matrix moved(elements);
  ASSERT_EQ(S_OK, source->SetFilterMatrix(b, moved));

  VORIPlxVisuFilterAccess* raw = nullptr;
  ASSERT_EQ(S_OK, VORMelFilterToolbox::CreateFilterFrom(source, VORIPlxVisuFilterAccess::ClassId(),
                                                        reinterpret_cast<void**>(&raw)));
  VORIPlxVisuFilterAccess_var copy;
  copy.Attach(raw);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsEqual(source));
  // The source alone counted 1, so 2 shows that the copy went to the same owner.
  EXPECT_EQ(2u, FilterCount());
  EXPECT_EQ(VORPlxConcealingMode, copy->GetMode());

  EXPECT_EQ(1, Flag(copy, a, VORIPlxVisuFilterAccess::FilterFlag0));
  // FilterType 3 is not copied: the copy's record keeps its own default.
  EXPECT_EQ(0, Flag(source, a, VORIPlxVisuFilterAccess::FilterFlag3));
  EXPECT_EQ(1, Flag(copy, a, VORIPlxVisuFilterAccess::FilterFlag3));
  EXPECT_EQ(1, Flag(copy, b, VORIPlxVisuFilterAccess::FilterFlag2));
  VOR4x4Matrix copied;
  ASSERT_EQ(S_OK, copy->GetFilterMatrix(b, copied));
  EXPECT_TRUE(copied == moved);
  int linkStatus = 0, status = 0;
  // The source received a before b, while the copy lists b at position 1 and a at position 2. Code
  // that walks a copy by position must expect this reversal.
  EXPECT_TRUE(copy->GetObject(1, linkStatus, status)->IsEqual(b));
  EXPECT_TRUE(copy->GetObject(2, linkStatus, status)->IsEqual(a));
  for (const std::string& text : log.Assertions()) ADD_FAILURE() << text;
}

TEST_F(FilterCopyTest, BadInputAndAnUnansweredInterfaceFail) {
  // Starts out non-null, so that the checks for nullptr show the pointer was really cleared and
  // not merely left alone.
  void* out = &out;
  EXPECT_EQ(E_UNEXPECTED, VORMelFilterToolbox::CreateFilterFrom(nullptr, IID_VORBaseUnknown, &out));
  EXPECT_EQ(E_UNEXPECTED, VORMelFilterToolbox::CreateFilterFrom(source, IID_VORBaseUnknown, nullptr));
  // Not a filter, and a filter that no factory owns.
  VORBaseUnknown_var object = layout.CreateObject("A");
  EXPECT_EQ(E_UNEXPECTED, VORMelFilterToolbox::CreateFilterFrom(object, IID_VORBaseUnknown, &out));
  EXPECT_EQ(nullptr, out);
  VORBaseUnknown_var orphan = layout.CreateFilter(VORPlxDisplayingMode);
  EXPECT_EQ(E_UNEXPECTED, VORMelFilterToolbox::CreateFilterFrom(orphan, IID_VORBaseUnknown, &out));
  // Still only the source: none of the refused calls left a filter behind in the owner.
  EXPECT_EQ(1u, FilterCount());

  // The new filter stays with its owner when the asked interface is not answered.
  out = &out;
  // The source is valid here, so the copy is made first and the call fails only when the copy is
  // asked for the factory interface. The count therefore rises from 1 to 2 although the caller
  // receives no pointer.
  EXPECT_EQ(E_UNEXPECTED, VORMelFilterToolbox::CreateFilterFrom(source, VORIPlxVisuFilterFactory::ClassId(), &out));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(2u, FilterCount());
  // This failure is also logged as an assertion, whereas the successful copy in the test above
  // must log none.
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}
}  // namespace
