// Takes a breakout's depth again from its associated entity when the feature modeler synchronises the link.
#pragma once
#include "VORISynchronizeExternal.h"

class VOREMelBreakoutDescriptionSynchronizeExternal : public VORISynchronizeExternal {
  VOR_DECLARE_CLASS(VOREMelBreakoutDescriptionSynchronizeExternal)
 public:
  // Only the key of "AssocEntity" is accepted; iPosition is not used.
  HRESULT Synchronize(VORISpecAttrKey* iKey, int iPosition) override;
};
