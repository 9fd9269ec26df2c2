// The features of a part whose results the part shows, restricted to the interfaces asked.
#pragma once
#include <string>
#include <vector>

#include "VORLists.h"
#include "VORClassMacros.h"

class VOR_EXPORT VORIMmiRepresentedChildrenAccess : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMmiRepresentedChildrenAccess)
 public:
  virtual HRESULT SetMechanicalFeature(VORBaseUnknown* iFeature) = 0;
  // Answers the number of features put in the list.
  virtual int GetRepresentedChildren(VORListValVORBaseUnknown_var& oChildren) = 0;
  // The features must answer every interface of the first list and none of the second.
  virtual HRESULT SetInterfaceFilter(const std::vector<std::string>& iWanted, const std::vector<std::string>& iUnwanted) = 0;
};
VOR_DECLARE_HANDLE(VORIMmiRepresentedChildrenAccess)
