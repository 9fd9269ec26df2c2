/*
 * Reads a feature's dimension from its integer attribute; null or unreadable gives -1.
 */
#include "VORMfBRepServices.h"

#include "VORMelAttrAccessToolbox.h"

int VORMfBRepServices::GetDimension(VORBaseUnknown* iFeature) {
  int dimension = -1;
  if (!iFeature || FAILED(VORMelAttrAccessToolbox::GetInteger(iFeature, "Dimension", dimension))) return -1;
  return dimension;
}
