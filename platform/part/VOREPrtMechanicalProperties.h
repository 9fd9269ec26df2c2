// The activation of a body or geometrical set, kept in its "Deactivated" attribute.
#pragma once
#include "VORIMechanicalProperties.h"

class VOR_EXPORT VOREPrtMechanicalProperties : public VORIMechanicalProperties {
  VOR_DECLARE_CLASS(VOREPrtMechanicalProperties)
 public:
  int IsInactive() override;
  HRESULT SetInactive(int iInactive) override;
};
