// The standard manager of a drawing, as a base that a host binds to its drawing's container: it holds the
// default standard by a strong reference (the standard belongs to the drawing).
#pragma once
#include "VORIDftStandardManager.h"

class VOR_EXPORT VORDftStandardManager : public VORIDftStandardManager {
  VOR_DECLARE_CLASS(VORDftStandardManager)
 public:
  VORDftStandardManager();
  ~VORDftStandardManager() override;

  HRESULT GetDefaultStandard(VORIDftStandard_var& oStandard) override;
  void SetDefaultStandard(VORIDftStandard* iStandard) { _default = iStandard; }

 private:
  VORIDftStandard_var _default;
};
