/*
 * Keeps a private descriptor inside the link. Create stores a duplicate of the one it is given and
 * GetDescriptor hands out another, so a later change to either of those does not reach the link.
 */
#include "VOROmbCuteUniversalLink.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOROmbCuteUniversalLink, Implementation, VORBaseUnknown)

VOROmbCuteUniversalLink::VOROmbCuteUniversalLink() = default;
VOROmbCuteUniversalLink::~VOROmbCuteUniversalLink() = default;

HRESULT VOROmbCuteUniversalLink::Create(VORBaseUnknown* iDescriptor, VORBaseUnknown_var& oLink, void*, void*, void*) {
  oLink = nullptr;
  PLMIOmbVirtualObjectDescriptor_var descriptor(iDescriptor);
  if (!descriptor) return E_INVALIDARG;
  VORBaseUnknown_var copy;
  if (FAILED(descriptor->Duplicate(copy)) || !copy) return E_FAIL;
  VOROmbCuteUniversalLink* link = new (std::nothrow) VOROmbCuteUniversalLink();
  if (!link) return E_OUTOFMEMORY;
  link->_descriptor = copy;
  // Attach takes over the reference the new link was created with, which becomes the caller's.
  oLink.Attach(link);
  return S_OK;
}

HRESULT VOROmbCuteUniversalLink::GetDescriptor(VORBaseUnknown_var& oDescriptor) const {
  oDescriptor = nullptr;
  PLMIOmbVirtualObjectDescriptor_var descriptor(_descriptor);
  if (!descriptor) return E_FAIL;
  // The path is not checked here: a descriptor with dead or removed components is still handed
  // out.
  return descriptor->Duplicate(oDescriptor);
}
