// A bag that carries visualization filters (clipping filters and the like) over its children.
#pragma once
#include "VOR3DBagRep.h"
#include "VORVisFilter.h"

class VOR_EXPORT VOR3DFilterBagRep : public VOR3DBagRep {
  VOR_DECLARE_CLASS(VOR3DFilterBagRep)
 public:
  // A new empty filter bag, with a reference for the caller; null when it cannot be allocated.
  static VOR3DFilterBagRep* CreateRep();
  ~VOR3DFilterBagRep() override;
  // A copy carries the same filters (one more reference on each).
  VOR3DFilterBagRep(const VOR3DFilterBagRep& iOther);
  VOR3DFilterBagRep& operator=(const VOR3DFilterBagRep& iOther);

  // The bag takes a reference on the filter; S_FALSE for null or a filter it already carries.
  HRESULT AddFilter(VORVisFilter* iFilter);
  // S_FALSE when the bag does not carry it.
  HRESULT RemoveFilter(VORVisFilter* iFilter);
  int GetFilterCount() const { return static_cast<int>(_filters.size()); }
  // From 0 to GetFilterCount() - 1; null outside.
  VORVisFilter* GetFilter(int iIndex) const;

  // Draws the children with the filters in force when the render applies filters.
  void Draw(VORRender& iRender, int iInheritance) override;

 protected:
  VOR3DFilterBagRep() = default;

 private:
  void _ReleaseFilters();
  std::vector<VORVisFilter*> _filters;
};
