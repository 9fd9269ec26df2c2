/*
 * Collects the module objects of the process and runs each module's table of registration
 * functions once. Building a module object only queues it; the table runs at the next
 * VORRegisterPendingModules, which the dictionary calls before it answers and VORLoadModule calls
 * after opening a library. The module being run is remembered, so that the dictionary can note who
 * registered a binding.
 */
#include "VOROMModule.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "VORRuntimeInternal.h"

namespace {
struct ModuleList {
  std::recursive_mutex mutex;
  // Raised by every new module object, so that lookups skip the lock while nothing waits.
  std::atomic<bool> pending{false};
  std::vector<VOROMModule*> modules;
  const VOROMModule* registering = nullptr;
};
ModuleList& TheModules() {
  static ModuleList* list = new ModuleList;
  return *list;
}

// Asks the dynamic linker which file holds VORLoadModule and cuts off the file name:
// "/opt/app/libx.so" gives "/opt/app". Empty when the file is unknown or its path has no slash,
// and the caller then skips this directory.
std::string PlatformDirectory() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&VORLoadModule), &info) || !info.dli_fname) return {};
  std::string path = info.dli_fname;
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

VOROMModule::VOROMModule(const VOROMModuleInfo& iInfo) : _info(iInfo) {
  ModuleList& list = TheModules();
  std::lock_guard<std::recursive_mutex> lock(list.mutex);
  list.modules.push_back(this);
  list.pending = true;
}

std::vector<VOROMModule*> VOROMModule::Modules() {
  ModuleList& list = TheModules();
  std::lock_guard<std::recursive_mutex> lock(list.mutex);
  return list.modules;
}

const VOROMModule* VOROMModule::_Registering() { return TheModules().registering; }

__attribute__((no_sanitize("address"))) void VOROMModule::_Register() {
  if (_registrations) return;
  // Set before the table runs, so that a registration function that leads back here does not start
  // it again.
  _registrations = 1;
  ModuleList& list = TheModules();
  // Kept because a registration may bring in another module, whose table then runs inside this
  // one; afterwards this module must be the current one again.
  const VOROMModule* outer = list.registering;
  list.registering = this;
  if (_info.begin && _info.end)
    for (const VORRegistrationFunction* entry = _info.begin + 1; entry < _info.end; ++entry)
      if (*entry && (*entry)() != this) ++_stray;
  list.registering = outer;
}

void VORRegisterPendingModules() {
  ModuleList& list = TheModules();
  if (!list.pending.load(std::memory_order_acquire)) return;
  std::lock_guard<std::recursive_mutex> lock(list.mutex);
  // Lowered before the loop, so that a module built during it raises the flag again. The loop goes
  // by index and reads the size anew, since the vector may grow and move meanwhile; tables already
  // run are skipped by _Register.
  list.pending = false;
  // A registration may build meta-classes and ask the dictionary again: the recursive lock lets it.
  for (std::size_t i = 0; i < list.modules.size(); ++i) list.modules[i]->_Register();
}

HRESULT VORLoadModule(const char* iModuleName) {
  if (!iModuleName || !*iModuleName || std::strchr(iModuleName, '/') || std::strchr(iModuleName, '\\'))
    return E_INVALIDARG;
  std::string file = std::string("lib") + iModuleName + ".so";
  std::vector<std::string> candidates;
  if (const char* path = std::getenv("VOR_MODULE_PATH")) {
    std::string dirs = path;
    std::size_t start = 0;
    // Empty parts are dropped: "a::b" gives a and b. After a trailing colon start equals the size,
    // which substr still accepts.
    while (start <= dirs.size()) {
      std::size_t colon = dirs.find(':', start);
      std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
      if (!dir.empty()) candidates.push_back(dir + "/" + file);
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
  std::string own = PlatformDirectory();
  if (!own.empty()) candidates.push_back(own + "/" + file);
  void* handle = nullptr;
  // The first candidate that opens wins, and one that fails leads to the next. RTLD_NOW makes
  // unresolved functions fail here rather than at their first call. The handle is not closed, as
  // the module list and the dictionary keep pointers into the library.
  for (const std::string& candidate : candidates)
    if ((handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_GLOBAL))) break;
  if (!handle) return E_FAIL;
  VORRegisterPendingModules();
  return S_OK;
}
