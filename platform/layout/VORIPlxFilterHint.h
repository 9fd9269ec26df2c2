// What a host hands with a batch of filter objects to say where its PLM occurrences stand: the instances
// picked down to them, or the representation instance they lie in.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORIPlxFilterHint : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxFilterHint)
 public:
  // The PLM instances of the selection, the first one the nearest to the product root.
  virtual HRESULT GetPLMInstances(VOROmxBaseVector& oInstances) = 0;
  // The representation instance the selection lies in.
  virtual HRESULT GetRepInstance(VORBaseUnknown_var& oRepInstance) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxFilterHint)
