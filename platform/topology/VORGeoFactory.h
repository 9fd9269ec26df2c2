// The geometric factory of a model: it creates bodies, keeps them, and removes them on request.
#pragma once
#include <vector>

#include "VORBody.h"

class VOR_EXPORT VORGeoFactory : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORGeoFactory)
 public:
  VORGeoFactory() = default;
  ~VORGeoFactory() override;
  // A new factory with a reference for the caller.
  static VORGeoFactory* Create();

  // A new empty body that the factory keeps; the pointer is borrowed.
  VORBody* CreateBody();
  // A new body of the shape that the factory keeps; the pointer is borrowed. Null for a null shape.
  VORBody* CreateBody(const VORBRepShape& iShape);
  // Drops the body (iFlag 1 also drops what it alone used, which this stand-in does not share anyway).
  // S_OK, or E_FAIL for a body the factory does not hold.
  HRESULT Remove(VORBody* iBody, int iFlag);
  int GetNbBodies() const { return static_cast<int>(_bodies.size()); }
  bool Holds(const VORBody* iBody) const;

 private:
  std::vector<VORBody*> _bodies;
};
