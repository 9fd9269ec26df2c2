// What a container answers about its working supports.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIGSMWorkingSupportFactory : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIGSMWorkingSupportFactory)
 public:
  // The set that holds the container's working supports (null when it has none); iReserved is unused.
  virtual HRESULT GetWorkingSupportSet(VORBaseUnknown_var& oSet, VORBaseUnknown* iReserved) = 0;
};
VOR_DECLARE_HANDLE(VORIGSMWorkingSupportFactory)
