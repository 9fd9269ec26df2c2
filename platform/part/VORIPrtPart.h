// A part of the part modeler: the root of its bodies and geometrical sets.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPrtPart : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPrtPart)
};
VOR_DECLARE_HANDLE(VORIPrtPart)
