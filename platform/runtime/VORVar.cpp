/*
 * Implements weak references and the error thrown for empty handles. A weak reference counts
 * itself on the object's control block, not on the object, and reads the block's alive flag before
 * it hands out a strong handle. Copies add a count, moves carry it over, and _Reset gives it back.
 */
#include "VORVar.h"

#include "VORComponentExtras.h"

const char* VORNullVarError::what() const noexcept { return "use of an empty interface handle"; }

void VORVarBase::ThrowErrorNullVar() { throw VORNullVarError(); }

VORBaseUnknown_WR::VORBaseUnknown_WR(const VORBaseUnknown* iObject) { *this = iObject; }

VORBaseUnknown_WR::VORBaseUnknown_WR(const VORBaseUnknown_WR& iOther)
    : _object(iOther._object), _identity(iOther._identity), _control(iOther._control) {
  if (_control) ++_control->references;
}

VORBaseUnknown_WR::VORBaseUnknown_WR(VORBaseUnknown_WR&& iOther) noexcept
    : _object(iOther._object), _identity(iOther._identity), _control(iOther._control) {
  // The count moves with the pointer, so the source must forget it or its destructor would give it
  // back a second time.
  iOther._object = nullptr;
  iOther._identity = nullptr;
  iOther._control = nullptr;
}

VORBaseUnknown_WR& VORBaseUnknown_WR::operator=(const VORBaseUnknown_WR& iOther) {
  if (this == &iOther) return *this;
  // Counted before _Reset, so a block shared by both sides cannot reach zero in between.
  if (iOther._control) ++iOther._control->references;
  _Reset();
  _object = iOther._object;
  _identity = iOther._identity;
  _control = iOther._control;
  return *this;
}

VORBaseUnknown_WR& VORBaseUnknown_WR::operator=(VORBaseUnknown_WR&& iOther) noexcept {
  if (this == &iOther) return *this;
  _Reset();
  _object = iOther._object;
  _identity = iOther._identity;
  _control = iOther._control;
  iOther._object = nullptr;
  iOther._identity = nullptr;
  iOther._control = nullptr;
  return *this;
}

VORBaseUnknown_WR& VORBaseUnknown_WR::operator=(const VORBaseUnknown* iObject) {
  _Reset();
  if (!iObject) return *this;
  VORBaseUnknown* object = const_cast<VORBaseUnknown*>(iObject);
  _control = object->_VORWeakControl();
  ++_control->references;
  _object = object;
  // Read now because GetImpl needs a live object; afterwards only the stored address is compared.
  _identity = object->GetImpl();
  return *this;
}

VORBaseUnknown_WR::~VORBaseUnknown_WR() { _Reset(); }

void VORBaseUnknown_WR::_Reset() {
  if (_control) _control->Unref();
  _control = nullptr;
  _object = nullptr;
  _identity = nullptr;
}

bool VORBaseUnknown_WR::IsAlive() const { return _control && _control->alive; }

VORBaseUnknown_var VORBaseUnknown_WR::Get() const {
  // The flag is tested first because _object may point to a dead object, and making the handle
  // calls AddRef on it.
  if (!IsAlive()) return VORBaseUnknown_var();
  return VORBaseUnknown_var(_object);
}
