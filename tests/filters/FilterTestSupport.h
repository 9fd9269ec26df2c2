// What the filter tests share: a layout with a filter and objects, a listener that records the notices, and
// the record and filter interfaces of an object.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VORHostFilterLayout.h"
#include "VORHostFilterableObject.h"
#include "VORHostLayoutFilterStrategy.h"
#include "VORIPlxFilterableAccess.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORIPlxVisuFilterAccess2.h"
#include "VORIPlxVisuFilterAccessListener.h"
#include "VORIPlxVisuFilterAccessPriv.h"
#include "VORIPlxVisuFilterable.h"
#include "VORIPlxVisuFilterableListener.h"
#include "VORLogCapture.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORPlxFilterIterator.h"

// The stored form of a colour: red, green and blue in the three upper bytes.
inline int VOREPlxColor(int iRed, int iGreen, int iBlue) {
  return static_cast<int>(static_cast<unsigned>(iRed) << 24 | static_cast<unsigned>(iGreen) << 16 |
                          static_cast<unsigned>(iBlue) << 8);
}

// Records every notice of a filter, in order, as "add", "remove", "info t v" and "refresh".
class VORTestFilterListener : public VORIPlxVisuFilterAccessListener {
  VOR_DECLARE_CLASS(VORTestFilterListener)
 public:
  static VORIPlxVisuFilterAccessListener_var Create();
  static VORTestFilterListener* From(const VORIPlxVisuFilterAccessListener_var& iListener) {
    return static_cast<VORTestFilterListener*>(iListener._raw());
  }
  HRESULT OnSetFilterInfo(VORBaseUnknown* iFilter, VORBaseUnknown* iObject, int iFilterType,
                          unsigned char iValue) override;
  HRESULT OnAddObject(VORBaseUnknown* iFilter, VORBaseUnknown* iObject) override;
  HRESULT OnRemoveObject(VORBaseUnknown* iFilter, VORBaseUnknown* iObject) override;
  HRESULT OnRefresh(VORBaseUnknown* iFilter) override;
  std::vector<std::string> notices;
  std::vector<const VORBaseUnknown*> objects;
};

// Records the status changes a filterable tells.
class VORTestStatusListener : public VORIPlxVisuFilterableListener {
  VOR_DECLARE_CLASS(VORTestStatusListener)
 public:
  static VORIPlxVisuFilterableListener_var Create();
  static VORTestStatusListener* From(const VORIPlxVisuFilterableListener_var& iListener) {
    return static_cast<VORTestStatusListener*>(iListener._raw());
  }
  void OnFilterableStatusChange(VORBaseUnknown* iSender, VORPlxFilterableStatus iOld,
                                VORPlxFilterableStatus iNew) override;
  std::vector<std::pair<int, int>> changes;
};

// A layout with a displaying filter, its strategy configured, and helpers around the filter's interfaces.
class FilterFixture : public testing::Test {
 protected:
  explicit FilterFixture(VORPlxFilterMode iMode = VORPlxDisplayingMode);
  ~FilterFixture() override;

  VORBaseUnknown_var NewObject(const char* iName, int iFilterable = 1) { return layout.CreateObject(iName, iFilterable); }
  // The record of an object in the filter, null when it has none.
  VORIPlxFilterableAccess_var RecordOf(VORBaseUnknown* iObject);
  VORBaseUnknown_var RecordFeatureAt(const char* iList, int iPosition);
  int ListSize(const char* iList);
  std::vector<int> Values(VORBaseUnknown* iRecord);
  VORHostFilterableObject* HostObject(VORBaseUnknown* iObject);
  // Every object an iterator returns, in order.
  std::vector<VORBaseUnknown_var> Walk(VORPlxFilterIterator* iIterator);

  VORLogCapture log;
  VORHostFilterLayout layout;
  VORBaseUnknown_var filter;
  VORIPlxVisuFilterAccess_var access;
  VORIPlxVisuFilterAccess2_var access2;
  VORIPlxVisuFilterAccessPriv_var priv;
};

class ConcealingFilterFixture : public FilterFixture {
 protected:
  ConcealingFilterFixture() : FilterFixture(VORPlxConcealingMode) {}
};
