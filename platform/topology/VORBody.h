// A body of the geometric modeler: its domains, in order, the shape they come from, and the factory that made it
// and can remove it.
#pragma once
#include <vector>

#include "VORBRepShape.h"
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
  // The shape, with one domain per piece of it in the shape's order: solids, then free shells (closed as the
  // shape says), free faces, wires and vertices. A body given domains by hand has a null shape.
  void SetShape(const VORBRepShape& iShape);
  const VORBRepShape& GetShape() const { return _shape; }

 private:
  std::vector<VORDomain*> _domains;
  VORBRepShape _shape;
  // Weak: the factory owns its bodies, not the other way round.
  VORBaseUnknown_WR _factory;
};
