// Workspace product filters are PLM components of their own, named by their feature name.
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORPLMWspPVSComponent : public VORIPLMComponent {
  VOR_DECLARE_CLASS(VORPLMWspPVSComponent)
 public:
  VORUnicodeString GetPLMName() override;
  int IsRemoved() override { return 0; }
};
