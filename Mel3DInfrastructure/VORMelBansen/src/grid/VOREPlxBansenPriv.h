// The private side of a grid whose working support is a feature of the same document ("BansenPlx").
#pragma once
#include "VORMelBansenPrivAdapter.h"

class VOREPlxBansenPriv : public VORMelBansenPrivAdapter {
  VOR_DECLARE_CLASS(VOREPlxBansenPriv)
 public:
  VOREPlxBansenPriv();
  ~VOREPlxBansenPriv() override;

  VORBaseUnknown_var GetWOS(unsigned char iResolve) override;
  VORBaseUnknown_var GetWOSGrid(unsigned char iResolve) override;
  HRESULT SetWOS(const VORBaseUnknown_var& iWOS) override;
  HRESULT GetWOSPlane(VORMathPlane& oPlane) override;
};
