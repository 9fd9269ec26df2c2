// Fixture of the feature modeler's tests: the test catalog (a file written once per run into a folder of its own,
// added to the catalog search, and read before each test) and an open container, closed after each test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VORSpecContainer.h"

class VORFeatureTest : public testing::Test {
 protected:
  static constexpr const char* kCatalog = "FeatureTests.feat";

  // The folder of this run's catalogs (made, and added to the search, on first use).
  static const std::string& CatalogFolder();
  static void WriteCatalog(const std::string& iName, const std::string& iText);

  void SetUp() override;
  void TearDown() override;

  // A new feature of the test catalog in the fixture's container; fails the test when none is made.
  VORBaseUnknown_var Make(const char* iType, const char* iName = "");
  static VORISpecAttrKey_var Key(VORBaseUnknown* iFeature, const char* iName);
  // Stores the feature in the holder's feature attribute at the position (0: the single value, or append).
  static HRESULT Refer(VORBaseUnknown* iHolder, const char* iName, VORBaseUnknown* iTarget, int iPosition = 0);
  // The feature's father, null when it has none.
  static VORBaseUnknown_var FatherOf(VORBaseUnknown* iFeature);
  // A chain of iLength features of the type (TestOwner or one derived from it), each aggregating the next, the last
  // named "last" (oLast); its head. Built from the far end, so that each new father has no fathers of its own to
  // look through.
  VORBaseUnknown_var MakeChain(int iLength, VORBaseUnknown_var& oLast, const char* iType = "TestOwner");
  // The entries of an integer list, for comparisons.
  static std::vector<int> Integers(VORBaseUnknown* iFeature, const char* iName);
  // The features of a feature list, as identities.
  static std::vector<const VORBaseUnknown*> Features(VORBaseUnknown* iFeature, const char* iName);

  VORIContainer_var container;
};
