// The VORILinkableObject side of a feature, through which external links point at it.
#pragma once
#include "VORISpecObject.h"

class VORSpecObjectImpl;

class VORSpecLinkableFacet : public VORILinkableObject {
  VOR_DECLARE_CLASS(VORSpecLinkableFacet)
 public:
  explicit VORSpecLinkableFacet(VORSpecObjectImpl* iOwner);

  VORUnicodeString GetIdentifier() override;

 private:
  VORSpecObjectImpl* _owner;
};
