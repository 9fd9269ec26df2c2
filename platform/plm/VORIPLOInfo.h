// Product logical-object information: a chain of product objects (instances) and a target.
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORIPLOInfo : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLOInfo)
 public:
  virtual HRESULT GetProductObjects(VORListValVORIPrdObject_var& oObjects) = 0;
  virtual HRESULT SetProductObjects(const VORListValVORIPrdObject_var& iObjects) = 0;
  virtual HRESULT GetTarget(VORBaseUnknown_var& oTarget) = 0;
  virtual HRESULT SetTarget(VORBaseUnknown* iTarget) = 0;
  // S_OK when every product object is alive and each lies under the reference of the one before.
  virtual HRESULT Validate() = 0;
  // The product reference the chain starts under: the father reference of the first product object, or the
  // target itself when there is no product object; E_FAIL when there is none.
  virtual HRESULT GetRootReference(VORBaseUnknown_var& oReference) = 0;
};
VOR_DECLARE_HANDLE(VORIPLOInfo)

class VOR_EXPORT VORIPLOInfoFactory : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLOInfoFactory)
 public:
  virtual HRESULT CreateInfo(VORBaseUnknown_var& oInfo) = 0;
};
VOR_DECLARE_HANDLE(VORIPLOInfoFactory)
