// The host's stand-in of the module that draws grids: the display side of both grid types, which records
// what it is asked, in order, and answers what the test chose.
#pragma once
#include <string>
#include <vector>

#include "VORIMelBansenVisuPriv.h"

class VOR_EXPORT VORHostGridDisplay : public VORIMelBansenVisuPriv {
  VOR_DECLARE_CLASS(VORHostGridDisplay)
 public:
  VORHostGridDisplay();
  ~VORHostGridDisplay() override;

  HRESULT InitDisplay(const VORIMelBansenDisplayEditor_var& iEditor) override;
  HRESULT Display() override;
  HRESULT Hide() override;
  HRESULT Refresh() override;

  // The display of a grid feature, or null.
  static VORHostGridDisplay* Of(const VORBaseUnknown_var& iGrid);

  // "init editor", "init none", "display", "hide", "refresh".
  std::vector<std::string> calls;
  HRESULT answer = S_OK;
};
