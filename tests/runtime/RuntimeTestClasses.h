// Test-only classes registered through the same machinery as the module's: a principal with a late type,
// a data extension over two late types answering two interfaces by TIE, a code extension answering by BOA,
// and an extension the runtime cannot create.
#pragma once
#include "VORClassMacros.h"

class VORITestGreeter : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORITestGreeter)
 public:
  virtual int Greet() = 0;
};
VOR_DECLARE_HANDLE(VORITestGreeter)

class VORITestCounter : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORITestCounter)
 public:
  virtual int Increment() = 0;
};
VOR_DECLARE_HANDLE(VORITestCounter)

class VORITestBoa : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORITestBoa)
 public:
  virtual int Answer() = 0;
};
VOR_DECLARE_HANDLE(VORITestBoa)

class VORITestNever : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORITestNever)
};
VOR_DECLARE_HANDLE(VORITestNever)

template <class T>
class TIEVORITestGreeter : public VORITestGreeter {
  VOR_TIE_BODY(VORITestGreeter, TIEKind)
  int Greet() override { return _Impl()->Greet(); }
};

template <class T>
class TIEVORITestCounter : public VORITestCounter {
  VOR_TIE_BODY(VORITestCounter, TIEKind)
  int Increment() override { return _Impl()->Increment(); }
};

// Stands for a feature: a principal object with a late type.
class VORTestPrincipal : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORTestPrincipal)
 public:
  VORTestPrincipal() = default;
  explicit VORTestPrincipal(const char* iLateType);
};

// Keeps a counter: its state must live as long as its principal.
class VORTestDataExtension : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORTestDataExtension)
 public:
  VORTestDataExtension();
  ~VORTestDataExtension() override;
  int Greet() { return 42; }
  int Increment() { return ++_count; }
  static int s_constructed;

 private:
  int _count = 0;
};

class VORTestBoaExtension : public VORITestBoa {
  VOR_DECLARE_CLASS(VORTestBoaExtension)
 public:
  int Answer() override { return 7; }
};

class VORTestNeverExtension : public VORITestNever {
  VOR_DECLARE_CLASS(VORTestNeverExtension)
};

// A plain implementation the runtime can create by name.
class VORTestCreatable : public VORITestBoa {
  VOR_DECLARE_CLASS(VORTestCreatable)
 public:
  int Answer() override { return 9; }
};

// A new principal of a late type, held by the handle alone.
inline VORBaseUnknown_var VORNewTestPrincipal(const char* iLateType) {
  VORBaseUnknown_var principal;
  principal.Attach(new VORTestPrincipal(iLateType));
  return principal;
}
