// Every sketch feature ("PRTSketch") as a sketch: its absolute axis and its components, the geometry it
// aggregates followed by the geometry imported into it.
#pragma once
#include <vector>

#include "VORISketch.h"

class VOR_EXPORT VORESkmSketch : public VORISketch {
  VOR_DECLARE_CLASS(VORESkmSketch)
 public:
  // E_FAIL without an axis feature or with an axis whose data cannot be read.
  HRESULT GetAbsolutAxisData(double oOrigin[3], double oFirst[3], double oSecond[3]) override;
  // E_FAIL without an axis feature or when a write fails; the axis is then as it was.
  HRESULT SetAbsolutAxisData(const double iOrigin[3], const double iFirst[3], const double iSecond[3]) override;
  HRESULT GetComponents(const char* iInterfaceName, VORListValVORI2DWFGeometry_var& oComponents) override;

  void _AddImported(const VORBaseUnknown_var& iGeometry) { _imported.push_back(iGeometry); }

 private:
  std::vector<VORBaseUnknown_var> _imported;
};
