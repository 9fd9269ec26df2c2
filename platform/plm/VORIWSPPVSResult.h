// The result of a workspace product filter: the occurrences it keeps.
#pragma once
#include "VORIAdpPLMIdentificator.h"

class VOR_EXPORT VORIWSPPVSResult : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIWSPPVSResult)
 public:
  // One new identifier list per kept occurrence, from the top of the product down; the caller owns the lists.
  virtual HRESULT GetOccurrences(VORListPtrVORListPtrVORIAdpPLMIdentificator& oOccurrences, void* iOptions) = 0;
};
VOR_DECLARE_HANDLE(VORIWSPPVSResult)
