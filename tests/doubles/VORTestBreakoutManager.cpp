#include "VORTestBreakoutManager.h"

#include "VORClassMacros.h"

// The late types of the 3D clipping tests' clippings and of the volume tests' clipping feature.
VOR_IMPLEMENT_CLASS(VORTestBreakoutManager, CodeExtension, VORIMelBreakoutClippingManager, "Test3DClipping",
                    "BreakoutsOnly3DClipping", "VolumeTestClipping")
VOR_REGISTER_BOA(0902, VORIMelBreakoutClippingManager, VORTestBreakoutManager)
