// A body of the geometric modeler: its domains, in order, and the factory that made it and can remove it.
#pragma once
#include <vector>

#include "VORDomain.h"

class VORGeoFactory;

class VOR_EXPORT VORBody : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORBody)
 public:
  VORBody() = default;
  ~VORBody() override;

  int GetNbDomains() const { return static_cast<int>(_domains.size()); }
  // Positions from 1; null outside.
  VORDomain* GetDomain(int iPosition) const;
  // The body holds a reference on the domain.
  void AddDomain(VORDomain* iDomain);
  // Null once the factory is gone, or for a body made outside any factory.
  VORGeoFactory* GetFactory() const;
  void SetFactory(VORGeoFactory* iFactory);

 private:
  std::vector<VORDomain*> _domains;
  // Weak: the factory owns its bodies, not the other way round.
  VORBaseUnknown_WR _factory;
};
