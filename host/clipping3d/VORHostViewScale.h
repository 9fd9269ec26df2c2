// The positioning of a layout view of the sample host, answered by the view itself: the scale that the meshes of
// its clipping volumes follow.
#pragma once
#include "VORHostViewPositioning.h"

class VOR_EXPORT VORHostViewScale : public VORHostViewPositioning {
  VOR_DECLARE_CLASS(VORHostViewScale)
};
