// The module's filter strategy for a scene path of product occurrences: its contexts and valid product are the
// path's root product, and it maps reference/instance paths onto occurrences of its own path.
#pragma once
#include "VORMelFilterStrategyAdapter.h"

class VOR_EXPORT VORMelPathFilterStrategy : public VORMelFilterStrategyAdapter {
  VOR_DECLARE_CLASS(VORMelPathFilterStrategy)
 public:
  // A new strategy on the path; the caller owns its one reference.
  static VORIPlxFilterStrategy* Create(const VORPathElement& iPath);

 protected:
  explicit VORMelPathFilterStrategy(const VORPathElement& iPath);
  VORPathElement* DoCreatePathFromPath(VORPathElement* iPath) override;
  void BuildContext() override;
  void BuildRootProduct() override;

 private:
  VORBaseUnknown_var _RetrieveRootProductInPath();
  static HRESULT RemovePathElement(VORPathElement* iPath, VORBaseUnknown* iElement);
  static VORBaseUnknown_var GetReferenceOf(VORBaseUnknown* iObject);
  static VORBaseUnknown_var GetRootOccurrenceOfPath(VORPathElement* iPath);
  static VORBaseUnknown_var FindReferenceInPath(VORPathElement* iPath);
  static HRESULT CollectPathInstances(VORPathElement* iPath, VORListValVORBaseUnknown_var& oInstances);

  unsigned char _validOccurrencePath = 0;
};
