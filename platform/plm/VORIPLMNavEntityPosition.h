// The placement of a PLM instance in the reference that aggregates it.
#pragma once
#include "VORClassMacros.h"
#include "VORMathTransformation.h"

class VOR_EXPORT VORIPLMNavEntityPosition : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMNavEntityPosition)
 public:
  virtual HRESULT GetPosition(VORMathTransformation& oPosition) = 0;
};
VOR_DECLARE_HANDLE(VORIPLMNavEntityPosition)
