/*
 * Checks how a link to an object in a product tree is turned into a clipping volume, a shortened
 * descriptor or a display path. The fixture builds a root with two levels of instances, and Link
 * makes a descriptor from the instances leading down from that root. The toolbox then looks for a
 * valid space object on the designated leaf or along the path, starting at the deep end. Small
 * stand-alone classes play the space reference, the path-building leaf and the representation
 * instance. The assertion log separates misuse, which asserts, from a search that merely finds
 * nothing.
 */
#include "Clipping3DTestSupport.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIBuildPath.h"
#include "VORIPLMNavOccurrence.h"
#include "VORIPLMNavRepInstance.h"
#include "VORMel3DClippingToolbox.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPLMProductReference.h"
#include "VORPathElement.h"

namespace {

// A product reference whose shape can serve as a clipping volume: it answers the space clipping interface.
class __VORSpaceReference : public VORPLMProductReference {
 public:
  __VORSpaceReference(const char* iName, VORBaseUnknown* iBody) : VORPLMProductReference(iName) {
    // The body decides whether the reference counts as a valid clipping volume. The facet is made
    // once and deleted with the reference, so the requests share one object.
    _facet = new VORTestSpaceFacet(this, iBody);
  }
  ~__VORSpaceReference() override { delete _facet; }
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override {
    if (oPPV && iIID == VORIMel3DSpaceClipping::ClassId()) {
      // The caller receives a counted reference and has to release it, as for any QueryInterface
      // answer.
      _facet->AddRef();
      *oPPV = _facet;
      return S_OK;
    }
    return VORPLMProductReference::QueryInterface(iIID, oPPV);
  }

 private:
  VORTestSpaceFacet* _facet = nullptr;
};

}  // namespace

// A leaf that knows its own place under a path: it appends itself twice, so that its hand is visible.
class VORTestPathBuilder : public VORIBuildPath {
  VOR_DECLARE_CLASS(VORTestPathBuilder)
 public:
  // Works on a clone, so the caller's path keeps its length. On failure it still hands back the
  // extended path, which lets a test see what the caller does with a path that comes with an
  // error.
  HRESULT ExtendPath(VORPathElement* iPath, VORPathElement*& oPath) override {
    oPath = iPath ? iPath->Clone() : new VORPathElement();
    oPath->AddChildElement(this);
    oPath->AddChildElement(this);
    return fail ? E_FAIL : S_OK;
  }
  bool fail = false;
};

VOR_IMPLEMENT_CLASS(VORTestPathBuilder, Implementation, VORIBuildPath)

// A representation instance that ends a link's path; its navigation is not walked by these operations.
class VORTestRepInstance : public VORIPLMComponent {
  VOR_DECLARE_CLASS(VORTestRepInstance)
 public:
  ~VORTestRepInstance() override { delete _nav; }
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using VORBaseUnknown::QueryInterface;
  VORUnicodeString GetPLMName() override { return "Rep"; }
  int IsRemoved() override { return 0; }

 private:
  VORBaseUnknown* _nav = nullptr;
};

VOR_IMPLEMENT_CLASS(VORTestRepInstance, Implementation, VORIPLMComponent)

