// The tolerances of one model scale, as a value: from a tolerance scale or from an object's tolerance manager.
#pragma once
#include "VORIMelTolerancesManager.h"

class VOR_EXPORT VORMelTolerances {
 public:
  // Scale 1 is the normal model scale; a scale that is not a finite positive number counts as 1.
  explicit VORMelTolerances(double iScale = 1.0);
  // The object's own tolerances when it answers VORIMelTolerancesManager, those of scale 1 otherwise.
  explicit VORMelTolerances(const VORBaseUnknown* iObject);

  double GetScale() const { return _scale; }
  // 0 for a kind this platform does not serve.
  double GetTolerance(MelToleranceType iType) const;

  // The values at scale 1.
  static constexpr double kCoordinateBound = 1.0e7;
  static constexpr double kLength = 1.0e-3;
  static constexpr double kAngle = 1.0e-5;

 private:
  double _scale = 1.0;
  double _bound = kCoordinateBound;
  double _length = kLength;
  double _angle = kAngle;
};

// A tolerance manager over the tolerances of one scale, for hosts and tests that need an object to hand out.
class VOR_EXPORT VORMelScaledTolerancesManager : public VORIMelTolerancesManager {
  VOR_DECLARE_CLASS(VORMelScaledTolerancesManager)
 public:
  explicit VORMelScaledTolerancesManager(double iScale = 1.0) : _tolerances(iScale) {}
  // A new manager, with a reference for the caller.
  static VORIMelTolerancesManager_var Create(double iScale = 1.0);
  double GetTolerance(MelToleranceType iType) override { return _tolerances.GetTolerance(iType); }

 private:
  VORMelTolerances _tolerances;
};
