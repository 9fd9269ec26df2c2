// The stored state of a container as text: every live feature in order of creation with its type, name and the
// entries of every attribute. Tests compare two snapshots to see whether anything was stored, left or lost.
#pragma once
#include <string>

#include "VORBaseUnknown.h"

class VOR_EXPORT VORSpecSnapshot {
 public:
  // Empty for an object that is no container.
  static std::string Of(VORBaseUnknown* iContainer);
};
