// A representation reference of the PLM stand-in: the shape that holds 3D objects, used under products through
// its representation instances, which it owns.
#pragma once
#include <vector>

#include "VORIPLMNavRepReference.h"

class VOR_EXPORT VORPLMRepReference : public VORIPLMComponent {
  VOR_DECLARE_CLASS(VORPLMRepReference)
 public:
  explicit VORPLMRepReference(const char* iName = "");
  ~VORPLMRepReference() override;
  static VORBaseUnknown_var Create(const char* iName);

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using VORBaseUnknown::QueryInterface;
  VORUnicodeString GetPLMName() override { return _name; }
  int IsRemoved() override { return _removed; }

  // A new representation instance of this shape under a product reference, with a reference for the caller.
  HRESULT AddRepInstance(VORBaseUnknown* iFatherReference, const char* iName, VORBaseUnknown_var& oInstance);
  // Every instance made of it, removed ones included.
  HRESULT ListRepInstances(VORListPtrVORIPLMNavEntity& oRepInstances);
  // Marks an instance removed; it stays listed by ListRepInstances but leaves the session.
  HRESULT RemoveRepInstance(VORBaseUnknown* iInstance);
  // The objects of its content, held weakly; the shape that holds an object is found from the object.
  void AddObject(VORBaseUnknown* iObject);
  static VORBaseUnknown_var FindHolder(const VORBaseUnknown* iObject);
  // A shape not loaded is known to the database only; the session does not list it.
  void SetLoaded(int iLoaded) { _loaded = iLoaded; }
  int IsLoaded() const { return _loaded; }

 private:
  VORUnicodeString _name;
  int _removed = 0;
  int _loaded = 1;
  std::vector<VORBaseUnknown_var> _instances;
  std::vector<VORBaseUnknown_WR> _objects;
  // The list is swept of dead objects each time it doubles, so adding stays constant time on average.
  std::size_t _sweepAt = 16;
  VORBaseUnknown* _navFacet = nullptr;
};
