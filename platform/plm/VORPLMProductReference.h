// A product reference of the PLM stand-in: it aggregates instances and owns its root occurrence.
#pragma once
#include <vector>

#include "VORIPLMNavReference.h"

class VOR_EXPORT VORPLMProductReference : public VORIPLMComponent {
  VOR_DECLARE_CLASS(VORPLMProductReference)
 public:
  explicit VORPLMProductReference(const char* iName = "");
  ~VORPLMProductReference() override;
  static VORBaseUnknown_var Create(const char* iName);

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using VORBaseUnknown::QueryInterface;
  VORUnicodeString GetPLMName() override { return _name; }
  int IsRemoved() override { return _removed; }
  void _SetRemoved() { _removed = 1; }

  // A new instance of the child reference under this one, with a reference for the caller.
  HRESULT AddInstance(VORBaseUnknown* iChildReference, const char* iName, VORBaseUnknown_var& oInstance);
  // Takes an instance out of the product and marks it removed; a deletion event is sent for it.
  HRESULT RemoveInstance(VORBaseUnknown* iInstance);
  HRESULT ListInstances(VORListPtrVORIPLMNavEntity& oInstances);
  // The occurrence that shows this reference as the root of a product structure.
  HRESULT GetRootOccurrence(VORBaseUnknown_var& oOccurrence);

 private:
  VORUnicodeString _name;
  int _removed = 0;
  std::vector<VORBaseUnknown_var> _instances;
  VORBaseUnknown_var _rootOccurrence;
  VORBaseUnknown* _navFacet = nullptr;
};