namespace {
// Present so that the instance answers VORIPLMNavRepInstance; its navigation calls return
// E_NOTIMPL, so an operation that did walk it would get an error.
class __VORTestRepNav : public VORIPLMNavRepInstance {
 public:
  explicit __VORTestRepNav(VORBaseUnknown* iOwner) { _VORSetPrincipal(iOwner); }
  HRESULT GetAggregatingObject(VORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetRepReference(VORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT ListRepOccurrences(VORBaseUnknown*, VORListPtrVORIPLMNavEntity&) override { return E_NOTIMPL; }
};
}  // namespace

// Defined down here because it creates a __VORTestRepNav, whose class must be complete first.
HRESULT VORTestRepInstance::QueryInterface(const IID& iIID, void** oPPV) {
  if (oPPV && iIID == VORIPLMNavRepInstance::ClassId()) {
    // Created at the first request and kept until the instance dies, so repeated requests give the
    // same object.
    if (!_nav) _nav = new __VORTestRepNav(this);
    _nav->AddRef();
    *oPPV = _nav;
    return S_OK;
  }
  return VORIPLMComponent::QueryInterface(iIID, oPPV);
}

namespace {

// Root holds IA (of A), A holds IB (of B). A and B may be space references, with a body of the test's choice.
class SpaceObjectLinkTest : public Clipping3DTest {
 protected:
  // A null body makes a plain product reference that is no space object. A second call in the same
  // test replaces the whole tree, and links made before it still belong to the old one.
  void Build(VORBaseUnknown* iBodyOfA, VORBaseUnknown* iBodyOfB) {
    root = VORPLMProductReference::Create("Root");
    a = Reference("A", iBodyOfA);
    b = Reference("B", iBodyOfB);
    Impl(root)->AddInstance(a, "IA", ia);
    Impl(a)->AddInstance(b, "IB", ib);
  }
  void TearDown() override {
    // Instances go before the references they were made from, and both before the base class tears
    // down.
    ia = ib = nullptr;
    root = a = b = nullptr;
    Clipping3DTest::TearDown();
  }
  static VORBaseUnknown_var Reference(const char* iName, VORBaseUnknown* iBody) {
    if (!iBody) return VORPLMProductReference::Create(iName);
    VORBaseUnknown_var reference;
    // Attach takes over the count the new object starts with; a plain assignment would add one and
    // leak the reference.
    reference.Attach(new __VORSpaceReference(iName, iBody));
    return reference;
  }
  // The cast is unchecked. It holds for root, a and b, which are VORPLMProductReference or derived
  // from it, but not for the instances.
  static VORPLMProductReference* Impl(const VORBaseUnknown_var& iReference) {
    return static_cast<VORPLMProductReference*>(iReference->GetImpl());
  }
  // Takes the instances from the top down and without the root, which comes from the fixture: {ia,
  // ib} leads to B, {ia} stops at A.
  PLMIOmbVirtualObjectDescriptor_var Link(std::initializer_list<VORBaseUnknown*> iInstances) const {
    VORListValVORBaseUnknown_var instances;
    for (VORBaseUnknown* instance : iInstances) instances.Append(instance);
    VORBaseUnknown_var rootOccurrence;
    VORPLMOccurrenceWrapper(root._raw()).GetRootOccurrence(rootOccurrence);
    VORBaseUnknown_var descriptor;
    // EXPECT and not ASSERT, because the fatal form of gtest returns void and cannot be used in a
    // function with a result.
    EXPECT_EQ(S_OK, VORPLMOccurrenceWrapper(rootOccurrence._raw(), instances).GetVODescriptor(descriptor));
    return PLMIOmbVirtualObjectDescriptor_var(descriptor);
  }
  VORBaseUnknown_var RootOccurrence() const {
    VORBaseUnknown_var occurrence;
    VORPLMOccurrenceWrapper(root._raw()).GetRootOccurrence(occurrence);
    return occurrence;
  }
  // Gives the instances without the root, in a list counted from 1; GetComponentVector, in
  // contrast, starts with the root at 0.
  static VORListValVORBaseUnknown_var PathOf(const PLMIOmbVirtualObjectDescriptor_var& iLink) {
    VORListValVORBaseUnknown_var instances;
    iLink->GetComponentPath(instances);
    return instances;
  }

