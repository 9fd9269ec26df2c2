// A window of the sample host that shows layout views: its grid manager derives the module's adapter and
// records how it is asked to switch and take over grids. It holds its views weakly: they hold it as observer.
#pragma once
#include <string>
#include <vector>

#include "VORMelWindowGridManagerAdapter.h"

class VOR_EXPORT VORHostGridWindow : public VORMelWindowGridManagerAdapter {
  VOR_DECLARE_CLASS(VORHostGridWindow)
 public:
  VORHostGridWindow();
  ~VORHostGridWindow() override;
  static VORVar<VORHostGridWindow> Create();

  VORBaseUnknown_var GetActiveBansenOwner() override { return active.Get(); }
  void UseWindowGrid(int iUse) override;
  void UseBansenGrid(int iUse) override;
  void GetBansenOwners(VORListValVORBaseUnknown_var& oOwners) override;
  void ApplyBansenGrid(const VORIMelBansenOwner_var& iOwner) override;

  // "window 1", "view grid 0" or "view grid 1", "apply <view name>", in order.
  std::vector<std::string> calls;
  VORBaseUnknown_WR active;
  std::vector<VORBaseUnknown_WR> shown;
};
