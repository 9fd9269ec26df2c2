// The reaction of a SpaceObjectDescription when the feature modeler synchronises its link: the meshes of the
// changed object are dropped and the 3D clipping is displayed again.
#pragma once
#include "VORISynchronizeExternal.h"

class VOREMelSynchronizeExternalSpaceObjectDescription : public VORISynchronizeExternal {
  VOR_DECLARE_CLASS(VOREMelSynchronizeExternalSpaceObjectDescription)
 public:
  HRESULT Synchronize(VORISpecAttrKey* iKey, int iPosition) override;
};
