// Product logical-object information of the PLM stand-in; made through the component "VORPrdLOFactory".
#pragma once
#include "VORIPLOInfo.h"

// Holds an ordered list of product objects, from the root down, and a target, both kept as given:
// the setters check nothing, so call Validate once the list is set and before relying on it.
class VOR_EXPORT VORPrdLOInfo : public VORIPLOInfo {
  VOR_DECLARE_CLASS(VORPrdLOInfo)
 public:
  HRESULT GetProductObjects(VORListValVORIPrdObject_var& oObjects) override;
  HRESULT SetProductObjects(const VORListValVORIPrdObject_var& iObjects) override;
  HRESULT GetTarget(VORBaseUnknown_var& oTarget) override;
  HRESULT SetTarget(VORBaseUnknown* iTarget) override;
  HRESULT Validate() override;
  HRESULT GetRootReference(VORBaseUnknown_var& oReference) override;

 private:
  VORListValVORIPrdObject_var _objects;
  VORBaseUnknown_var _target;
};

// Its registered creator makes a new factory for each request, and CreateInfo then gives an empty
// information object whose only count belongs to the caller.
class VOR_EXPORT VORPrdLOInfoFactory : public VORIPLOInfoFactory {
  VOR_DECLARE_CLASS(VORPrdLOInfoFactory)
 public:
  HRESULT CreateInfo(VORBaseUnknown_var& oInfo) override;
};
