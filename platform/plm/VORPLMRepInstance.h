// A representation instance of the PLM stand-in: one use of a shape under a product reference.
#pragma once
#include "VORIPLMNavRepInstance.h"

class VOR_EXPORT VORPLMRepInstance : public VORIPLMComponent {
  VOR_DECLARE_CLASS(VORPLMRepInstance)
 public:
  VORPLMRepInstance(const char* iName, VORBaseUnknown* iRepReference, VORBaseUnknown* iFatherReference);
  ~VORPLMRepInstance() override;

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using VORBaseUnknown::QueryInterface;
  VORUnicodeString GetPLMName() override { return _name; }
  int IsRemoved() override { return _removed; }
  void _SetRemoved() { _removed = 1; }

  HRESULT GetAggregatingObject(VORBaseUnknown_var& oFather);
  HRESULT GetRepReference(VORBaseUnknown_var& oRepReference);

 private:
  VORUnicodeString _name;
  int _removed = 0;
  // The shape owns its instances: both back-pointers are weak.
  VORBaseUnknown_WR _repReference;
  VORBaseUnknown_WR _father;
  VORBaseUnknown* _navFacet = nullptr;
};