  VORBaseUnknown_var root, a, b, ia, ib;
};

TEST_F(SpaceObjectLinkTest, DeepestValidReferenceAlongThePathAnswers) {
  // B's body is an open shell: B is a space object, but no valid one, so the search goes up to A.
  Build(NewBody({3}), NewBody({2}));
  PLMIOmbVirtualObjectDescriptor* found = nullptr;
  VORBaseUnknown_var answer = VORMel3DClippingToolbox::GetSpaceObjectClippingOnPOFI(Link({ia, ib}), &found);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->IsEqual(a));
  ASSERT_NE(nullptr, found);
  // The search hands found over with a reference of its own. The handler adds a second one, so the
  // first is released at once and the handler alone keeps the descriptor.
  PLMIOmbVirtualObjectDescriptor_var down(found);
  found->Release();
  VORBaseUnknown_var rootOfDown;
  down->GetRootComponent(rootOfDown);
  EXPECT_TRUE(rootOfDown->IsEqual(root));
  VORListValVORBaseUnknown_var path = PathOf(down);
  // The link had two instances; the answer came from A, so the descriptor is cut after IA.
  ASSERT_EQ(1, path.Size());
  EXPECT_TRUE(path[1]->IsEqual(ia));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceObjectLinkTest, RepresentationInstanceEndingThePathIsPassedOver) {
  Build(nullptr, NewBody({3}));
  PLMIOmbVirtualObjectDescriptor_var link = Link({ia, ib});
  VORBaseUnknown_var rep;
  rep.Attach(new VORTestRepInstance);
  ASSERT_EQ(S_OK, link->SetRepComponent(rep));
  PLMIOmbVirtualObjectDescriptor* found = nullptr;
  VORBaseUnknown_var answer = VORMel3DClippingToolbox::GetSpaceObjectClippingOnPOFI(link, &found);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->IsEqual(b));
  ASSERT_NE(nullptr, found);
  PLMIOmbVirtualObjectDescriptor_var down(found);
  found->Release();
  // The answer is B, so both instances stay, while the representation instance at the end is not
  // carried over.
  EXPECT_EQ(2, PathOf(down).Size());
  VORBaseUnknown_var repOfDown;
  down->GetRepComponent(repOfDown);
  EXPECT_FALSE(repOfDown);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceObjectLinkTest, DescriptorGivesItsVectorStateAndTarget) {
  Build(nullptr, nullptr);
  PLMIOmbVirtualObjectDescriptor_var link = Link({ia, ib});
  VOROmxBaseVector components;
  ASSERT_EQ(S_OK, link->GetComponentVector(components));
  // The root, IA and IB: one more than the instances given to Link.
  ASSERT_EQ(3, components.Size());
  EXPECT_TRUE(components[0]->IsEqual(root));
  EXPECT_TRUE(components[2]->IsEqual(ib));
  VORBaseUnknown_var rep;
  EXPECT_EQ(S_FALSE, link->GetVectorRepComponent(rep));
  VORBaseUnknown_var target;
  EXPECT_EQ(E_FAIL, link->GetTargetObject(VORBaseUnknown::ClassId(), target));

  // The flags start with the opposite of what is expected, so one that the call fails to write is
  // noticed.
  bool rooted = false, resolved = false, withRep = true, broken = true, empty = true;
  link->GetDescriptorState(rooted, resolved, withRep, broken, empty);
  EXPECT_TRUE(rooted && resolved);
  EXPECT_FALSE(withRep || broken || empty);

  VORBaseUnknown_var repInstance;
  repInstance.Attach(new VORTestRepInstance);
  link->SetRepComponent(repInstance);
  EXPECT_EQ(S_OK, link->GetVectorRepComponent(rep));
  EXPECT_TRUE(rep->IsEqual(repInstance));
  // Taking IB out of A breaks the link's path while the descriptor itself stays unchanged. The
  // flags still hold the first answers, so broken and resolved have to flip.
  Impl(a)->RemoveInstance(ib);
  link->GetDescriptorState(rooted, resolved, withRep, broken, empty);
  EXPECT_TRUE(withRep && broken);
  EXPECT_FALSE(resolved);

  // The target is the leaf, asked for the interface; one it does not answer is no target.
  VORIMel3DSpaceClipping_var leaf = VORTestSpaceObject::Create(nullptr, 0);
  link->SetLeafObject(leaf);
  EXPECT_EQ(S_OK, link->GetTargetObject(VORIMel3DSpaceClipping::ClassId(), target));
  EXPECT_TRUE(target->IsEqual(leaf));
  EXPECT_EQ(E_FAIL, link->GetTargetObject(VORIPLMComponent::ClassId(), target));
  // target still held the leaf from the call before, so this also shows that a refused interface
  // clears the output.
  EXPECT_FALSE(target);
}

TEST_F(SpaceObjectLinkTest, NoSpaceObjectAlongThePath) {
  Build(nullptr, NewBody({2}));
  PLMIOmbVirtualObjectDescriptor* found = nullptr;
  EXPECT_FALSE(VORMel3DClippingToolbox::GetSpaceObjectClippingOnPOFI(Link({ia, ib}), &found));
  // A search without an answer must leave the caller no descriptor to release.
  EXPECT_EQ(nullptr, found);
  EXPECT_FALSE(VORMel3DClippingToolbox::GetSpaceObjectClipping(Link({ia, ib})));
  // A link whose path no longer leads down resolves to nothing.
  Impl(a)->RemoveInstance(ib);
  EXPECT_FALSE(VORMel3DClippingToolbox::GetSpaceObjectClippingOnPOFI(Link({ia})));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceObjectLinkTest, UserDescriptorIsTheLinkUnlessAReferenceIsFound) {
  Build(nullptr, nullptr);
  PLMIOmbVirtualObjectDescriptor_var link = Link({ia, ib});
  PLMIOmbVirtualObjectDescriptor_var user = VORMel3DClippingToolbox::GetUserVODFromSPL(link);
  // With no space object on the path, the link itself comes back.
  EXPECT_TRUE(user->IsEqual(link));

  Build(NewBody({3}), nullptr);
  // The tree was rebuilt, so the link has to be made again from the new instances.
  link = Link({ia, ib});
  user = VORMel3DClippingToolbox::GetUserVODFromSPL(link);
  ASSERT_TRUE(user);
  EXPECT_FALSE(user->IsEqual(link));
  // A is the reference found, so the user's descriptor ends at IA and no longer reaches IB.
  EXPECT_EQ(1, PathOf(user).Size());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceObjectLinkTest, DesignatedObjectAnswersBeforeThePath) {
  Build(NewBody({3}), nullptr);
  PLMIOmbVirtualObjectDescriptor_var link = Link({ia, ib});
  VORIMel3DSpaceClipping_var leaf = VORTestSpaceObject::Create(NewBody({3}), 0);
  link->SetLeafObject(leaf);
  // Both the leaf and A are valid here, so the answer shows which of them is asked first.
  VORBaseUnknown_var answer = VORMel3DClippingToolbox::GetSpaceObjectClipping(link);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->IsEqual(leaf));
  EXPECT_TRUE(VORMel3DClippingToolbox::GetSpaceObjectClippingOnTarget(link)->IsEqual(leaf));

