// What the tests of a view's filter link share: a listener that records its notices.
#pragma once
#include <string>
#include <vector>

#include "FilterTestSupport.h"
#include "VORHostViewVisuFilterAdapter.h"
#include "VORIPlxViewVisuFilter.h"
#include "VORIPlxViewVisuFilterListener.h"

// Records the notices of a view's filter link as "<event> A" or "<event> B" (the two filters it knows).
class VORTestViewFilterListener : public VORIPlxViewVisuFilterListener {
  VOR_DECLARE_CLASS(VORTestViewFilterListener)
 public:
  HRESULT OnBeforeAdd(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) override { return Note("before-add", iFilter); }
  HRESULT OnAfterAdd(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) override { return Note("after-add", iFilter); }
  HRESULT OnBeforeRemove(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) override {
    return Note("before-remove", iFilter);
  }
  HRESULT OnAfterRemove(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) override {
    return Note("after-remove", iFilter);
  }
  HRESULT OnUpdate(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) override { return Note("update", iFilter); }
  HRESULT Note(const char* iEvent, VORBaseUnknown* iFilter) {
    const VORBaseUnknown* impl = iFilter ? iFilter->GetImpl() : nullptr;
    notices.push_back(std::string(iEvent) + (impl && impl == a ? " A" : impl && impl == b ? " B" : " ?"));
    // The link goes on whatever a listener answers.
    return E_FAIL;
  }
  std::vector<std::string> notices;
  const VORBaseUnknown* a = nullptr;
  const VORBaseUnknown* b = nullptr;
};
