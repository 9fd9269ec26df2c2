// Test-only object that external links may point at, other than a feature.
#pragma once
#include "VORISpecObject.h"

class VORTestLinkable : public VORILinkableObject {
  VOR_DECLARE_CLASS(VORTestLinkable)
 public:
  VORUnicodeString GetIdentifier() override { return "test-linkable"; }
};
