/*
 * Holds a bound, a length and an angle as plain values, set once at construction. They come from a
 * scale, or from an object's tolerance manager with the values of scale 1 as fallback. The manager
 * class here wraps such a value to serve it through the interface.
 */
#include "VORMelTolerances.h"

#include <cmath>

VOR_IMPLEMENT_CLASS(VORMelScaledTolerancesManager, Implementation, VORIMelTolerancesManager)

VORMelTolerances::VORMelTolerances(double iScale) {
  if (std::isfinite(iScale) && iScale > 0.0) _scale = iScale;
  _bound = kCoordinateBound * _scale;
  // The angle does not scale: scale 2 gives 2e7 and 2e-3, but still 1e-5.
  _length = kLength * _scale;
}

VORMelTolerances::VORMelTolerances(const VORBaseUnknown* iObject) : VORMelTolerances(1.0) {
  VORIMelTolerancesManager_var manager(iObject);
  if (!manager) return;
  // A manager answering nonsense must not poison the checks that rely on these values.
  double bound = manager->GetTolerance(MelTolCoordinateBound);
  double length = manager->GetTolerance(MelTolLength);
  double angle = manager->GetTolerance(MelTolAngle);
  // Each value is checked by itself, so one bad answer leaves only that default in place.
  if (std::isfinite(bound) && bound > 0.0) _bound = bound;
  if (std::isfinite(length) && length > 0.0) _length = length;
  if (std::isfinite(angle) && angle > 0.0) _angle = angle;
}

double VORMelTolerances::GetTolerance(MelToleranceType iType) const {
  switch (iType) {
    case MelTolCoordinateBound: return _bound;
    case MelTolLength: return _length;
    case MelTolAngle: return _angle;
  }
  return 0.0;
}

VORIMelTolerancesManager_var VORMelScaledTolerancesManager::Create(double iScale) {
  VORIMelTolerancesManager_var manager;
  manager.Attach(new (std::nothrow) VORMelScaledTolerancesManager(iScale));
  return manager;
}
