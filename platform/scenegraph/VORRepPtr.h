// Owns one reference on a rep (or any component object of a known class) and releases it when it goes.
#pragma once
#include <utility>

template <class T>
class VORRepPtr {
 public:
  VORRepPtr() = default;
  // Takes over the reference the pointer carries (as CreateRep gives it).
  explicit VORRepPtr(T* iObject) : _object(iObject) {}
  VORRepPtr(const VORRepPtr& iOther) : _object(iOther._object) {
    if (_object) _object->AddRef();
  }
  VORRepPtr(VORRepPtr&& iOther) noexcept : _object(std::exchange(iOther._object, nullptr)) {}
  VORRepPtr& operator=(VORRepPtr iOther) noexcept {
    std::swap(_object, iOther._object);
    return *this;
  }
  ~VORRepPtr() {
    if (_object) _object->Release();
  }
  T* get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }
  explicit operator bool() const { return _object != nullptr; }
  void reset(T* iObject = nullptr) { VORRepPtr(iObject).swap(*this); }
  void swap(VORRepPtr& iOther) noexcept { std::swap(_object, iOther._object); }

 private:
  T* _object = nullptr;
};
