// The model notifications of the filter model: what they carry, what a copy keeps, and incomplete ones.
#include "FilterTestSupport.h"
#include "VORCustomRenderStyleChanged.h"
#include "VORModifyFilterChanged.h"
#include "VORModifyFilterObjectAdded.h"
#include "VORModifyFilterObjectPropertiesChanged.h"
#include "VORModifyFilterObjectRemoved.h"

namespace {
// Notifications are released by whoever holds them, like any component object.
template <class T>
VORVar<T> Own(VORModelNotification* iNotification) {
  VORVar<T> held;
  // The cast gives null when the notification is of another class, so held stays empty and the
  // caller's ASSERT_TRUE stops the test.
  held.Attach(dynamic_cast<T*>(iNotification));
  // Reached with a notification of the wrong class: no handle took it, so it is released here. A
  // null input passes through and gives an empty handle.
  if (iNotification && !held) iNotification->Release();
  return held;
}

// Adds one object to the filter fixture. Its initializer calls NewObject, which works because the
// base fixture is fully constructed before the members of this class.
class FilterNotificationTest : public FilterFixture {
 protected:
  VORBaseUnknown_var object = NewObject("Solid");
};

TEST_F(FilterNotificationTest, ObjectNoticesCarryTheirObjectAndFilterThroughACopy) {
  VORVar<VORModifyFilterObjectAdded> added;
  added.Attach(new VORModifyFilterObjectAdded(layout.View(), access, object));
  VORVar<VORModifyFilterObjectRemoved> removed;
  removed.Attach(new VORModifyFilterObjectRemoved(layout.View(), access, object));
  // Both kinds are checked through their common base, which supplies the object, the filter and
  // the sender.
  for (VORModifyFilterObjectBase* notice : {static_cast<VORModifyFilterObjectBase*>(added),
                                            static_cast<VORModifyFilterObjectBase*>(removed)}) {
    VORVar<VORModifyFilterObjectBase> copy = Own<VORModifyFilterObjectBase>(notice->Clone());
    ASSERT_TRUE(copy);
    // The copy must be of the concrete class: a clone made as the base would lose the difference
    // between added and removed.
    EXPECT_STREQ(notice->IsA(), copy->IsA());
    // Original and copy go through the same checks, so copying must neither change the copy nor
    // empty the original.
    for (VORModifyFilterObjectBase* n : {notice, static_cast<VORModifyFilterObjectBase*>(copy)}) {
      EXPECT_EQ(object->GetImpl(), n->GetFilteredObject()->GetImpl());
      EXPECT_TRUE(n->GetFilter()->IsEqual(filter));
      EXPECT_EQ(layout.View()->GetImpl(), n->GetSender()->GetImpl());
      EXPECT_EQ(1, n->GetKind());
      EXPECT_TRUE(n->IsAKindOf("VORModify"));
    }
  }
  // Complete notices assert nothing, neither when built nor when copied; the incomplete ones
  // further down do.
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterNotificationTest, APropertiesCopyKeepsTypeAndValue) {
  VORVar<VORModifyFilterObjectPropertiesChanged> notice;
  // Type and value come on top of what the object notices carry, so a clone that passed on only
  // the object and the filter would lose them.
  notice.Attach(new VORModifyFilterObjectPropertiesChanged(layout.View(), access, object,
                                                           VORIPlxVisuFilterAccess::FilterFlag3, 7));
  auto copy = Own<VORModifyFilterObjectPropertiesChanged>(notice->Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(VORIPlxVisuFilterAccess::FilterFlag3, copy->GetFilterType());
  EXPECT_EQ(7, copy->GetValue());
  EXPECT_EQ(object->GetImpl(), copy->GetFilteredObject()->GetImpl());
}

TEST_F(FilterNotificationTest, FilterAndStyleCopiesKeepTheirContent) {
  VORVar<VORModifyFilterChanged> changed;
  changed.Attach(new VORModifyFilterChanged(layout.View(), access));
  auto changedCopy = Own<VORModifyFilterChanged>(changed->Clone());
  ASSERT_TRUE(changedCopy);
  EXPECT_TRUE(changedCopy->GetFilter()->IsEqual(filter));

  VORVar<VORCustomRenderStyleChanged> style;
  // The top bit is set, so a style squeezed through a signed 32-bit number on its way would come
  // out negative; the copy has to return the same unsigned value.
  style.Attach(new VORCustomRenderStyleChanged(layout.View(), 0xFFFFFFF0u));
  auto styleCopy = Own<VORCustomRenderStyleChanged>(style->Clone());
  ASSERT_TRUE(styleCopy);
  EXPECT_EQ(0xFFFFFFF0u, styleCopy->GetStyle());
  EXPECT_EQ(layout.View()->GetImpl(), styleCopy->GetSender()->GetImpl());
}

TEST_F(FilterNotificationTest, AnIncompleteNoticeExistsAndAssertsOnEveryBuild) {
  VORVar<VORModifyFilterObjectAdded> notice;
  // The object is empty: the constructor asserts once, but the notice exists and can be used.
  notice.Attach(new VORModifyFilterObjectAdded(layout.View(), access, VORBaseUnknown_var()));
  EXPECT_EQ(1u, log.Assertions().size());
  EXPECT_TRUE(log.Saw("NULL handler"));
  // Cloning builds a new notice from the same content, so the check runs again and the count goes
  // from 1 to 2.
  auto copy = Own<VORModifyFilterObjectAdded>(notice->Clone());
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->GetFilteredObject());
  EXPECT_EQ(2u, log.Assertions().size());

  // Without a filter the object is not looked at: one assertion, not two.
  log.Clear();
  VORVar<VORModifyFilterObjectRemoved> noFilter;
  noFilter.Attach(new VORModifyFilterObjectRemoved(layout.View(), VORIPlxVisuFilterAccess_var(), VORBaseUnknown_var()));
  EXPECT_EQ(1u, log.Assertions().size());
}

// The base's own copy refuses: only a concrete notice can be copied.
class VORTestBareObjectNotice : public VORModifyFilterObjectBase {
 public:
  // Adds no Clone of its own and passes no sender, as only the copying of the base is under test.
  VORTestBareObjectNotice(const VORIPlxVisuFilterAccess_var& iFilter, const VORBaseUnknown_var& iObject)
      : VORModifyFilterObjectBase(nullptr, iFilter, iObject) {}
  // The qualified name calls the base's version directly, without virtual dispatch, so the refusal
  // is tested whatever a derived class overrides.
  VORModelNotification* BaseClone() const { return VORModifyFilterObjectBase::Clone(); }
};

TEST_F(FilterNotificationTest, TheAbstractBaseCannotBeCopied) {
  VORVar<VORTestBareObjectNotice> bare;
  bare.Attach(new VORTestBareObjectNotice(access, object));
  // Refusal means null plus a logged message, so a caller of Clone has to check the result before
  // using it; here there is nothing to release.
  EXPECT_EQ(nullptr, bare->BaseClone());
  EXPECT_TRUE(log.Saw("You can't close this abstract class"));
}
}  // namespace
