// A product object (an instance seen by the product logical-object services).
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORIPrdObject : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPrdObject)
 public:
  // The PLM component behind the product object, with a reference for the caller.
  virtual HRESULT GetComponent(VORBaseUnknown_var& oComponent) = 0;
};
VOR_DECLARE_HANDLE(VORIPrdObject)
