// The tolerances an object works with, asked by kind: the bound of coordinates, the smallest length, the angle.
#pragma once
#include "VORClassMacros.h"

// Kinds of tolerance; the gaps are kinds this platform does not serve (they answer 0).
enum MelToleranceType : int {
  MelTolCoordinateBound = 0,  // coordinates stay strictly below it in absolute value
  MelTolLength = 1,           // the smallest significant length
  MelTolAngle = 4             // the smallest significant angle, in radians
};

class VOR_EXPORT VORIMelTolerancesManager : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelTolerancesManager)
 public:
  virtual double GetTolerance(MelToleranceType iType) = 0;
};
VOR_DECLARE_HANDLE(VORIMelTolerancesManager)
