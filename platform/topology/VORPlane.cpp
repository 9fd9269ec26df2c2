/*
 * Wraps a mathematical plane in a counted object, answering null when memory runs out.
 */
#include "VORPlane.h"

#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPlane, Implementation, VORBaseUnknown)

VORPlane* VORPlane::Create(const VORMathPlane& iPlane) {
  VORPlane* plane = new (std::nothrow) VORPlane;
  if (plane) plane->_plane = iPlane;
  return plane;
}
