// Test-only alias bound to the late types "TestSpecial" and "TestContainerType": the default alias behind a prefix.
#pragma once
#include "VORIAlias.h"

class VORTestSpecialAlias : public VOREOsmAlias {
  VOR_DECLARE_CLASS(VORTestSpecialAlias)
 public:
  VORUnicodeString GetAlias() override;
};
