// Assembly links made from occurrences and from scene paths, and the path checks of assembly-link filtering.
#include "FilterTestSupport.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORHostProductStructure.h"
#include "VORIMelSupplementalGeometry.h"
#include "VORIPLMNavInstance.h"
#include "VORIPLMNavReference.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORISpecObject.h"
#include "VORMelFilterToolbox.h"
#include "VORPathElement.h"

// A product reference that holds the supplemental geometry of a drawing; it aggregates nothing.
class VORTestSupplementalReference : public VORIPLMComponent {
  VOR_DECLARE_CLASS(VORTestSupplementalReference)
 public:
  VORUnicodeString GetPLMName() override { return "Supplemental"; }
  int IsRemoved() override { return 0; }
  // Answers two interfaces from members of this object and leaves the rest, including a null oPPV,
  // to the base class. Toolbox code that asks for either interface therefore sees a navigable
  // reference marked as supplemental geometry.
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override {
    if (oPPV && (iIID == VORIPLMNavReference::ClassId() || iIID == VORIMelSupplementalGeometry::ClassId())) {
      // Both branches are cast to the common base because the conditional needs one type for _nav
      // and _marker.
      VORBaseUnknown* facet = iIID == VORIPLMNavReference::ClassId() ? static_cast<VORBaseUnknown*>(&_nav)
                                                                     : static_cast<VORBaseUnknown*>(&_marker);
      // The reference is counted before it is handed out, so the caller's Release balances it.
      facet->AddRef();
      *oPPV = facet;
      return S_OK;
    }
    return VORIPLMComponent::QueryInterface(iIID, oPPV);
  }
  using VORBaseUnknown::QueryInterface;
  VORTestSupplementalReference() {
    // The facets are members, already constructed when this body runs, so each can be told here
    // which object it belongs to.
    _nav._VORSetPrincipal(this);
    _marker._VORSetPrincipal(this);
  }

 private:
  struct Nav : VORIPLMNavReference {
    // The comma operator empties the caller's list and then yields S_OK: the query succeeds with
    // no children, and a reused list keeps no entries from an earlier call. The two listings below
    // do the same.
    HRESULT ListInstances(VORListPtrVORIPLMNavEntity& oList) override { return oList.RemoveAll(), S_OK; }
    HRESULT ListRepInstances(VORListPtrVORIPLMNavEntity& oList) override { return oList.RemoveAll(), S_OK; }
    HRESULT ListChildEntities(int, int, VORListPtrVORIPLMNavEntity& oList) override {
      return oList.RemoveAll(), S_OK;
    }
  } _nav;
  struct Marker : VORIMelSupplementalGeometry {
  } _marker;
};
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORTestSupplementalReference, Implementation, VORIPLMComponent)

namespace {
// Owns a scene path for the length of a scope. The elements are added in the order given, so the
// list reads from the top of the path down to its leaf.
struct Path {
  explicit Path(std::initializer_list<VORBaseUnknown*> iElements) {
    for (VORBaseUnknown* element : iElements) path->AddChildElement(element);
  }
  ~Path() { path->Release(); }
  // A copy would hold the same raw pointer, and both destructors would release it.
  Path(const Path&) = delete;
  Path& operator=(const Path&) = delete;
  VORPathElement* path = new VORPathElement;
};

// The reference that an instance instantiates, such as the one between I1 and the I3 below it. The
// argument must answer VORIPLMNavInstance, because the result of the query is used at once.
VORBaseUnknown_var ReferenceOf(VORBaseUnknown* iInstance) {
  VORBaseUnknown_var reference;
  VORIPLMNavInstance_var(iInstance)->GetReference(reference);
  return reference;
}

class ASMLinkToolboxTest : public FilterFixture {
 protected:
  // Sets the valid product on the fixture's layout before handing out that layout's strategy, so
  // the path checks have a product to measure levels from.
  VORIPlxFilterStrategy_var StrategyFor(VORBaseUnknown* iValidProduct) {
    layout.SetProduct(iValidProduct, nullptr);
    return VORIPlxFilterStrategy_var(static_cast<VORBaseUnknown*>(layout.Strategy()));
  }
  // The instances that the descriptor of a link designates (the link turns the information into a descriptor).
  std::vector<VORBaseUnknown*> Designated(const VORBaseUnknown_var& iLink) {
    PLMIOmbVirtualObjectDescriptor_var descriptor(VORIPlxFilterLinkInfo_var(iLink)->GetLinkInfo());
    // EXPECT and an early return are used because the ASSERT macros of GoogleTest only work in
    // functions that return void. A null descriptor fails the test and gives an empty list instead
    // of being dereferenced.
    EXPECT_TRUE(descriptor);
    std::vector<VORBaseUnknown*> designated;
    if (!descriptor) return designated;
    VORListValVORBaseUnknown_var instances;
    descriptor->GetComponentPath(instances);
    // The list counts from 1. GetImpl reduces each entry to the implementation object, the same
    // form as the expected pointers in the tests, so the vectors can be compared by address.
    for (int i = 1; i <= instances.Size(); ++i) designated.push_back(instances[i]->GetImpl());
    return designated;
  }
  VORHostProductStructure product;
};
}  // namespace

