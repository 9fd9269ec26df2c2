// Assembly links: their link, key, deactivation, PLM events and use in a UI path.
#include "FilterTestSupport.h"
#include "VORHostProductStructure.h"
#include "VORIPLMModelerEventRegister.h"
#include "VORMelProtectedServices.h"
#include "VORIPlxFilterKey.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORIPlxFilterLinkSetInfo.h"
#include "VORIPlxVisuFilterableInUIContext.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORPathElement.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORPrdLOInfo.h"
#include "VOROmbVirtualObject.h"

namespace {
// Adds a product structure to the filter fixture. As a member of the derived class it is made
// after the fixture's own members and destroyed before them.
class ASMLinkTest : public FilterFixture {
 protected:
  VORHostProductStructure product;
};
}  // namespace

TEST_F(ASMLinkTest, ANewLinkObjectHasNoLinkAndNoKey) {
  VORBaseUnknown_var link = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  ASSERT_TRUE(link);
  EXPECT_EQ(0, link->IsNull());
  EXPECT_EQ(nullptr, VORIPlxFilterKey_var(link)->GetKeyObject());
  // Must stand right after the key query: it shows that asking an empty link for its key gives
  // null without raising an assertion.
  EXPECT_TRUE(log.Assertions().empty());
  EXPECT_EQ(E_FAIL, VORIPlxVisuFilterable_var(link)->IsFilterable(nullptr, nullptr));
  EXPECT_FALSE(VORIPlxFilterLinkInfo_var(link)->GetLinkInfo());
}

// A link accepts its information once. A second call is refused with E_UNEXPECTED even for the
// same descriptor, and null cannot be used to clear it.
TEST_F(ASMLinkTest, TheLinkIsSetOnceAndKeptAsGiven) {
  VORBaseUnknown_var descriptor = product.Descriptor(product.Occurrence(product.I1()));
  VORBaseUnknown_var link = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  VORIPlxFilterLinkSetInfo_var setInfo(link);
  EXPECT_EQ(S_OK, setInfo->SetLinkInfo(descriptor));
  EXPECT_EQ(E_UNEXPECTED, setInfo->SetLinkInfo(descriptor));
  EXPECT_EQ(E_UNEXPECTED, setInfo->SetLinkInfo(nullptr));
  // Compares the raw pointers, so the link must hand back the very descriptor it was given and not
  // an equal copy.
  EXPECT_EQ(descriptor._raw(), VORIPlxFilterLinkInfo_var(link)->GetLinkInfo()._raw());
}

// Both objects have the view as target, which is no component. The first also names the product I1
// and is accepted; the second has nothing but the target and is refused.
TEST_F(ASMLinkTest, ProductInformationWithoutAComponentTargetStillMakesALink) {
  VORBaseUnknown_var info;
  info.Attach(new VORPrdLOInfo());
  VORListValVORBaseUnknown_var products;
  products.Append(VORBaseUnknown_var(product.I1()));
  VORIPLOInfo_var(info)->SetProductObjects(products);
  VORIPLOInfo_var(info)->SetTarget(layout.View());
  VORBaseUnknown_var fromInfo = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  EXPECT_EQ(S_OK, VORIPlxFilterLinkSetInfo_var(fromInfo)->SetLinkInfo(info));
  VORBaseUnknown_var virtualObject;
  virtualObject.Attach(new VOROmbVirtualObject());
  static_cast<VOROmbVirtualObject*>(virtualObject._raw())->SetTarget(layout.View());
  VORBaseUnknown_var fromVirtual = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  EXPECT_EQ(E_UNEXPECTED, VORIPlxFilterLinkSetInfo_var(fromVirtual)->SetLinkInfo(virtualObject));
}

TEST_F(ASMLinkTest, LinksOfOneTargetShareTheirKey) {
  VORBaseUnknown_var first = product.CreateASMLink(product.Occurrence(product.I1()));
  VORBaseUnknown_var second = product.CreateASMLink(product.Occurrence(product.I1()));
  VORBaseUnknown_var other = product.CreateASMLink(product.Occurrence(product.I2()));
  // The key is compared by address. Two links made separately for I1 must therefore give the same
  // key object, and the link for I2 a different one.
  VORBaseUnknown* key = VORIPlxFilterKey_var(first)->GetKeyObject();
  ASSERT_NE(nullptr, key);
  EXPECT_EQ(key, VORIPlxFilterKey_var(second)->GetKeyObject());
  EXPECT_NE(key, VORIPlxFilterKey_var(other)->GetKeyObject());
  // A link that does not resolve at its first key is its own key.
  VORBaseUnknown_var gone = product.CreateASMLink(product.Occurrence(product.I1(), product.I3()));
  // The instance goes before the link is first asked for its key. The link then answers with its
  // own implementation, so the key is not null even though nothing resolves.
  product.RemoveInstance(product.I3());
  EXPECT_EQ(gone->GetImpl(), VORIPlxFilterKey_var(gone)->GetKeyObject());
}

TEST_F(ASMLinkTest, DeactivationIsToldOnceEachWay) {
  VORBaseUnknown_var link = product.CreateASMLink(product.Occurrence(product.I1()));
  VORIPlxVisuFilterableListener_var listener = VORTestStatusListener::Create();
  VORIPlxVisuFilterable_var filterable(link);
  filterable->AddListener(listener);
  // Every change is sent twice to show that the repeat is not passed on. The four calls in this
  // test end in two notices, and the second notice starts from the 2 that the first one ended
  // with.
  for (int i = 0; i < 2; ++i) link->ChangeComponentState(VORBaseUnknown::Active, VORBaseUnknown::Removed);
  EXPECT_EQ(S_FALSE, filterable->IsFilterable(layout.View(), layout.Part()));
  for (int i = 0; i < 2; ++i) link->ChangeComponentState(VORBaseUnknown::Removed, VORBaseUnknown::Active);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 2}, {2, 1}}), VORTestStatusListener::From(listener)->changes);
  // Once active again the link is filterable even without a view or a part, whereas the removed
  // link was refused with both given.
  EXPECT_EQ(S_OK, filterable->IsFilterable(nullptr, nullptr));
  filterable->RemoveListener(listener);
}

