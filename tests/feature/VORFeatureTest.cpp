/*
 * Surrounds each test with a working modeler: a catalog file written once into a temporary folder,
 * loaded by each SetUp, and a new container that TearDown closes. Make instantiates features from
 * that catalog into the container, so it needs SetUp to have succeeded. Refer, Integers and
 * Features first turn an attribute name into a key through Key, then read or write with it. The
 * folder lasts for the whole run, so a catalog written by one test is still there for the next.
 */
#include "VORFeatureTest.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"
#include "VORSpecFaults.h"
#include "VORTestLinkable.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORTestLinkable, Implementation, VORILinkableObject)

namespace {
// TestOther stands outside the TestOwner line yet repeats two of its names: Ints with the same
// type, Count as a double instead of an integer.
const char* const kCatalogText = R"(# Startups of the feature modeler's tests.
startup TestOwner
  attribute Children spec list aggregate
  attribute Refs spec list
  attribute Single spec
  attribute Ints integer list
  attribute Doubles double list
  attribute Flags boolean list
  attribute Names string list
  attribute Links external list
  attribute Link external
  attribute Universal link
  attribute Universals link list
  attribute Count integer
  attribute Ratio double = 0.5
  attribute Shown boolean = true
  attribute Label string = "untitled"

startup TestFilter : TestOwner
  attribute FilterMode integer = 1
  attribute ObjectFilterList spec list
  attribute FilterValueList integer list = 1, 1, 1, -1
  attribute Weights double list = 0.25, -2e3
  attribute Tags string list = "a, b", c

startup TestSpecial : TestFilter
startup TestLeaf : TestSpecial

startup TestOther
  attribute Count double
  attribute Ints integer list
)";

struct TempFolder {
  TempFolder() {
    char pattern[] = "/tmp/vor_feature_tests_XXXXXX";
    // When mkdtemp fails the path stays empty, and the destructor then removes nothing.
    if (mkdtemp(pattern)) path = pattern;
  }
  ~TempFolder() {
    std::error_code error;
    // The error_code overload reports a failed removal instead of throwing, which would end the
    // program from inside a destructor.
    if (!path.empty()) std::filesystem::remove_all(path, error);
  }
  std::string path;
};
}  // namespace

const std::string& VORFeatureTest::CatalogFolder() {
  static TempFolder folder;
  // The initializer of a static runs once, so later calls only return the path. The folder is
  // declared first because the lambda uses its path.
  static bool ready = [] {
    VORSpecCatalog::AddSearchFolder(folder.path.c_str());
    std::ofstream(std::filesystem::path(folder.path) / kCatalog) << kCatalogText;
    return true;
  }();
  (void)ready;
  return folder.path;
}

void VORFeatureTest::WriteCatalog(const std::string& iName, const std::string& iText) {
  std::ofstream(std::filesystem::path(CatalogFolder()) / iName) << iText;
}

void VORFeatureTest::SetUp() {
  CatalogFolder();
  // Read first, so that catalogs of a test can derive from its startups.
  std::string message;
  ASSERT_EQ(S_OK, VORSpecCatalog::Load(kCatalog, &message)) << message;
  container = VORSpecContainerFactory::Create("FeatureTests");
  ASSERT_TRUE(container);
}

void VORFeatureTest::TearDown() {
  VORSpecFaults::Clear();
  // The container is null when SetUp stopped at a failed catalog load, since TearDown runs even
  // then.
  if (container) container->Close();
  container = nullptr;
}

VORBaseUnknown_var VORFeatureTest::Make(const char* iType, const char* iName) {
  VORBaseUnknown_var feature;
  VOROsmSUHandler handler(iType, "", kCatalog);
  EXPECT_EQ(S_OK, handler.Instanciate(feature, container, iName)) << iType;
  EXPECT_TRUE(feature) << iType;
  return feature;
}

VORBaseUnknown_var VORFeatureTest::MakeChain(int iLength, VORBaseUnknown_var& oLast, const char* iType) {
  oLast = Make(iType, "last");
  VORBaseUnknown_var head = oLast;
  // With iLength 3 the loop runs twice: the first father takes "last", the second takes the first
  // father and becomes the head. A length of 1 or less gives the single feature, which is then
  // both head and last.
  for (int i = 1; i < iLength && head; ++i) {
    VORBaseUnknown_var father = Make(iType);
    if (FAILED(Refer(father, "Children", head))) {
      ADD_FAILURE() << "link " << i << " of the chain";
      return nullptr;
    }
    head = father;
  }
  return head;
}

HRESULT VORFeatureTest::Refer(VORBaseUnknown* iHolder, const char* iName, VORBaseUnknown* iTarget, int iPosition) {
  return VORISpecAttrAccess_var(iHolder)->SetSpecObject(Key(iHolder, iName), iTarget, iPosition);
}

VORBaseUnknown_var VORFeatureTest::FatherOf(VORBaseUnknown* iFeature) {
  VORBaseUnknown_var father;
  father.Attach(VORISpecObject_var(iFeature)->GetFather());
  return father;
}

VORISpecAttrKey_var VORFeatureTest::Key(VORBaseUnknown* iFeature, const char* iName) {
  VORISpecAttrKey_var key;
  VORISpecAttrAccess_var access(iFeature);
  if (access) key.Attach(access->GetAttrKey(iName));
  return key;
}

std::vector<int> VORFeatureTest::Integers(VORBaseUnknown* iFeature, const char* iName) {
  VORISpecAttrAccess_var access(iFeature);
  VORRawCollint values;
  std::vector<int> entries;
  // Positions count from 1. A failed read gives an empty vector, just as an empty list does.
  if (access && SUCCEEDED(access->GetIntegerList(Key(iFeature, iName), values)))
    for (int p = 1; p <= values.Size(); ++p) entries.push_back(values[p]);
  return entries;
}

std::vector<const VORBaseUnknown*> VORFeatureTest::Features(VORBaseUnknown* iFeature, const char* iName) {
  VORISpecAttrAccess_var access(iFeature);
  VORListValVORBaseUnknown_var list;
  std::vector<const VORBaseUnknown*> entries;
  // The pointers hold no reference, so they serve for comparison only while the features live.
  if (access && SUCCEEDED(access->ListSpecObjects(Key(iFeature, iName), list)))
    for (int p = 1; p <= list.Size(); ++p) entries.push_back(list[p]->GetImpl());
  return entries;
}
