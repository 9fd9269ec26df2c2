// The filterable store of a strategy: filterables and paths filed under keys, the filing of every filterable
// ancestor (or the assembly link of an occurrence) under its own key, and weak references that never hold.
#include <vector>

#include "FilterTestSupport.h"
#include "VORHostProductStructure.h"
#include "VORMelProtectedServices.h"
#include "VORPathElement.h"
#include "VORPlxVisuHashObject.h"

// A filterable that answers a given code and records the contexts it was asked in.
class VORTestAnsweringFilterable : public VORIPlxVisuFilterable {
  VOR_DECLARE_CLASS(VORTestAnsweringFilterable)
 public:
  explicit VORTestAnsweringFilterable(HRESULT iAnswer) : answer(iAnswer) {}
  HRESULT IsFilterable(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override {
    asked2D = i2DContext;
    asked3D = i3DContext;
    return answer;
  }
  HRESULT AddListener(VORBaseUnknown*) override { return S_OK; }
  HRESULT RemoveListener(VORBaseUnknown*) override { return S_OK; }
  HRESULT GetRootObject(VORIPlxVisuFilterable_var&) override { return E_NOTIMPL; }
  HRESULT GetVisibleObject(VORIPlxVisuFilterable_var&) override { return E_NOTIMPL; }
  HRESULT GetBkgdObjectsToFilter(VORListValVORBaseUnknown_var&) override { return S_OK; }
  HRESULT answer;
  VORBaseUnknown* asked2D = nullptr;
  VORBaseUnknown* asked3D = nullptr;
};
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORTestAnsweringFilterable, Implementation, VORIPlxVisuFilterable)

namespace {
struct Path {
  explicit Path(std::initializer_list<VORBaseUnknown*> iElements) {
    for (VORBaseUnknown* element : iElements) path->AddChildElement(element);
  }
  ~Path() { path->Release(); }
  Path(const Path&) = delete;
  Path& operator=(const Path&) = delete;
  VORPathElement* path = new VORPathElement;
};

VORBaseUnknown_var Answering(HRESULT iAnswer) {
  VORTestAnsweringFilterable* object = new VORTestAnsweringFilterable(iAnswer);
  VORBaseUnknown_var handle(static_cast<VORBaseUnknown*>(object));
  object->Release();
  return handle;
}

const void* Key(VORBaseUnknown* iObject) { return iObject->GetImpl(0); }

class FilterableStoreTest : public FilterFixture {
 protected:
  VORIPlxFilterStrategy_var Strategy() {
    return VORIPlxFilterStrategy_var(static_cast<VORBaseUnknown*>(layout.Strategy()));
  }
  std::vector<const VORBaseUnknown*> Filed(VORPlxVisuHashObject& iStore, VORBaseUnknown* iObject) {
    VORListValVORBaseUnknown_var list;
    EXPECT_EQ(S_OK, iStore.GetFilterableList(Key(iObject), list));
    std::vector<const VORBaseUnknown*> objects;
    for (int i = 1; i <= list.Size(); ++i) objects.push_back(list[i]->GetImpl());
    return objects;
  }
  // The elements of the path filed under the object's key; empty when there is none.
  std::vector<const VORBaseUnknown*> PathOf(VORPlxVisuHashObject& iStore, VORBaseUnknown* iObject) {
    std::vector<const VORBaseUnknown*> elements;
    VORPathElement* path = iStore.GetPathElement(Key(iObject));
    if (!path) return elements;
    for (int i = 0; i < path->GetSize(); ++i) elements.push_back((*path)[i]->GetImpl());
    path->Release();
    return elements;
  }
};
}  // namespace

