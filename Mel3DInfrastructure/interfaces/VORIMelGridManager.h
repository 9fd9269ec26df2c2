// The grid manager of a window.
#pragma once
#include "VORClassMacros.h"
#include "VORIMelBansenOwner.h"

extern VOR_EXPORT const IID IID_VORIMelGridManager;

class VOR_EXPORT VORIMelGridManager : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelGridManager)
 public:
  // Follows the grid of the owner view from now on, and shows it.
  virtual HRESULT AddBansen(const VORBaseUnknown_var& iOwner) = 0;
  virtual HRESULT RemoveBansen(const VORBaseUnknown_var& iOwner) = 0;
  virtual HRESULT UpdateBansen(const VORBaseUnknown_var& iOwner) = 0;
  virtual HRESULT MoveBansen(const VORBaseUnknown_var& iOwner, VORIMelBansenOwner::BansenTransfoKind iKind) = 0;
  // Recomputes which grid the window uses and refreshes every grid shown.
  virtual void UpdateGrids() = 0;
};
VOR_DECLARE_HANDLE(VORIMelGridManager)
