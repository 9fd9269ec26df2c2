// A product occurrence of the PLM stand-in: a reference seen through a chain of instances from a root.
// Occurrences are made on demand by their father and kept, so one place in the structure is one object.
#pragma once
#include <vector>

#include "VORIPLMNavOccurrence.h"

class VOR_EXPORT VORPLMProductOccurrence : public VORIPLMNavOccurrence {
  VOR_DECLARE_CLASS(VORPLMProductOccurrence)
 public:
  VORPLMProductOccurrence(VORBaseUnknown* iFather, VORBaseUnknown* iInstance, VORBaseUnknown* iReference);
  ~VORPLMProductOccurrence() override;

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using VORBaseUnknown::QueryInterface;
  HRESULT GetFather(VORBaseUnknown_var& oFather) override;
  HRESULT ListChildren(VORListPtrVORIPLMNavEntity& oChildren) override;
  HRESULT GetInstance(VORBaseUnknown_var& oInstance) override;
  HRESULT GetReference(VORBaseUnknown_var& oReference) override;

  // The occurrence of one of the reference's instances under this one, made on first need; null for a stranger.
  VORBaseUnknown_var ChildFor(VORBaseUnknown* iInstance);
  VORUnicodeString PathName();

 private:
  VORBaseUnknown_WR _father;
  VORBaseUnknown_WR _instance;
  VORBaseUnknown_WR _reference;
  std::vector<VORBaseUnknown_var> _children;
  VORBaseUnknown* _linkFacet = nullptr;
};