TEST_F(FilterableStoreTest, AFilterableIsFiledOnceAndALaterOneComesFirst) {
  VORBaseUnknown_var a = NewObject("A"), b = NewObject("B"), c = NewObject("C");
  Path first{a}, other{b};
  VORPlxVisuHashObject store(17, Strategy());
  EXPECT_EQ(S_OK, store.PutInStoreObject(Key(a), first.path, a));
  EXPECT_EQ(S_OK, store.PutInStoreObject(Key(a), first.path, a));
  EXPECT_EQ(std::vector<const VORBaseUnknown*>{a->GetImpl()}, Filed(store, a));
  // A second filterable under the known key goes first, and the first filing's path stays.
  EXPECT_EQ(S_OK, store.PutInStoreObject(Key(a), other.path, c));
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{c->GetImpl(), a->GetImpl()}), Filed(store, a));
  EXPECT_EQ(std::vector<const VORBaseUnknown*>{a->GetImpl()}, PathOf(store, a));
  // A one-element path files nothing more; an object that is no filterable files only the path.
  EXPECT_TRUE(Filed(store, b).empty());
  EXPECT_TRUE(PathOf(store, b).empty());
  EXPECT_EQ(S_OK, store.PutInStoreObject(Key(b), other.path, layout.View()));
  EXPECT_TRUE(Filed(store, b).empty());
  EXPECT_EQ(std::vector<const VORBaseUnknown*>{b->GetImpl()}, PathOf(store, b));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterableStoreTest, TheNearestFilterableAncestorIsFiledWithTheShorterPath) {
  struct Case {
    const char* name;
    HRESULT answer;
    bool filed;
  } cases[] = {
      {"filterable", S_OK, true},
      {"not filterable now", S_FALSE, true},
      {"invalid", VOR_S_FILTERABLE_INVALID, true},
      {"failing", E_FAIL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VORBaseUnknown_var top = NewObject("Top"), middle = Answering(c.answer), leaf = NewObject("Leaf");
    Path path{top, middle, leaf};
    {
      VORPlxVisuHashObject store(17, Strategy());
      ASSERT_EQ(S_OK, store.PutInStoreObject(Key(leaf), path.path, leaf));
      auto* asked = static_cast<VORTestAnsweringFilterable*>(middle._raw());
      // The store asks in the strategy's contexts, read at its construction.
      EXPECT_EQ(layout.View()->GetImpl(), asked->asked2D ? asked->asked2D->GetImpl() : nullptr);
      EXPECT_EQ(layout.Part()->GetImpl(), asked->asked3D ? asked->asked3D->GetImpl() : nullptr);
      EXPECT_TRUE(Filed(store, middle).empty());
      if (c.filed) {
        EXPECT_EQ((std::vector<const VORBaseUnknown*>{top->GetImpl(), middle->GetImpl()}), PathOf(store, middle));
        // Filing goes on upwards from the ancestor.
        EXPECT_EQ(std::vector<const VORBaseUnknown*>{top->GetImpl()}, PathOf(store, top));
      } else {
        EXPECT_TRUE(PathOf(store, middle).empty());
        // A failing element moves the walk up to the next one.
        EXPECT_EQ(std::vector<const VORBaseUnknown*>{top->GetImpl()}, PathOf(store, top));
      }
      EXPECT_EQ((std::vector<const VORBaseUnknown*>{top->GetImpl(), middle->GetImpl(), leaf->GetImpl()}),
                PathOf(store, leaf));
    }
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterableStoreTest, ALeafThatStandsHigherUpIsCutAtTheLeaf) {
  VORBaseUnknown_var a = NewObject("A"), b = NewObject("B");
  Path path{a, b, a};
  VORPlxVisuHashObject store(17, Strategy());
  ASSERT_EQ(S_OK, store.PutInStoreObject(Key(b), path.path, b));
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{a->GetImpl(), b->GetImpl(), a->GetImpl()}), PathOf(store, b));
  EXPECT_EQ(std::vector<const VORBaseUnknown*>{a->GetImpl()}, PathOf(store, a));
}

TEST_F(FilterableStoreTest, AnOccurrenceValidForLinksIsFiledUnderTheKeyOfItsLink) {
  VORHostProductStructure product;
  layout.SetProduct(product.Root(), nullptr);
  VORBaseUnknown_var root = product.Occurrence(), child = product.Occurrence(product.I1());
  VORBaseUnknown_var feature = NewObject("Pad");
  Path path{root, child, feature};
  VORPlxVisuHashObject store(17, Strategy());
  ASSERT_EQ(S_OK, store.PutInStoreObject(Key(feature), path.path, feature));
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{root->GetImpl(), child->GetImpl()}), PathOf(store, child));
  EXPECT_TRUE(Filed(store, child).empty());
  // The root occurrence has no level below the valid product: it stands for no link.
  EXPECT_TRUE(PathOf(store, root).empty());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterableStoreTest, TheStoreHoldsNothingAlive) {
  VORBaseUnknown_var keep = NewObject("Keep");
  VORBaseUnknown_var gone = NewObject("Gone");
  const void* goneKey = Key(gone);
  Path path{keep, gone};
  VORPlxVisuHashObject store(17, Strategy());
  ASSERT_EQ(S_OK, store.PutInStoreObject(goneKey, path.path, gone));
  ASSERT_EQ(S_OK, store.PutInStoreObject(goneKey, path.path, keep));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(gone));
  path.path->RemoveElement(gone);
  gone = VORBaseUnknown_var();
  VORListValVORBaseUnknown_var list;
  EXPECT_EQ(S_OK, store.GetFilterableList(goneKey, list));
  ASSERT_EQ(1, list.Size());
  EXPECT_EQ(keep->GetImpl(), list[1]->GetImpl());
  // The path cannot be rebuilt once one of its objects is gone.
  EXPECT_EQ(nullptr, store.GetPathElement(goneKey));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(FilterableStoreTest, BadInputAssertsAndAnswersUnexpected) {
  VORBaseUnknown_var a = NewObject("A");
  Path path{a};
  VORPlxVisuHashObject store(17, Strategy());
  VORListValVORBaseUnknown_var list;
  EXPECT_EQ(E_UNEXPECTED, store.PutInStoreObject(nullptr, path.path, a));
  EXPECT_EQ(E_UNEXPECTED, store.PutInStoreObject(Key(a), nullptr, a));
  EXPECT_EQ(E_UNEXPECTED, store.GetFilterableList(nullptr, list));
  EXPECT_EQ(nullptr, store.GetPathElement(nullptr));
  ASSERT_EQ(4u, log.Assertions().size());
  for (const auto& assertion : log.Assertions()) EXPECT_NE(std::string::npos, assertion.find("ON POINTER "));
  EXPECT_TRUE(Filed(store, a).empty());
  EXPECT_EQ(0, list.Size());

  // Without a strategy the store still files paths; it has no contexts and no links.
  log.Clear();
  VORPlxVisuHashObject bare(1, VORIPlxFilterStrategy_var());
  VORBaseUnknown_var b = NewObject("B");
  Path twoLevels{a, b};
  EXPECT_EQ(S_OK, bare.PutInStoreObject(Key(b), twoLevels.path, b));
  EXPECT_EQ(std::vector<const VORBaseUnknown*>{b->GetImpl()}, Filed(bare, b));
  EXPECT_EQ(std::vector<const VORBaseUnknown*>{a->GetImpl()}, PathOf(bare, a));
}
