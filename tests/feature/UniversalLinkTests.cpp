// Universal links in link attributes: written and cut as external links, resolved through their descriptor, and
// synchronised by the feature modeler.
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORFeatureTest.h"
#include "VORISynchronizeExternal.h"
#include "VORMelContextualLinkServices.h"
#include "VOROmbCuteUniversalLink.h"
#include "VOROsmExternalServices.h"
#include "VORPLMProductReference.h"
#include "VORSpecLinkServices.h"

namespace {

// Follows a universal link through the Universal attribute of an owner feature: stored, resolved
// to its target, reported by status, synchronised and cut. SetUp makes the link from a descriptor
// whose root component is a product reference, and that product is the target the tests expect
// back. The fixture holds the product itself, so a test can break the link by letting go of it.
class UniversalLinkTest : public VORFeatureTest {
 protected:
  void SetUp() override {
    VORFeatureTest::SetUp();
    owner = Make("TestOwner");
    access = owner;
    root.Attach(new VORPLMProductReference("Root"));
    PLMIOmbVirtualObjectDescriptor_var descriptor = VORMelContextualLinkServices::InstantiateEmptyVOD();
    ASSERT_TRUE(descriptor);
    descriptor->SetRootComponent(root);
    ASSERT_EQ(S_OK, VOROmbCuteUniversalLink::Create(descriptor, link, nullptr, nullptr, nullptr));
  }
  void TearDown() override {
    // The handles are dropped before the base fixture closes the container, so the owner and its
    // access do not outlive it.
    link = nullptr;
    root = nullptr;
    access = nullptr;
    owner = nullptr;
    VORFeatureTest::TearDown();
  }
  // Checks the return code here, so that the tests can compare the status alone.
  int Status() {
    int status = 4;
    EXPECT_EQ(S_OK, VOROsmExternalServices::SynchronizeStatus(status, access, Key(owner, "Universal"), 0));
    return status;
  }
  VORBaseUnknown_var owner, root, link;
  VORISpecAttrAccess_var access;
};

TEST_F(UniversalLinkTest, ALinkAttributeTakesAUniversalLinkAsAnExternalLink) {
  VORISpecAttrKey_var key = Key(owner, "Universal");
  VORBaseUnknown_var target;
  // Nothing is stored yet: the answer is S_FALSE, as opposed to the error for a link that is there
  // but does not resolve.
  EXPECT_EQ(S_FALSE, access->GetExternalObject(key, 2, target));
  EXPECT_EQ(VOROsmExternalServices::NoLink, Status());
  // Only universal links go there.
  EXPECT_EQ(E_FAIL, access->SetExternalLink(key, root));
  ASSERT_EQ(S_OK, access->SetExternalLink(key, link));
  ASSERT_EQ(S_OK, access->GetExternalObject(key, 2, target));
  EXPECT_TRUE(target->IsEqual(root));
  VORBaseUnknown_var descriptor;
  EXPECT_EQ(S_OK, VORSpecLinkServices::GetVODescriptor(owner, "Universal", 1, descriptor, 1, nullptr, nullptr));
  EXPECT_EQ(VOROsmExternalServices::UpToDate, Status());

  // The link does not keep its target alive, so it stops resolving once the fixture lets go of the
  // product.
  root = nullptr;
  EXPECT_EQ(VOR_E_LINK_NOT_RESOLVED, access->GetExternalObject(key, 2, target));
  // The handle still held the product from the read above; a link that does not resolve empties
  // it.
  EXPECT_FALSE(target);
  EXPECT_EQ(VOROsmExternalServices::NotResolved, Status());
  ASSERT_EQ(S_OK, access->UnsetExternalLink(key));
  EXPECT_EQ(S_FALSE, access->GetExternalObject(key, 2, target));
}

TEST_F(UniversalLinkTest, AChangedTargetIsOutOfDateWhileTheFeatureReacts) {
  ASSERT_EQ(S_OK, access->SetExternalLink(Key(owner, "Universal"), link));
  // The owner type has no reaction of its own: the link is synchronised all the same.
  EXPECT_EQ(S_OK, VOROsmExternalServices::LinkedObjectChanged(owner, "Universal", 0));
  EXPECT_EQ(VOROsmExternalServices::UpToDate, Status());
  // The cast relies on SetUp having made the link with VOROmbCuteUniversalLink::Create. Marking it
  // changes the status only; Synchronize brings it back up to date.
  static_cast<VOROmbCuteUniversalLink*>(link._raw())->SetOutOfDate(true);
  EXPECT_EQ(VOROsmExternalServices::OutOfDate, Status());
  EXPECT_EQ(S_OK, VOROsmExternalServices::Synchronize(access, Key(owner, "Universal"), 0));
  EXPECT_EQ(VOROsmExternalServices::UpToDate, Status());
  // A fresh owner has no link in the attribute, so there is nothing to synchronise, which is not
  // an error.
  EXPECT_EQ(S_FALSE, VOROsmExternalServices::LinkedObjectChanged(Make("TestOwner"), "Universal", 0));
  EXPECT_EQ(E_FAIL, VOROsmExternalServices::Synchronize(access, Key(owner, "Link"), 0));
}

}  // namespace
