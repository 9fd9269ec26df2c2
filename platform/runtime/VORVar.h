// Interface handles (_var) and weak references (_WR).
// A handle asks its interface by QueryInterface on assignment and releases on destruction.
#pragma once
#include "VORBaseUnknown.h"

#include <exception>
#include <type_traits>

// The runtime's error for a dereferenced empty handle.
class VOR_EXPORT VORNullVarError : public std::exception {
 public:
  const char* what() const noexcept override;
};

class VOR_EXPORT VORVarBase {
 public:
  [[noreturn]] static void ThrowErrorNullVar();
};

template <class I>
class VORVar : public VORVarBase {
 public:
  VORVar() = default;
  VORVar(std::nullptr_t) {}
  // From any object: the interface is asked for; the handle stays empty when it is not answered.
  VORVar(const VORBaseUnknown* iObject) { _Assign(const_cast<VORBaseUnknown*>(iObject)); }
  VORVar(const VORVar& iOther) : _ptr(iOther._ptr) {
    if (_ptr) _ptr->AddRef();
  }
  VORVar(VORVar&& iOther) noexcept : _ptr(iOther._ptr) { iOther._ptr = nullptr; }
  template <class J>
  VORVar(const VORVar<J>& iOther) {
    _Assign(iOther._raw());
  }
  ~VORVar() { _Clear(); }

  VORVar& operator=(const VORVar& iOther) {
    if (this != &iOther) {
      I* old = _ptr;
      _ptr = iOther._ptr;
      if (_ptr) _ptr->AddRef();
      if (old) old->Release();
    }
    return *this;
  }
  VORVar& operator=(VORVar&& iOther) noexcept {
    if (this != &iOther) {
      I* old = _ptr;
      _ptr = iOther._ptr;
      iOther._ptr = nullptr;
      if (old) old->Release();
    }
    return *this;
  }
  VORVar& operator=(const VORBaseUnknown* iObject) {
    I* old = _ptr;
    _ptr = nullptr;
    _Assign(const_cast<VORBaseUnknown*>(iObject));
    if (old) old->Release();
    return *this;
  }
  VORVar& operator=(std::nullptr_t) {
    _Clear();
    return *this;
  }
  template <class J>
  VORVar& operator=(const VORVar<J>& iOther) {
    return *this = static_cast<const VORBaseUnknown*>(iOther._raw());
  }

  I* operator->() const {
    if (!_ptr) ThrowErrorNullVar();
    return _ptr;
  }
  I& operator*() const { return *operator->(); }
  operator I*() const { return _ptr; }
  I* _raw() const { return _ptr; }

  // Empty, or the object behind it says it is null (a deleted feature).
  int IsNull() const { return !_ptr || _ptr->IsNull(); }
  int IsEqual(const VORBaseUnknown* iOther) const {
    if (!_ptr || !iOther) return _ptr == nullptr && iOther == nullptr;
    return _ptr->IsEqual(iOther);
  }
  // Gives up the reference without releasing it.
  I* Detach() {
    I* p = _ptr;
    _ptr = nullptr;
    return p;
  }
  // Takes over a reference already counted for the caller.
  void Attach(I* iObject) {
    _Clear();
    _ptr = iObject;
  }

 private:
  void _Assign(VORBaseUnknown* iObject) {
    if (!iObject) return;
    if constexpr (std::is_same_v<I, VORBaseUnknown>) {
      iObject->AddRef();
      _ptr = iObject;
    } else {
      void* out = nullptr;
      if (SUCCEEDED(iObject->QueryInterface(I::ClassId(), &out)) && out)
        _ptr = static_cast<I*>(static_cast<VORBaseUnknown*>(out));
    }
  }
  void _Clear() {
    if (_ptr) {
      I* old = _ptr;
      _ptr = nullptr;
      old->Release();
    }
  }
  I* _ptr = nullptr;
};

typedef VORVar<VORBaseUnknown> VORBaseUnknown_var;
#define VOR_DECLARE_HANDLE(I) typedef VORVar<I> I##_var;

// Weak reference: never keeps the object alive, and never brings a dead object back.
class VOR_EXPORT VORBaseUnknown_WR {
 public:
  VORBaseUnknown_WR() = default;
  VORBaseUnknown_WR(const VORBaseUnknown* iObject);
  template <class I>
  VORBaseUnknown_WR(const VORVar<I>& iHandle) : VORBaseUnknown_WR(static_cast<const VORBaseUnknown*>(iHandle._raw())) {}
  VORBaseUnknown_WR(const VORBaseUnknown_WR& iOther);
  VORBaseUnknown_WR(VORBaseUnknown_WR&& iOther) noexcept;
  VORBaseUnknown_WR& operator=(const VORBaseUnknown_WR& iOther);
  VORBaseUnknown_WR& operator=(VORBaseUnknown_WR&& iOther) noexcept;
  VORBaseUnknown_WR& operator=(const VORBaseUnknown* iObject);
  template <class I>
  VORBaseUnknown_WR& operator=(const VORVar<I>& iHandle) {
    return *this = static_cast<const VORBaseUnknown*>(iHandle._raw());
  }
  ~VORBaseUnknown_WR();

  // A handle on the object, empty once the object is gone.
  VORBaseUnknown_var Get() const;
  operator VORBaseUnknown_var() const { return Get(); }
  template <class I>
  VORVar<I> As() const {
    VORBaseUnknown_var strong = Get();
    return VORVar<I>(strong._raw());
  }
  bool IsAlive() const;
  // The address it was made from, usable as a key even after the object is gone.
  const VORBaseUnknown* Address() const { return _object; }
  // The identity (GetImpl) of the object it was made from, comparable even after the object is gone.
  const VORBaseUnknown* Identity() const { return _identity; }
  bool operator==(const VORBaseUnknown_WR& iOther) const { return _object == iOther._object; }

 private:
  void _Reset();
  VORBaseUnknown* _object = nullptr;
  const VORBaseUnknown* _identity = nullptr;
  VORWeakControl* _control = nullptr;
};
