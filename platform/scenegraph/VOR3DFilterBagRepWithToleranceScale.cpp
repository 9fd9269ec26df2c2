/*
 * Creates filter bags that add one plain number, so copying and destruction rely entirely on the
 * filter bag's own handling.
 */
#include "VOR3DFilterBagRepWithToleranceScale.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOR3DFilterBagRepWithToleranceScale, Implementation, VOR3DFilterBagRep)

VOR3DFilterBagRepWithToleranceScale* VOR3DFilterBagRepWithToleranceScale::CreateRep() {
  return new (std::nothrow) VOR3DFilterBagRepWithToleranceScale();
}

VOR3DFilterBagRepWithToleranceScale::~VOR3DFilterBagRepWithToleranceScale() = default;
