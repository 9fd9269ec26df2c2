// How a body is shown, kept in its "Hidden" and "BodyVisu" attributes.
#pragma once
#include "VORIMechanicalVisu.h"

class VOR_EXPORT VOREPrtMechanicalVisu : public VORIMechanicalVisu {
  VOR_DECLARE_CLASS(VOREPrtMechanicalVisu)
 public:
  int IsHidden() override;
  int GetBodyVisu() override;
  HRESULT SetBodyVisu(int iVisu) override;
};