TEST_F(ASMLinkToolboxTest, ALinkFromAnOccurrenceListsTheInstancesBelowTheRoot) {
  VORBaseUnknown_var deep = product.Occurrence(product.I1(), product.I3());
  VORBaseUnknown_var a = ReferenceOf(product.I1());
  struct Case {
    const char* name;
    VORBaseUnknown* root;
    std::vector<VORBaseUnknown*> designated;
  } cases[] = {
      {"from the top", product.Root(), {product.I1()->GetImpl(), product.I3()->GetImpl()}},
      {"from an inner reference", a, {product.I3()->GetImpl()}},
  };
  // One occurrence, reached through I1 and then I3, is linked from two roots. From the top product
  // the link lists I1 and I3. From the reference of I1 it lists I3 alone, since I1 lies above that
  // root.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VORBaseUnknown_var link = VORMelFilterToolbox::CreateASMLinkFromOccurrence(c.root, deep);
    ASSERT_TRUE(link);
    EXPECT_EQ(c.designated, Designated(link));
  }
  // The root occurrence of R itself: the information designates R alone, through no instance.
  VORBaseUnknown_var link = VORMelFilterToolbox::CreateASMLinkFromOccurrence(product.Root(), product.Occurrence());
  ASSERT_TRUE(link);
  EXPECT_TRUE(Designated(link).empty());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ASMLinkToolboxTest, AnOccurrenceOutsideTheRootMakesNoLink) {
  VORBaseUnknown_var a = ReferenceOf(product.I1());
  // The occurrence of I2 does not pass through the reference of I1, so it cannot be expressed from
  // that root. The call gives no link and asserts.
  EXPECT_FALSE(VORMelFilterToolbox::CreateASMLinkFromOccurrence(a, product.Occurrence(product.I2())));
  EXPECT_FALSE(log.Assertions().empty());
  // Cleared so that the count below covers just the next two calls: one without a root, one given
  // the instance I1 where an occurrence is expected.
  log.Clear();
  EXPECT_FALSE(VORMelFilterToolbox::CreateASMLinkFromOccurrence(nullptr, product.Occurrence()));
  EXPECT_FALSE(VORMelFilterToolbox::CreateASMLinkFromOccurrence(product.Root(), product.I1()));
  EXPECT_EQ(2u, log.Assertions().size());
}

TEST_F(ASMLinkToolboxTest, APathIsValidForLinksOnlyWithALevelBelowTheValidProduct) {
  VORBaseUnknown_var feature = NewObject("Pad");
  VORBaseUnknown_var root = product.Occurrence(), child = product.Occurrence(product.I1());
  VORIPlxFilterStrategy_var strategy = StrategyFor(product.Root());
  // The occurrence of I1 is the level below the valid product that the check asks for. The second
  // path goes from the product straight to the feature and has no such level.
  Path below{root, child, feature};
  Path atTheProduct{product.Root(), feature};
  EXPECT_EQ(S_OK, VORMelFilterToolbox::IsPathValidForASMLinkFiltering(strategy, below.path));
  EXPECT_EQ(S_FALSE, VORMelFilterToolbox::IsPathValidForASMLinkFiltering(strategy, atTheProduct.path));
  EXPECT_TRUE(log.Assertions().empty());
  // Comes after the check for an empty log. A missing path is an error with its own code, unlike
  // the S_FALSE of a path that merely does not qualify.
  EXPECT_EQ(E_UNEXPECTED, VORMelFilterToolbox::IsPathValidForASMLinkFiltering(strategy, nullptr));

  // This layout is never given a product here, so the path accepted above gets S_FALSE from its
  // strategy.
  VORHostFilterLayout other("Other");
  VORIPlxFilterStrategy_var without(static_cast<VORBaseUnknown*>(other.Strategy()));
  ASSERT_TRUE(without);
  EXPECT_EQ(S_FALSE, VORMelFilterToolbox::IsPathValidForASMLinkFiltering(without, below.path));
}

