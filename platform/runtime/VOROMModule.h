// A loadable module of the component runtime, built over its table of registration functions.
#pragma once
#include <string>
#include <vector>

#include "VORBaseUnknown.h"

class VOROMModule;
typedef VOROMModule* (*VORRegistrationFunction)();

// The begin and end markers of a module's table; the runtime calls every non-null entry in between, in order.
struct VOROMModuleInfo {
  const VORRegistrationFunction* begin;
  const VORRegistrationFunction* end;
};

class VOR_EXPORT VOROMModule {
 public:
  explicit VOROMModule(const VOROMModuleInfo& iInfo);
  VOROMModule(const VOROMModule&) = delete;
  VOROMModule& operator=(const VOROMModule&) = delete;

  const VOROMModuleInfo& Info() const { return _info; }
  // How many times the runtime has run this module's table (once at most).
  int RegistrationCount() const { return _registrations; }
  // Registration functions run so far that did not answer this module object.
  int StrayRegistrations() const { return _stray; }

  // Every module object built so far, in order of construction.
  static std::vector<VOROMModule*> Modules();
  // The module whose table is being run now, or null.
  static const VOROMModule* _Registering();
  void _Register();

 private:
  VOROMModuleInfo _info;
  int _registrations = 0;
  int _stray = 0;
};

// Loads the shared library lib<name>.so by name (from VOR_MODULE_PATH, then beside the platform library) and
// runs the tables of the modules it brings; a module already loaded is not registered again.
// A name holding a path separator is refused.
VOR_EXPORT HRESULT VORLoadModule(const char* iModuleName);
