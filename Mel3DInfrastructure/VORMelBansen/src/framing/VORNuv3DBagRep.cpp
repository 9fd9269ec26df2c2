/*
 * Supplies creation, copying and class identity for a bag rep whose drawing behaviour is left to
 * its base class.
 */
#include "VORNuv3DBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuv3DBagRep, Implementation, VOR3DFilterBagRepWithToleranceScale)

const IID& VORNuv3DBagRep::ClassId() { return MetaObject()->Id(); }

// Gives null when memory runs out, so the result needs a test before use.
VORNuv3DBagRep* VORNuv3DBagRep::CreateRep() { return new (std::nothrow) VORNuv3DBagRep(); }

VORNuv3DBagRep::VORNuv3DBagRep() = default;
VORNuv3DBagRep::VORNuv3DBagRep(const VORNuv3DBagRep& iOther) : VOR3DFilterBagRepWithToleranceScale(iOther) {}
VORNuv3DBagRep& VORNuv3DBagRep::operator=(const VORNuv3DBagRep& iOther) {
  VOR3DFilterBagRepWithToleranceScale::operator=(iOther);
  return *this;
}
VORNuv3DBagRep::~VORNuv3DBagRep() = default;