  // An invalid designated object leaves the answer to the path.
  VORIMel3DSpaceClipping_var open = VORTestSpaceObject::Create(NewBody({2}), 0);
  link->SetLeafObject(open);
  // The search on the target alone has no fallback and gives nothing, whereas the general search
  // below goes on to A.
  EXPECT_FALSE(VORMel3DClippingToolbox::GetSpaceObjectClippingOnTarget(link));
  answer = VORMel3DClippingToolbox::GetSpaceObjectClipping(link);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->IsEqual(a));
  EXPECT_TRUE(log.Assertions().empty());
}

// An empty link is misuse by the caller: it is logged, and the call still returns an empty answer.
TEST_F(SpaceObjectLinkTest, EmptyLinkAssertsEverywhere) {
  PLMIOmbVirtualObjectDescriptor_var none;
  VORPathElement rootPath;
  EXPECT_EQ(nullptr, VORMel3DClippingToolbox::BuildPathElementFromSPL(rootPath, none));
  EXPECT_FALSE(VORMel3DClippingToolbox::GetSpaceObjectClipping(none));
  EXPECT_FALSE(VORMel3DClippingToolbox::GetSpaceObjectClippingOnTarget(none));
  PLMIOmbVirtualObjectDescriptor* found = nullptr;
  EXPECT_FALSE(VORMel3DClippingToolbox::GetSpaceObjectClippingOnPOFI(none, &found));
  EXPECT_EQ(nullptr, found);
  EXPECT_FALSE(VORMel3DClippingToolbox::GetUserVODFromSPL(none));
  // GetSpaceObjectClipping asserts once itself; GetUserVODFromSPL through the search.
  EXPECT_EQ(5u, log.Assertions().size());
  for (const std::string& text : log.Assertions()) EXPECT_NE(std::string::npos, text.find("ON POINTER : NULL handler"));
}

