// The VORISpecObject side of a feature (type, name, father, container); it shares the feature's count and identity.
#pragma once
#include "VORISpecObject.h"

class VORSpecObjectImpl;

class VORSpecObjectFacet : public VORISpecObject {
  VOR_DECLARE_CLASS(VORSpecObjectFacet)
 public:
  explicit VORSpecObjectFacet(VORSpecObjectImpl* iOwner);

  const char* GetType() override;
  VORUnicodeString GetName() override;
  HRESULT SetName(const VORUnicodeString& iName) override;
  VORBaseUnknown* GetFather() override;
  HRESULT SetFather(VORBaseUnknown* iFather) override;
  VORIContainer* GetFeatContainer() override;

 private:
  VORSpecObjectImpl* _owner;
};
