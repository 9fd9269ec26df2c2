/*
 * Keeps settings in memory, first by repository name and then by setting name. A setting has
 * separate slots for integers, doubles and text: writing one kind leaves the others as they were,
 * and reading a kind that was not written finds the setting but no values.
 */
#include "VORSettingRepository.h"

#include <memory>
#include <mutex>

VORSettingRepository* VORSettingRepository::GetRepository(const char* iName) {
  if (!iName || !*iName) return nullptr;
  static std::mutex mutex;
  // The map is never destroyed, so repositories stay usable while other statics are torn down. It
  // holds them by pointer, so a returned address stays valid as more are added.
  static auto* repositories = new std::map<std::string, std::unique_ptr<VORSettingRepository>>;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = (*repositories)[iName];
  if (!slot) slot = std::make_unique<VORSettingRepository>();
  return slot.get();
}

namespace {
template <class T>
int ReadList(const std::vector<T>& iList, T* oValues, int iCount) {
  if (!oValues || iCount <= 0) return 0;
  // Five stored values with iCount 3 give 3, two give 2; elements of oValues beyond the answer
  // keep their contents.
  int n = static_cast<int>(iList.size()) < iCount ? static_cast<int>(iList.size()) : iCount;
  for (int i = 0; i < n; ++i) oValues[i] = iList[static_cast<std::size_t>(i)];
  return n;
}
}  // namespace

int VORSettingRepository::ReadSetting(const char* iName, int* oValues, int iCount) const {
  auto found = iName ? _values.find(iName) : _values.end();
  // -1 means the setting is absent, while 0 means it exists but nothing was copied.
  return found == _values.end() ? -1 : ReadList(found->second.ints, oValues, iCount);
}

int VORSettingRepository::ReadSetting(const char* iName, double* oValues, int iCount) const {
  auto found = iName ? _values.find(iName) : _values.end();
  return found == _values.end() ? -1 : ReadList(found->second.doubles, oValues, iCount);
}

int VORSettingRepository::ReadSetting(const char* iName, std::string& oText) const {
  auto found = iName ? _values.find(iName) : _values.end();
  if (found == _values.end()) return -1;
  oText = found->second.text;
  return 1;
}

void VORSettingRepository::WriteSetting(const char* iName, const std::vector<int>& iValues) {
  // The first write of any kind creates the setting.
  if (iName) _values[iName].ints = iValues;
}
void VORSettingRepository::WriteSetting(const char* iName, const std::vector<double>& iValues) {
  if (iName) _values[iName].doubles = iValues;
}
void VORSettingRepository::WriteSetting(const char* iName, const std::string& iText) {
  if (iName) _values[iName].text = iText;
}
void VORSettingRepository::RemoveSetting(const char* iName) {
  if (iName) _values.erase(iName);
}
