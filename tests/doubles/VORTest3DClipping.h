// A 3D clipping double for the test hosts: it keeps its activation and sag, records each activation switch, and
// can refuse activation while a breakout is active or for calls in a row of the test's choice.
#pragma once
#include <vector>

#include "VORIMel3DClipping.h"

class VORTest3DClipping : public VORIMel3DClipping {
  VOR_DECLARE_CLASS(VORTest3DClipping)
 public:
  static VORTest3DClipping* Of(const VORBaseUnknown_var& iClipping);
  HRESULT SetActivation(bool iActive) override;
  bool GetActivation() override { return active; }
  HRESULT SetClipINorOUT(bool) override { return S_OK; }
  bool GetClipINorOUT() override { return false; }
  HRESULT SetSAG3D(double iSag) override {
    sag = iSag;
    return S_OK;
  }
  double GetSAG3D() override { return sag; }
  // It holds no space object links.
  HRESULT CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT AddSpaceObjectLink(const VORBaseUnknown_var&, int& oIndex) override {
    oIndex = 0;
    return E_FAIL;
  }
  int GetSpaceObjectLinkCount() override { return 0; }
  HRESULT GetSpaceObjectLink(int, VORBaseUnknown_var&) override { return E_FAIL; }
  HRESULT GetSpaceObjectLinkStatus(int) override { return E_FAIL; }
  HRESULT RemoveSpaceObjectLink(int) override { return E_FAIL; }
  HRESULT RemoveAllSpaceObjectLink() override { return S_OK; }

  bool active = false;
  bool breakoutActive = false;
  double sag = 0.1;
  // The call (1-based) from which `refusals` calls in a row are refused.
  int refuseCall = 0, refusals = 0, calls = 0;
  std::vector<bool> switches;
};
