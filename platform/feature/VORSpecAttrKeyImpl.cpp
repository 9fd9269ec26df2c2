/*
 * Answers name, type and list flag from the startup's slot instead of copying them, so the startup
 * must outlive its keys.
 */
#include "VORSpecAttrKeyImpl.h"

#include "VORSpecStartupType.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORSpecAttrKeyImpl, Implementation, VORISpecAttrKey)

VORSpecAttrKeyImpl::VORSpecAttrKeyImpl(const VORSpecStartupType* iStartup, int iSlot)
    : _startup(iStartup), _slot(iSlot) {}

const char* VORSpecAttrKeyImpl::GetName() { return _startup->SlotAt(_slot).name.c_str(); }
VORSpecAttrType VORSpecAttrKeyImpl::GetType() { return _startup->SlotAt(_slot).type; }
int VORSpecAttrKeyImpl::IsList() { return _startup->SlotAt(_slot).list ? 1 : 0; }

VORSpecAttrKeyImpl* VORSpecAttrKeyImpl::_From(VORISpecAttrKey* iKey) {
  // The class must match exactly before the static_cast, which makes no check of its own.
  if (!iKey || iKey->GetMetaObject() != MetaObject()) return nullptr;
  return static_cast<VORSpecAttrKeyImpl*>(iKey);
}
