/*
 * Makes a new access for each call; it has no feature or filter until the caller sets them.
 */
#include "VORMmiRepresentedChildrenFactory.h"

#include "VORPrtRepresentedChildrenAccess.h"

HRESULT VORMmiRepresentedChildrenFactory::CreateRepresentedChildrenAccess(VORIMmiRepresentedChildrenAccess_var& oAccess) {
  oAccess = nullptr;
  VORPrtRepresentedChildrenAccess* access = new (std::nothrow) VORPrtRepresentedChildrenAccess();
  if (!access) return E_OUTOFMEMORY;
  // Attach takes over the first reference.
  oAccess.Attach(access);
  return S_OK;
}
