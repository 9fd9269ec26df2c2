// Services on virtual object descriptors: the linkable object a descriptor designates.
#pragma once
#include "VORVar.h"

class VOR_EXPORT VOROmbVOServices {
 public:
  // The occurrence the descriptor designates (it answers VORILinkableObject), or null when it does not resolve.
  static VORBaseUnknown_var GetLinkableFromVOD(VORBaseUnknown* iDescriptor, bool iLoad);
};
