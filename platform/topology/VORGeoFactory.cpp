/*
 * Creates bodies and owns one reference on each until it is removed or the factory ends.
 */
#include "VORGeoFactory.h"

#include <algorithm>
#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORGeoFactory, Implementation, VORBaseUnknown)

VORGeoFactory::~VORGeoFactory() {
  for (VORBody* body : _bodies) body->Release();
}

VORGeoFactory* VORGeoFactory::Create() { return new (std::nothrow) VORGeoFactory; }

VORBody* VORGeoFactory::CreateBody() {
  VORBody* body = new (std::nothrow) VORBody;
  if (!body) return nullptr;
  body->SetFactory(this);
  // The creation reference passes to the list, so no AddRef is needed and callers must not release
  // the pointer.
  _bodies.push_back(body);
  return body;
}

VORBody* VORGeoFactory::CreateBody(const VORBRepShape& iShape) {
  if (iShape.IsNull()) return nullptr;
  VORBody* body = CreateBody();
  if (body) body->SetShape(iShape);
  return body;
}

HRESULT VORGeoFactory::Remove(VORBody* iBody, int) {
  auto found = std::find(_bodies.begin(), _bodies.end(), iBody);
  if (found == _bodies.end()) return E_FAIL;
  // Leaves the list before the release, which may destroy the body. A null or already removed body
  // gets E_FAIL.
  _bodies.erase(found);
  iBody->Release();
  return S_OK;
}

bool VORGeoFactory::Holds(const VORBody* iBody) const {
  return std::find(_bodies.begin(), _bodies.end(), iBody) != _bodies.end();
}
