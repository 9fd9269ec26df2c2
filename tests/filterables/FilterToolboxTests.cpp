// Path checks, assembly-link comparisons, descriptors and the copy and clean-up of filters.
#include "FilterTestSupport.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORHostProductStructure.h"
#include "VORIPLMNavRepInstance.h"
#include "VORMelFilterToolbox.h"
#include "VORPathElement.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORSceneGraphFaults.h"

// A representation instance of a product, as a path through a part shows it.
class VORTestRepInstance : public VORIPLMNavRepInstance {
  VOR_DECLARE_CLASS(VORTestRepInstance)
 public:
  HRESULT GetAggregatingObject(VORBaseUnknown_var& oFather) override {
    // Success with a null father: the instance stands alone, and a caller that climbs from it
    // finds nothing above.
    oFather = nullptr;
    return S_OK;
  }
  HRESULT GetRepReference(VORBaseUnknown_var& oRepReference) override {
    oRepReference = nullptr;
    return S_OK;
  }
  // Succeeds without touching the list, so the instance reports no occurrences.
  HRESULT ListRepOccurrences(VORBaseUnknown*, VORListPtrVORIPLMNavEntity&) override { return S_OK; }
};
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORTestRepInstance, Implementation, VORIPLMNavRepInstance)

namespace {

VORBaseUnknown_var NewRepInstance() {
  VORBaseUnknown_var rep;
  rep.Attach(new VORTestRepInstance);
  return rep;
}

// A plain object that answers no PLM interface: a body or a feature of a part.
VORBaseUnknown_var NewPlain() {
  VORBaseUnknown_var plain;
  // A path element serves as the plain object: it can be counted and compared like any other, and
  // no PLM interface is expected of it.
  plain.Attach(new VORPathElement);
  return plain;
}

// Owns a path built from its elements.
struct Path {
  // The elements are added from the top down. The path itself is made by the member initializer,
  // which runs before this body.
  explicit Path(std::initializer_list<VORBaseUnknown*> iElements) {
    for (VORBaseUnknown* element : iElements) path->AddChildElement(element);
  }
  ~Path() { path->Release(); }
  // Two owners of one raw path would release it twice, so copying is ruled out.
  Path(const Path&) = delete;
  Path& operator=(const Path&) = delete;
  VORPathElement* path = new VORPathElement;
};

// Lists the elements as raw pointers, counted from 0, so that whole paths can be compared in one
// expectation. The pointers hold no reference and are good only while the path and its elements
// live.
std::vector<VORBaseUnknown*> Elements(const VORPathElement* iPath) {
  std::vector<VORBaseUnknown*> elements;
  for (int i = 0; i < iPath->GetSize(); ++i) elements.push_back((*iPath)[i]);
  return elements;
}

class FilterToolboxTest : public FilterFixture {
 protected:
  // An injected failure must not reach the next test, and the destructor runs even when an ASSERT
  // leaves a test early.
  ~FilterToolboxTest() override { VORSceneGraphFaults::Clear(); }
  VORHostProductStructure product;
};
}  // namespace

