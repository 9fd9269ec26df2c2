// The tolerances of a sample host view: those of the normal model scale.
#pragma once
#include "VORMelTolerances.h"

class VOR_EXPORT VORHostViewTolerances : public VORIMelTolerancesManager {
  VOR_DECLARE_CLASS(VORHostViewTolerances)
 public:
  VORHostViewTolerances();
  ~VORHostViewTolerances() override;
  double GetTolerance(MelToleranceType iType) override;
};
