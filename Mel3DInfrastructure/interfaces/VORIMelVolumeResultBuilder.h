// Builds the mesh of a clipping volume for a volume result of the description that answers it.
#pragma once
#include "VORClassMacros.h"
#include "VORIPolyMesh.h"
#include "VORMathTransformation.h"

extern VOR_EXPORT const IID IID_VORIMelVolumeResultBuilder;

class VOR_EXPORT VORIMelVolumeResultBuilder : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelVolumeResultBuilder)
 public:
  // A new mesh (one reference for the caller) or null.
  virtual VORIPolyMesh* BuildVolumeMesh(const VORBaseUnknown_var& iVolumeResult, double iSag, double iExtent,
                                        const VORMathTransformation& iTransfo) = 0;
};
VOR_DECLARE_HANDLE(VORIMelVolumeResultBuilder)
