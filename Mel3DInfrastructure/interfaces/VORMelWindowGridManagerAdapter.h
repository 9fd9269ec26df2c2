// Base of a window's VORIMelGridManager: follows the grid owners it is given, shows and hides their grids, and
// on every owner notice recomputes whether the window uses its active view's grid or its own.
#pragma once
#include "VORIMelGridManager.h"
#include "VORLists.h"

class VOR_EXPORT VORMelWindowGridManagerAdapter : public VORIMelGridManager {
 public:
  VORMelWindowGridManagerAdapter();
  ~VORMelWindowGridManagerAdapter() override;

  HRESULT AddBansen(const VORBaseUnknown_var& iOwner) override;
  HRESULT RemoveBansen(const VORBaseUnknown_var& iOwner) override;
  HRESULT UpdateBansen(const VORBaseUnknown_var& iOwner) override;
  HRESULT MoveBansen(const VORBaseUnknown_var& iOwner, VORIMelBansenOwner::BansenTransfoKind iKind) override;
  void UpdateGrids() override;

  // The window's own part: its active view, its two grid switches, the owners it shows, taking over a grid.
  virtual VORBaseUnknown_var GetActiveBansenOwner() = 0;
  virtual void UseWindowGrid(int iUse) = 0;
  virtual void UseBansenGrid(int iUse) = 0;
  virtual void GetBansenOwners(VORListValVORBaseUnknown_var& oOwners) = 0;
  virtual void ApplyBansenGrid(const VORIMelBansenOwner_var& iOwner) = 0;

  // The owner notices; the host's class routes its VORIMelBansenOwnerObserver here.
  void OnSetBansenShowMode(VORBaseUnknown* iSender);
  void OnUpdateBansen(VORBaseUnknown* iSender);
  void OnDisableBansen(VORBaseUnknown* iSender);
  void OnEnableBansen(VORBaseUnknown* iSender);
  void OnMoveBansen(VORBaseUnknown* iSender, VORIMelBansenOwner::BansenTransfoKind iKind);

 private:
  void _UpdateBOGrids(const VORBaseUnknown_var& iOwner, int iIsActive);
  void _RefreshGrid(const VORBaseUnknown_var& iOwner);
};
