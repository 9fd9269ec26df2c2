// The private side of a grid whose working support lies outside the document ("BansenExternalWOS"): the WOS is
// kept as a universal link and answered as the virtual object descriptor that designates it.
#pragma once
#include "VORMelBansenPrivAdapter.h"

class VORENuvBansenPriv : public VORMelBansenPrivAdapter {
  VOR_DECLARE_CLASS(VORENuvBansenPriv)
 public:
  VORENuvBansenPriv();
  ~VORENuvBansenPriv() override;

  VORBaseUnknown_var GetWOS(unsigned char iResolve) override;
  VORBaseUnknown_var GetWOSGrid(unsigned char iResolve) override;
  HRESULT SetWOS(const VORBaseUnknown_var& iWOS) override;
  HRESULT GetWOSPlane(VORMathPlane& oPlane) override;
};
