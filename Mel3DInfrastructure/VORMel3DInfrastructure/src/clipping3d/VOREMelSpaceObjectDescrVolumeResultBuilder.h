// Builds the mesh of a space object: the tessellated body of the linked 3D object, placed in its context.
#pragma once
#include "VORIMelVolumeResultBuilder.h"

class VOREMelSpaceObjectDescrVolumeResultBuilder : public VORIMelVolumeResultBuilder {
  VOR_DECLARE_CLASS(VOREMelSpaceObjectDescrVolumeResultBuilder)
 public:
  // iExtent and iTransfo are not used: the mesh is placed by the link's own context. Null when nothing is linked
  // or the linked object gives no mesh.
  VORIPolyMesh* BuildVolumeMesh(const VORBaseUnknown_var& iVolumeResult, double iSag, double iExtent,
                                const VORMathTransformation& iTransfo) override;
};
