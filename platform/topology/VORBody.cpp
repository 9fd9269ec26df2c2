/*
 * Keeps a body's ordered domains, one counted reference each, and rebuilds them from the pieces of
 * a shape.
 */
#include "VORBody.h"

#include "VORGeoFactory.h"
#include "VORShell.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORBody, Implementation, VORBaseUnknown)

VORBody::~VORBody() {
  for (VORDomain* domain : _domains) domain->Release();
}

// The pointer is borrowed: SetShape or the body's end may destroy the domain. Position 1 is
// _domains[0].
VORDomain* VORBody::GetDomain(int iPosition) const {
  if (iPosition < 1 || iPosition > GetNbDomains()) return nullptr;
  return _domains[static_cast<std::size_t>(iPosition - 1)];
}

void VORBody::AddDomain(VORDomain* iDomain) {
  if (!iDomain) return;
  iDomain->AddRef();
  _domains.push_back(iDomain);
}

VORGeoFactory* VORBody::GetFactory() const {
  VORBaseUnknown_var factory = _factory.Get();
  // The factory stays alive through its owner's reference; the handle only guards the lookup.
  return dynamic_cast<VORGeoFactory*>(factory._raw());
}

void VORBody::SetFactory(VORGeoFactory* iFactory) { _factory = iFactory; }

void VORBody::SetShape(const VORBRepShape& iShape) {
  for (VORDomain* domain : _domains) domain->Release();
  _domains.clear();
  _shape = iShape;
  for (const VORBRepShape::Piece& piece : iShape.Pieces()) {
    VORDomain* domain = piece.dimension == 2 ? VORShell::Create(piece.closed) : VORDomain::Create(piece.dimension);
    AddDomain(domain);
    // AddDomain took the body's own reference, so the one from Create is given back; otherwise the
    // domain would never be freed.
    if (domain) domain->Release();
  }
}
