#include "VORPLMSession.h"

#include <unordered_map>
#include <mutex>
#include <string>

namespace {
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
// Identifiers are looked up one by one, never in order: a hash table keeps each lookup constant.
std::unordered_map<std::string, VORBaseUnknown_WR>& Components() {
  static auto* components = new std::unordered_map<std::string, VORBaseUnknown_WR>();
  return *components;
}
}  // namespace

void VORPLMSession::Register(const char* iIdentifier, VORBaseUnknown* iComponent) {
  if (!iIdentifier) return;
  std::lock_guard<std::mutex> guard(Lock());
  Components()[iIdentifier] = VORBaseUnknown_WR(iComponent);
}

void VORPLMSession::Unregister(const char* iIdentifier) {
  if (!iIdentifier) return;
  std::lock_guard<std::mutex> guard(Lock());
  Components().erase(iIdentifier);
}

VORBaseUnknown_var VORPLMSession::Find(const char* iIdentifier) {
  if (!iIdentifier) return nullptr;
  std::lock_guard<std::mutex> guard(Lock());
  auto found = Components().find(iIdentifier);
  return found == Components().end() ? VORBaseUnknown_var() : found->second.Get();
}
