// The part of a grid feature's private side common to both grid types: the owner back-link, the shown flag
// and the usability test of the WOS's grid. Each grid type says how it holds its WOS.
#pragma once
#include "VORIMelBansenPriv.h"
#include "VORISpecAttrAccess.h"

class VORMelBansenPrivAdapter : public VORIMelBansenPriv {
 public:
  VORMelBansenPrivAdapter();
  ~VORMelBansenPrivAdapter() override;

  HRESULT SetOwner(const VORBaseUnknown_var& iOwner) override;
  VORBaseUnknown_var GetOwner() override;
  bool TestWOSGridType() override;
  HRESULT SetShown(bool iShown) override;
  bool IsShown() override;

 protected:
  // The grid feature's attribute access and the key of the name; false (after the assertion) when missing.
  bool GetAttribute(const char* iName, VORISpecAttrAccess_var& oAttributes, VORISpecAttrKey_var& oKey);

 private:
  // The owner view holds its grid: a strong link back would keep both alive.
  VORBaseUnknown_WR _owner;
};
