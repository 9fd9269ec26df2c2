// The depth a breakout takes from its associated entity: the distance of the entity's plane, carried into the
// context of its link, from the profile plane, when the two are parallel.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIMelBreakoutDescriptionAccess.h"

class VORMelBreakoutEntityDepth {
 public:
  // S_OK with oParallel and, when parallel, oDepth; E_FAIL for an entity without plane; E_UNEXPECTED after an
  // assertion for a descriptor that designates nothing or a profile plane that cannot be read.
  static HRESULT Compute(const VORIMelBreakoutDescriptionAccess_var& iBreakout,
                         const PLMIOmbVirtualObjectDescriptor_var& iDescriptor, bool& oParallel, double& oDepth);
};
