/*
 * Ties the cutting plane extension to "ViewPlx" views and finds it again from a view, giving null
 * when another class answers VORIMelCuttingPlane.
 */
#include "VORHostViewCuttingPlane.h"

VOR_IMPLEMENT_CLASS(VORHostViewCuttingPlane, DataExtension, VORPlxCuttingPlaneAdapter, "ViewPlx")
VOR_REGISTER_BOA(0466, VORIMelCuttingPlane, VORHostViewCuttingPlane)

VORHostViewCuttingPlane* VORHostViewCuttingPlane::Of(const VORBaseUnknown* iView) {
  VORIMelCuttingPlane_var cutting(iView);
  if (!cutting || !cutting->IsAKindOf("VORHostViewCuttingPlane")) return nullptr;
  return static_cast<VORHostViewCuttingPlane*>(cutting._raw());
}