TEST_F(ASMLinkTest, ALinkThatStopsResolvingLeavesTheFilter) {
  // This link depends on I3 below I1 and the other on I2, so removing I3 breaks the first and
  // leaves the second alone.
  VORBaseUnknown_var deep = product.CreateASMLink(product.Occurrence(product.I1(), product.I3()));
  VORBaseUnknown_var kept = product.CreateASMLink(product.Occurrence(product.I2()));
  ASSERT_EQ(S_OK, access->SetFilterInfo(deep, VORIPlxVisuFilterAccess::FilterFlag0, true));
  ASSERT_EQ(S_OK, access->SetFilterInfo(kept, VORIPlxVisuFilterAccess::FilterFlag0, true));
  VORIPlxVisuFilterAccessListener_var listener = VORTestFilterListener::Create();
  access->AddListener(listener);
  VORIPLMModelerEventRegister_var eventRegister = VORPLMModelerEventProvider::GetEventRegister();
  // Counted after both links are in the filter, so that the one link leaving shows as exactly one
  // listener less.
  int listeners = eventRegister->ListenerCount();
  product.RemoveInstance(product.I3());
  // Exactly one notice is expected: the link that still resolves must not cause another.
  EXPECT_EQ((std::vector<std::string>{"remove"}), VORTestFilterListener::From(listener)->notices);
  EXPECT_EQ(1, ListSize("ObjectFilterList"));
  EXPECT_EQ(listeners - 1, eventRegister->ListenerCount());
  // The descriptor the link holds is left as it was: it still names its representation component.
  product.RemoveInstance(product.I2());
  EXPECT_EQ(0, ListSize("ObjectFilterList"));
}

TEST_F(ASMLinkTest, TheResolutionTestLeavesTheHeldDescriptorUntouched) {
  VORBaseUnknown_var descriptor = product.Descriptor(product.Occurrence(product.I1()));
  // Gives the descriptor a component beforehand, so that a resolution test working on the held
  // descriptor instead of on another one would show as a changed value at the end.
  PLMIOmbVirtualObjectDescriptor_var(descriptor)->SetRepComponent(product.I3());
  VORBaseUnknown_var link = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  VORIPlxFilterLinkSetInfo_var(link)->SetLinkInfo(descriptor);
  VORIPlxVisuFilterable_var(link)->AddListener(VORTestStatusListener::Create());
  // An event that leaves the link resolvable changes nothing.
  VORPLMModelerEvent event;
  // The event reports a deleted instance although none was removed from the product, so the link
  // is tested and still resolves.
  event.entityType = VORPLMEntityInstance;
  event.actionType = VORPLMActionDelete;
  VORPLMModelerEventProvider::GetEventRegister()->SendEvent(event);
  VORBaseUnknown_var rep;
  PLMIOmbVirtualObjectDescriptor_var(descriptor)->GetRepComponent(rep);
  EXPECT_TRUE(rep && rep->IsEqual(product.I3()));
}

TEST_F(ASMLinkTest, AUIPathMustHoldTheRootProduct) {
  VORBaseUnknown_var link = product.CreateASMLink(product.Occurrence(product.I1()));
  VORIPlxVisuFilterableInUIContext_var inContext(link);
  // The elements are raw pointers. The handlers root, occurrence and feature are therefore
  // declared ahead of the cases and must outlive the loop.
  struct PathCase {
    std::vector<VORBaseUnknown*> elements;
    HRESULT expected;
  };
  VORBaseUnknown_var root = product.Occurrence(), occurrence = product.Occurrence(product.I1());
  VORBaseUnknown_var feature = NewObject("F");
  // The root counts as the reference itself and as its occurrence at the head of a path. A path
  // with a feature alone is no error here but a plain S_FALSE.
  std::vector<PathCase> cases = {{{product.Root()}, S_OK}, {{root, occurrence}, S_OK}, {{feature}, S_FALSE}};
  for (const PathCase& c : cases) {
    VORPathElement* path = new VORPathElement();
    for (VORBaseUnknown* e : c.elements) path->AddChildElement(e);
    EXPECT_EQ(c.expected, inContext->IsUsableInUIContext(path));
    // Gives back the reference the path was created with, as no handler owns it in this loop.
    path->Release();
  }
  EXPECT_EQ(E_UNEXPECTED, inContext->IsUsableInUIContext(nullptr));
}

TEST_F(ASMLinkTest, ADeletedFilterLetsGoOfTheObjectsItListenedTo) {
  VORBaseUnknown_var link = product.CreateASMLink(product.Occurrence(product.I1()));
  VORBaseUnknown_var object = NewObject("A");
  ASSERT_EQ(S_OK, access->SetFilterInfo(link, VORIPlxVisuFilterAccess::FilterFlag0, true));
  ASSERT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true));
  // Watches the filter without keeping it alive.
  VORBaseUnknown_WR weak(filter);
  // The fixture's interface handlers hold the filter as well. All three must be dropped, and
  // filter too after the deletion, or the weak reference would stay alive for a reason that has
  // nothing to do with listeners.
  access = nullptr;
  access2 = nullptr;
  priv = nullptr;
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(filter));
  filter = nullptr;
  // The held objects listen no more to a filter that is gone, so nothing keeps it alive.
  EXPECT_FALSE(weak.IsAlive());
}
