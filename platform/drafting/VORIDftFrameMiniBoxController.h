// The registry of a view's frame-mini-box providers, and the announcement that the view's box may have changed.
#pragma once
#include "VORClassMacros.h"

// Providers are registered as plain VORBaseUnknown handles, so the signature does not make a
// caller prove that an object is a provider.
class VOR_EXPORT VORIDftFrameMiniBoxController : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDftFrameMiniBoxController)
 public:
  virtual HRESULT AddFrameMiniBoxProvider(const VORBaseUnknown_var& iProvider) = 0;
  virtual HRESULT RemoveFrameMiniBoxProvider(const VORBaseUnknown_var& iProvider) = 0;
  // Carries no box and returns no status, so the caller learns nothing of the outcome.
  virtual void FireFrameMiniBoxChanged() = 0;
};
VOR_DECLARE_HANDLE(VORIDftFrameMiniBoxController)

template <class T>
class TIEVORIDftFrameMiniBoxController : public VORIDftFrameMiniBoxController {
  // Forwards each operation to the object behind _Impl(), which must offer members of the same
  // names with matching arguments.
  VOR_TIE_BODY(VORIDftFrameMiniBoxController, TIEKind)
  HRESULT AddFrameMiniBoxProvider(const VORBaseUnknown_var& iProvider) override {
    return _Impl()->AddFrameMiniBoxProvider(iProvider);
  }
  HRESULT RemoveFrameMiniBoxProvider(const VORBaseUnknown_var& iProvider) override {
    return _Impl()->RemoveFrameMiniBoxProvider(iProvider);
  }
  void FireFrameMiniBoxChanged() override { _Impl()->FireFrameMiniBoxChanged(); }
};