TEST_F(FilterToolboxTest, AValidPathStartsAtAReferenceOrARootOccurrence) {
  VORBaseUnknown_var plain = NewPlain();
  // The occurrences are kept in variables because the table below holds raw pointers only.
  VORBaseUnknown_var rootOccurrence = product.Occurrence();
  VORBaseUnknown_var childOccurrence = product.Occurrence(product.I1());
  struct Case {
    const char* name;
    VORBaseUnknown* top;
    unsigned char expected;
    bool asserts;
  } cases[] = {
      {"reference", product.Root(), 1, false},
      {"root occurrence", rootOccurrence, 1, false},
      {"occurrence below the root", childOccurrence, 0, true},
      {"no PLM element", plain, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // The leaf is the same plain object in every case, so only the top element can change the
    // answer.
    Path path{c.top, plain};
    EXPECT_EQ(c.expected, VORMelFilterToolbox::CheckValidPath(path.path));
    // Both refusals answer 0, but they differ in the log: an occurrence below the root asserts,
    // while a top element outside PLM is turned down silently.
    EXPECT_EQ(c.asserts, log.Saw("BOOL IS FALSE"));
  }
  log.Clear();
  EXPECT_EQ(0, VORMelFilterToolbox::CheckValidPath(nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER "));
}

TEST_F(FilterToolboxTest, AFilterablePathIsCutToItsLeafUnderTheRepresentation) {
  VORBaseUnknown_var rep = NewRepInstance(), body = NewPlain(), feature = NewPlain();
  // The cut keeps everything down to the representation instance and then the leaf. Of the five
  // elements only the body between the two is dropped, which leaves four.
  Path full{product.Root(), product.I1(), rep, body, feature};
  VORPathElement* cut = VORMelFilterToolbox::ExtractValidFilterablePath(full.path);
  ASSERT_NE(nullptr, cut);
  EXPECT_EQ((std::vector<VORBaseUnknown*>{product.Root(), product.I1(), rep, feature}), Elements(cut));
  // The cutting is done on a clone, so the caller's path keeps its five elements. The clone
  // belongs to the caller and has to be released.
  EXPECT_EQ(5, full.path->GetSize());
  cut->Release();

  // Without a representation instance only the leaf is kept.
  Path bare{product.Root(), body, feature};
  cut = VORMelFilterToolbox::ExtractValidFilterablePath(bare.path);
  ASSERT_NE(nullptr, cut);
  EXPECT_EQ((std::vector<VORBaseUnknown*>{feature}), Elements(cut));
  cut->Release();

  // A path that starts at a body is not valid. It gives null without an assertion, unlike the
  // failed clone further down.
  Path invalid{body, feature};
  EXPECT_EQ(nullptr, VORMelFilterToolbox::ExtractValidFilterablePath(invalid.path));
  EXPECT_TRUE(log.Assertions().empty());

  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::PathClone);
  EXPECT_EQ(nullptr, VORMelFilterToolbox::ExtractValidFilterablePath(full.path));
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(FilterToolboxTest, PLMComponentsAndOccurrencesArePLMElements) {
  VORBaseUnknown_var occurrence = product.Occurrence(product.I1());
  EXPECT_EQ(1, VORMelFilterToolbox::IsPLMComponent(VORBaseUnknown_var(product.Root())));
  EXPECT_EQ(1, VORMelFilterToolbox::IsPLMComponent(VORBaseUnknown_var(product.I1())));
  EXPECT_EQ(1, VORMelFilterToolbox::IsPLMComponent(occurrence));
  EXPECT_EQ(0, VORMelFilterToolbox::IsPLMComponent(NewPlain()));
  EXPECT_TRUE(log.Assertions().empty());
  // A null object and a plain object both answer 0, but only the null one asserts. That is why the
  // log is checked for being empty just before this call.
  EXPECT_EQ(0, VORMelFilterToolbox::IsPLMComponent(VORBaseUnknown_var()));
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(FilterToolboxTest, LinksAreEqualWhenTheyDesignateOneTarget) {
  VORBaseUnknown_var first = product.CreateASMLink(product.Occurrence(product.I1()));
  // A second link object for the same occurrence path. It must equal the first by what it
  // designates, since the two are not the same object.
  VORBaseUnknown_var second = product.CreateASMLink(product.Occurrence(product.I1()));
  VORBaseUnknown_var other = product.CreateASMLink(product.Occurrence(product.I2()));
  VORBaseUnknown_var unlinked = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  VORBaseUnknown_var unlinked2 = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  EXPECT_EQ(1, VORMelFilterToolbox::IsASMLinkEqual(first, first));
  EXPECT_EQ(1, VORMelFilterToolbox::IsASMLinkEqual(first, second));
  EXPECT_EQ(0, VORMelFilterToolbox::IsASMLinkEqual(first, other));
  // A link is equal to itself even without a target, so identity alone is enough. The next check
  // shows that two such links are still different.
  EXPECT_EQ(1, VORMelFilterToolbox::IsASMLinkEqual(unlinked, unlinked));
  // Links without a target have no key: they must not pass for links of one target.
  EXPECT_EQ(0, VORMelFilterToolbox::IsASMLinkEqual(unlinked, unlinked2));
  EXPECT_EQ(0, VORMelFilterToolbox::IsASMLinkEqual(unlinked, first));
  EXPECT_TRUE(log.Assertions().empty());
  // An object that is not a link answers 0 and also asserts, so this call comes after the check
  // for an empty log.
  EXPECT_EQ(0, VORMelFilterToolbox::IsASMLinkEqual(first, NewPlain()));
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(FilterToolboxTest, TheRootProductOfALinkIsItsDescriptorsRoot) {
  VORBaseUnknown_var link = product.CreateASMLink(product.Occurrence(product.I1(), product.I3()));
  // The occurrence goes through I1 and then I3, yet the answer is the product at the top and not
  // the inner reference that holds I3.
  VORBaseUnknown_var root = VORMelFilterToolbox::GetASMLinkRootProduct(link);
  EXPECT_TRUE(root && root->IsEqual(product.Root()));
  EXPECT_TRUE(log.Assertions().empty());
  // The link without a link asserts itself when asked for it; the toolbox adds nothing of its own.
  EXPECT_FALSE(VORMelFilterToolbox::GetASMLinkRootProduct(VORPlxFilterFactoryPrivateToolbox::CreateASMLink()));
  EXPECT_EQ(1u, log.Assertions().size());
  // Removes the assertion just counted, so that the message looked for below can only come from
  // the next call.
  log.Clear();
  EXPECT_FALSE(VORMelFilterToolbox::GetASMLinkRootProduct(NewPlain()));
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(FilterToolboxTest, APathIsFilterableByItsLeafInTheStrategysContexts) {
  VORIPlxFilterStrategy_var strategy(static_cast<VORBaseUnknown*>(layout.Strategy()));
  ASSERT_TRUE(strategy);
  // The last argument of NewObject decides the first two cases: 1 makes an object that can be
  // filtered, 2 one that cannot. The plain object covers a leaf that does not take part in
  // filtering at all.
  VORBaseUnknown_var shown = NewObject("Shown", 1), hidden = NewObject("Hidden", 2), plain = NewPlain();
  struct Case {
    const char* name;
    VORBaseUnknown* leaf;
    unsigned char expected;
  } cases[] = {{"filterable", shown, 1}, {"not filterable", hidden, 0}, {"no filterable", plain, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Path path{product.Root(), c.leaf};
    EXPECT_EQ(c.expected, VORMelFilterToolbox::IsFilterable(strategy, path.path));
  }
  EXPECT_TRUE(log.Assertions().empty());
  // Without a strategy both calls give their empty answer, 0 and null, and two assertions are
  // logged in all.
  Path path{shown};
  EXPECT_EQ(0, VORMelFilterToolbox::IsFilterable(nullptr, path.path));
  EXPECT_EQ(nullptr, VORMelFilterToolbox::CreatePathFromPathOfRefInst(nullptr, path.path));
  EXPECT_EQ(2u, log.Assertions().size());
}

TEST_F(FilterToolboxTest, AnEmptyDescriptorBelongsToTheCallerAlone) {
  PLMIOmbVirtualObjectDescriptor_var descriptor = VORMelFilterToolbox::CreateEmptyVOD();
  ASSERT_TRUE(descriptor);
  // A count of one shows that nobody else holds the descriptor, so it goes away with the caller's
  // variable.
  EXPECT_EQ(1u, descriptor->_VORRefCount());
  VORBaseUnknown_var root;
  descriptor->GetRootComponent(root);
  EXPECT_FALSE(root);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterToolboxTest, DuplicationCopiesTheFirstThreeFlagsAndTheMatrixOfFilterableObjects) {
  VORBaseUnknown_var kept = NewObject("Kept"), turned = NewObject("Turned");
  // The last group of four holds an offset of 5, 6, 7. As the matrix is not the identity, a copy
  // that was skipped would show.
  const double elements[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
  for (VORBaseUnknown* object : {kept._raw(), turned._raw()}) {
    // All four flags are set to false so that a copied flag can be told from one left alone. In
    // the target the first three read false, while the fourth, which is not copied, reads true.
    for (auto type : {VORIPlxVisuFilterAccess::FilterFlag0, VORIPlxVisuFilterAccess::FilterFlag1,
                      VORIPlxVisuFilterAccess::FilterFlag2, VORIPlxVisuFilterAccess::FilterFlag3})
      ASSERT_EQ(S_OK, access->SetFilterInfo(object, type, false));
    ASSERT_EQ(S_OK, access->SetFilterMatrix(object, VOR4x4Matrix(elements)));
  }
  // Done after the flags and the matrix are stored: the source filter still knows both objects,
  // but this one can no longer be filtered. The duplication skips it, so the target counts one
  // object instead of two.
  VORMelAttrAccessToolbox::SetInteger(turned, "Filterable", 2);

  VORIPlxVisuFilterAccess_var target(layout.CreateFilter(VORPlxDisplayingMode));
  ASSERT_EQ(S_OK, VORMelFilterToolbox::DuplicateFilterInfo(access, target));
  unsigned int count = 0;
  target->GetObjectCount(count);
  EXPECT_EQ(1u, count);
  for (auto [type, expected] : {std::pair{VORIPlxVisuFilterAccess::FilterFlag0, false},
                                std::pair{VORIPlxVisuFilterAccess::FilterFlag1, false},
                                std::pair{VORIPlxVisuFilterAccess::FilterFlag2, false},
                                std::pair{VORIPlxVisuFilterAccess::FilterFlag3, true}}) {
    // Starts at the opposite of the expected value, so a query that writes nothing fails the
    // check.
    bool flag = !expected;
    target->GetFilterInfo(kept, type, flag);
    EXPECT_EQ(expected, flag) << type;
  }
  VOR4x4Matrix matrix;
  target->GetFilterMatrix(kept, matrix);
  EXPECT_TRUE(matrix == VOR4x4Matrix(elements));

  EXPECT_EQ(E_UNEXPECTED, VORMelFilterToolbox::DuplicateFilterInfo(access, VORIPlxVisuFilterAccess_var()));
}

TEST_F(FilterToolboxTest, CleaningRemovesOnlyTheInvalidObjects) {
  VORBaseUnknown_var good = NewObject("Good"), bad = NewObject("Bad");
  for (VORBaseUnknown* object : {good._raw(), bad._raw()})
    ASSERT_EQ(S_OK, access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true));

  // Both objects are still valid, so this first cleaning must succeed and keep both.
  EXPECT_EQ(S_OK, VORMelFilterToolbox::CleanFilter(filter));
  unsigned int count = 0;
  access->GetObjectCount(count);
  EXPECT_EQ(2u, count);

  // The value 3 makes the object invalid for the filter. The next cleaning drops its record and
  // leaves the other, so the count goes from 2 to 1.
  VORMelAttrAccessToolbox::SetInteger(bad, "Filterable", 3);
  EXPECT_EQ(S_OK, VORMelFilterToolbox::CleanFilter(filter));
  access->GetObjectCount(count);
  EXPECT_EQ(1u, count);
  EXPECT_FALSE(RecordOf(bad));
  EXPECT_TRUE(RecordOf(good));
  EXPECT_TRUE(log.Assertions().empty());

  EXPECT_EQ(E_UNEXPECTED, VORMelFilterToolbox::CleanFilter(nullptr));
  // A valid object that is not a filter is refused with the same code as a null pointer.
  EXPECT_EQ(E_UNEXPECTED, VORMelFilterToolbox::CleanFilter(good));
}

TEST_F(FilterToolboxTest, CleaningDeletesARecordThatLostItsObject) {
  VORBaseUnknown_var good = NewObject("Good");
  ASSERT_EQ(S_OK, access->SetFilterInfo(good, VORIPlxVisuFilterAccess::FilterFlag0, true));
  // The record is created directly, and not through SetFilterInfo, so that the test holds it and
  // can break it.
  VORBaseUnknown_var record = VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(filter, NewObject("Lost"));
  // Cuts the record off from its object while it stays in the filter, which is the state that the
  // cleaning has to repair.
  VORMelAttrAccessToolbox::UnsetExternalLink(record, "FilteredObject");
  VORIPlxVisuFilterAccessListener_var listener = VORTestFilterListener::Create();
  // The listener is added after the records are made, so anything it hears comes from the
  // cleaning.
  access->AddListener(listener);

  EXPECT_EQ(S_OK, VORMelFilterToolbox::CleanFilter(filter));
  // The variable still refers to the record, so its deletion shows as IsNull and not as an empty
  // variable.
  EXPECT_TRUE(record->IsNull());
  unsigned int count = 0;
  access->GetObjectCount(count);
  EXPECT_EQ(1u, count);
  EXPECT_TRUE(RecordOf(good));
  // Nobody can be told of an object that is gone.
  EXPECT_TRUE(VORTestFilterListener::From(listener)->notices.empty());
  // Ends the subscription made above before the fixture is taken down.
  access->RemoveListener(listener);
}
