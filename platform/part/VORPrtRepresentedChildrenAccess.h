// The features below a part that the part represents (not absorbed), filtered by the interfaces they answer.
#pragma once
#include "VORIMmiRepresentedChildrenAccess.h"

class VOR_EXPORT VORPrtRepresentedChildrenAccess : public VORIMmiRepresentedChildrenAccess {
  VOR_DECLARE_CLASS(VORPrtRepresentedChildrenAccess)
 public:
  HRESULT SetMechanicalFeature(VORBaseUnknown* iFeature) override;
  int GetRepresentedChildren(VORListValVORBaseUnknown_var& oChildren) override;
  HRESULT SetInterfaceFilter(const std::vector<std::string>& iWanted, const std::vector<std::string>& iUnwanted) override;

 private:
  VORBaseUnknown_WR _feature;
  std::vector<std::string> _wanted;
  std::vector<std::string> _unwanted;
};