TEST_F(SpaceObjectLinkTest, PathFromTheRootDownToTheLinkedObject) {
  Build(nullptr, nullptr);
  VORPathElement rootPath;
  // The path to extend starts with an occurrence of the root, not with the root reference itself.
  rootPath.AddChildElement(RootOccurrence());
  PLMIOmbVirtualObjectDescriptor_var link = Link({ia, ib});

  VORPathElement* path = VORMel3DClippingToolbox::BuildPathElementFromSPL(rootPath, link);
  ASSERT_NE(nullptr, path);
  // The root occurrence, then one occurrence for IA and one for IB.
  ASSERT_EQ(3, path->GetSize());
  EXPECT_TRUE((*path)[0]->IsEqual(rootPath[0]));
  VORBaseUnknown_var instance;
  // The path holds occurrences, so the instance has to be asked for before it can be compared with
  // ib.
  VORIPLMNavOccurrence_var((*path)[2])->GetInstance(instance);
  EXPECT_TRUE(instance->IsEqual(ib));
  // The returned path belongs to the caller, who releases it before the pointer is used again.
  path->Release();

  // A designated object ends the path as its leaf.
  VORIMel3DSpaceClipping_var leaf = VORTestSpaceObject::Create(nullptr, 0);
  link->SetLeafObject(leaf);
  path = VORMel3DClippingToolbox::BuildPathElementFromSPL(rootPath, link);
  ASSERT_NE(nullptr, path);
  ASSERT_EQ(4, path->GetSize());
  EXPECT_TRUE((*path)[3]->IsEqual(leaf));
  path->Release();

  // One that builds its own place extends the path itself.
  VORBaseUnknown_var builder;
  builder.Attach(new VORTestPathBuilder);
  link->SetLeafObject(builder);
  path = VORMel3DClippingToolbox::BuildPathElementFromSPL(rootPath, link);
  ASSERT_NE(nullptr, path);
  // The three occurrences plus the two entries the builder adds; a leaf appended in the usual way
  // would give 4.
  EXPECT_EQ(5, path->GetSize());
  path->Release();
  // A path it hands back with a failure is dropped, not leaked nor passed on.
  static_cast<VORTestPathBuilder*>(builder._raw())->fail = true;
  EXPECT_EQ(nullptr, VORMel3DClippingToolbox::BuildPathElementFromSPL(rootPath, link));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceObjectLinkTest, PathNeedsAnOccurrenceOfTheLinksRoot) {
  Build(nullptr, nullptr);
  PLMIOmbVirtualObjectDescriptor_var link = Link({ia});
  VORPathElement notAnOccurrence;
  // Puts in the product reference itself, which does not answer as an occurrence, so the null
  // handler assertion is expected.
  notAnOccurrence.AddChildElement(root);
  EXPECT_EQ(nullptr, VORMel3DClippingToolbox::BuildPathElementFromSPL(notAnOccurrence, link));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));

  // The root occurrence of another product cannot lead to the link's instances.
  VORBaseUnknown_var other = VORPLMProductReference::Create("Other");
  VORBaseUnknown_var otherOccurrence;
  VORPLMOccurrenceWrapper(other._raw()).GetRootOccurrence(otherOccurrence);
  VORPathElement otherPath;
  otherPath.AddChildElement(otherOccurrence);
  // Here the occurrence is real, but Other has no instance IA. The failure is therefore logged
  // with a different text, which the first refusal cannot have supplied.
  EXPECT_EQ(nullptr, VORMel3DClippingToolbox::BuildPathElementFromSPL(otherPath, link));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

}  // namespace