TEST_F(ASMLinkToolboxTest, ALinkFromAPathDesignatesTheInstancesBelowTheValidProductAndTheFeature) {
  VORBaseUnknown_var feature = NewObject("Pad");
  VORBaseUnknown_var root = product.Occurrence(), child = product.Occurrence(product.I1()),
                     grandChild = product.Occurrence(product.I1(), product.I3());
  VORIPlxFilterStrategy_var strategy = StrategyFor(product.Root());
  // Three occurrences and a feature give a link with two instances, I1 and I3: the root occurrence
  // stands for the valid product and is reported as the root, while the feature becomes the leaf.
  Path path{root, child, grandChild, feature};
  VORBaseUnknown_var link = VORMelFilterToolbox::CreateASMLinkFromPath(strategy, path.path);
  ASSERT_TRUE(link);
  PLMIOmbVirtualObjectDescriptor_var descriptor(VORIPlxFilterLinkInfo_var(link)->GetLinkInfo());
  ASSERT_TRUE(descriptor);
  EXPECT_EQ(S_OK, descriptor->CheckDescriptor());
  VORListValVORBaseUnknown_var instances;
  descriptor->GetComponentPath(instances);
  ASSERT_EQ(2, instances.Size());
  EXPECT_TRUE(instances[1]->IsEqual(product.I1()));
  EXPECT_TRUE(instances[2]->IsEqual(product.I3()));
  VORBaseUnknown_var leaf;
  descriptor->GetLeafObject(leaf);
  // The null test comes first so that a missing leaf fails the expectation instead of crashing the
  // test.
  EXPECT_TRUE(leaf && leaf->IsEqual(feature));
  EXPECT_TRUE(VORMelFilterToolbox::GetASMLinkRootProduct(link)->IsEqual(product.Root()));

  // A path that stops at the valid product designates nothing below it.
  Path atTheProduct{product.Root(), feature};
  EXPECT_FALSE(VORMelFilterToolbox::CreateASMLinkFromPath(strategy, atTheProduct.path));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ASMLinkToolboxTest, FeaturesUnderSupplementalGeometryMakeALinkWithoutOccurrence) {
  VORBaseUnknown_var supplemental;
  supplemental.Attach(new VORTestSupplementalReference);
  VORBaseUnknown_var sketch = NewObject("Sketch"), point = NewObject("Point");
  VORIPlxFilterStrategy_var strategy = StrategyFor(product.Root());
  Path path{supplemental, sketch, point};
  // S_FALSE here does not mean that no link can be made: the path has no occurrence below the
  // valid product, yet the next call makes a link from it. Callers cannot use this check to
  // predict the result of CreateASMLinkFromPath.
  EXPECT_EQ(S_FALSE, VORMelFilterToolbox::IsPathValidForASMLinkFiltering(strategy, path.path));
  VORBaseUnknown_var link = VORMelFilterToolbox::CreateASMLinkFromPath(strategy, path.path);
  ASSERT_TRUE(link);
  PLMIOmbVirtualObjectDescriptor_var descriptor(VORIPlxFilterLinkInfo_var(link)->GetLinkInfo());
  ASSERT_TRUE(descriptor);
  VORBaseUnknown_var leaf;
  descriptor->GetLeafObject(leaf);
  EXPECT_TRUE(leaf && leaf->IsEqual(point));
  VORBaseUnknown_var root;
  descriptor->GetRootComponent(root);
  // The supplemental reference becomes the root of the descriptor, although the strategy's valid
  // product is a different one.
  EXPECT_TRUE(root && root->IsEqual(supplemental));

  // With an occurrence on the way the path belongs to the product, not to the supplemental geometry.
  VORBaseUnknown_var occurrence = product.Occurrence(product.I2());
  Path mixed{supplemental, occurrence, point};
  EXPECT_FALSE(VORMelFilterToolbox::CreateASMLinkFromPath(strategy, mixed.path));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ASMLinkToolboxTest, ALinkTurnsBackIntoThePathItWasMadeFrom) {
  VORBaseUnknown_var body = NewObject("Body"), feature = NewObject("Pad");
  // The father is set on the feature but left out of the original path. The path made from the
  // link therefore has five elements where the original had four.
  ASSERT_EQ(S_OK, VORISpecObject_var(feature)->SetFather(body));
  VORBaseUnknown_var root = product.Occurrence(), child = product.Occurrence(product.I1()),
                     grandChild = product.Occurrence(product.I1(), product.I3());
  VORIPlxFilterStrategy_var strategy = StrategyFor(product.Root());
  Path original{root, child, grandChild, feature};
  VORBaseUnknown_var link = VORMelFilterToolbox::CreateASMLinkFromPath(strategy, original.path);
  ASSERT_TRUE(link);

  // The path comes back as a raw pointer that the caller must release, as is done once its
  // elements have been checked.
  VORPathElement* path = VORMelFilterToolbox::CreatePathFromASMLink(strategy, link);
  ASSERT_NE(nullptr, path);
  // The leaf feature comes with its fathers, from the top-most down.
  ASSERT_EQ(5, path->GetSize());
  // Occurrences do not come back as such: the root occurrence returns as the product reference,
  // and the ones below it as the instances I1 and I3.
  EXPECT_TRUE((*path)[0]->IsEqual(product.Root()));
  EXPECT_TRUE((*path)[1]->IsEqual(product.I1()));
  EXPECT_TRUE((*path)[2]->IsEqual(product.I3()));
  EXPECT_TRUE((*path)[3]->IsEqual(body));
  EXPECT_TRUE((*path)[4]->IsEqual(feature));
  path->Release();
  EXPECT_TRUE(log.Assertions().empty());

  EXPECT_EQ(nullptr, VORMelFilterToolbox::CreatePathFromASMLink(strategy, nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER "));
}

TEST_F(ASMLinkToolboxTest, ALinkFromAnOccurrenceResolvesAndIsFilterable) {
  VORBaseUnknown_var a = ReferenceOf(product.I1());
  // Each case holds its occurrence in a smart pointer, because the occurrence is made inside the
  // table and must last through the loop. The roots are raw pointers, and the variable declared
  // above the table holds the inner reference.
  struct Case {
    const char* name;
    VORBaseUnknown* root;
    VORBaseUnknown_var occurrence;
  } cases[] = {
      {"below the top", product.Root(), product.Occurrence(product.I1(), product.I3())},
      {"below an inner reference", a, product.Occurrence(product.I1(), product.I3())},
      {"the root occurrence itself", product.Root(), product.Occurrence()},
  };
  std::vector<VORBaseUnknown_var> links;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VORBaseUnknown_var link = VORMelFilterToolbox::CreateASMLinkFromOccurrence(c.root, c.occurrence);
    ASSERT_TRUE(link);
    PLMIOmbVirtualObjectDescriptor_var descriptor(VORIPlxFilterLinkInfo_var(link)->GetLinkInfo());
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(S_OK, descriptor->CheckDescriptor());
    VORBaseUnknown_var root, rep;
    ASSERT_EQ(S_OK, descriptor->GetRootComponent(root));
    EXPECT_TRUE(root->IsEqual(c.root));
    // The root reference is the start of the path, not a representation at its end.
    descriptor->GetRepComponent(rep);
    EXPECT_FALSE(rep);
    // The link itself must be filterable in the layout's view and part, since it is the link that
    // is stored in the filter below.
    EXPECT_EQ(S_OK, VORIPlxVisuFilterable_var(link)->IsFilterable(layout.View(), layout.Part()));
    // Keeps the links referenced after each turn of the loop, while the filter is tested further
    // down.
    links.push_back(link);
    ASSERT_EQ(S_OK, access->SetFilterInfo(link, VORIPlxVisuFilterAccess::FilterFlag0, true));
  }
  // A modeler event that leaves the links resolvable keeps them all in the filter.
  ASSERT_EQ(3, ListSize("ObjectFilterList"));
  // I2 is on none of the three paths, so the event that its removal causes must leave the list at
  // three.
  product.RemoveInstance(product.I2());
  EXPECT_EQ(3, ListSize("ObjectFilterList"));
  // Removing an instance on their path drops the two links below it.
  product.RemoveInstance(product.I3());
  EXPECT_EQ(1, ListSize("ObjectFilterList"));
  EXPECT_TRUE(log.Assertions().empty());
}
