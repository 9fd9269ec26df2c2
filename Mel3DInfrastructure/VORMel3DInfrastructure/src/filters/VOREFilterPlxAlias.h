// The display name of a visualization filter: its "Name" attribute, else the feature's default alias.
#pragma once
#include "VORIAlias.h"

class VOREFilterPlxAlias : public VOREOsmAlias {
  VOR_DECLARE_CLASS(VOREFilterPlxAlias)
 public:
  void SetAlias(const VORUnicodeString& iName) override;
  VORUnicodeString GetAlias() override;
};
