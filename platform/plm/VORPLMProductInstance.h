// A product instance of the PLM stand-in: one use of a child reference under a father reference.
#pragma once
#include "VORIPLMNavInstance.h"

// Ties a name to the child reference being used and the father reference it is used under. The
// navigation interface is reached through QueryInterface, not by inheritance, so the navigation
// methods here are plain ones that its facet calls.
class VOR_EXPORT VORPLMProductInstance : public VORIPLMComponent {
  VOR_DECLARE_CLASS(VORPLMProductInstance)
 public:
  VORPLMProductInstance(const char* iName, VORBaseUnknown* iReference, VORBaseUnknown* iFatherReference);
  ~VORPLMProductInstance() override;

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using VORBaseUnknown::QueryInterface;
  VORUnicodeString GetPLMName() override { return _name; }
  int IsRemoved() override { return _removed; }
  void _SetRemoved();

  HRESULT GetReference(VORBaseUnknown_var& oReference);
  HRESULT GetFatherReference(VORBaseUnknown_var& oReference);
  HRESULT ListOccurrences(VORBaseUnknown* iFatherOccurrence, VORListPtrVORIPLMNavEntity& oOccurrences);

 private:
  VORUnicodeString _name;
  int _removed = 0;
  VORBaseUnknown_var _reference;
  // Cleared by _SetRemoved, after which the instance no longer knows where it was used.
  VORBaseUnknown_WR _father;
  VORBaseUnknown* _navFacet = nullptr;
  VORBaseUnknown* _prdFacet = nullptr;
};
