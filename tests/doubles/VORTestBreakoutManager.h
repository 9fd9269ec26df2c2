// A breakout manager double that allows breakouts but makes, adds and removes none; its list of breakouts is
// empty, or cannot be read when told.
#pragma once
#include "VORIMelBreakoutClippingManager.h"

class VORTestBreakoutManager : public VORIMelBreakoutClippingManager {
  VOR_DECLARE_CLASS(VORTestBreakoutManager)
 public:
  VORIMelBreakoutDescription_var CreateBreakout(const VORMathPlane&, const VORListPtrVORMathPoint2D&) override {
    return nullptr;
  }
  HRESULT AddBreakout(const VORIMelBreakoutDescription_var&) override { return E_FAIL; }
  HRESULT RemoveBreakout(const VORIMelBreakoutDescription_var&) override { return E_FAIL; }
  HRESULT GetBreakoutDescriptions(VORListValVORBaseUnknown_var&) override { return unreadable ? E_FAIL : S_OK; }
  bool IsBreakoutAllowed() override { return true; }
  bool unreadable = false;
};
