// Display of a grid, implemented by the module that draws grids.
#pragma once
#include "VORClassMacros.h"
#include "VORIMelBansenDisplayEditor.h"

extern VOR_EXPORT const IID IID_VORIMelBansenVisuPriv;

class VOR_EXPORT VORIMelBansenVisuPriv : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansenVisuPriv)
 public:
  // The editor may be a null handle.
  virtual HRESULT InitDisplay(const VORIMelBansenDisplayEditor_var& iEditor) = 0;
  virtual HRESULT Display() = 0;
  virtual HRESULT Hide() = 0;
  // Draws the grid again from its current owner, WOS and properties.
  virtual HRESULT Refresh() = 0;
};
VOR_DECLARE_HANDLE(VORIMelBansenVisuPriv)
