// Named repositories of settings; a setting is a list of integers, doubles or a text.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "VORBaseUnknown.h"

class VOR_EXPORT VORSettingRepository {
 public:
  // The repository of that name, made on first request; null for a null or empty name.
  static VORSettingRepository* GetRepository(const char* iName);

  // Reads up to iCount integers of a setting; answers how many were read, -1 when the setting is absent.
  int ReadSetting(const char* iName, int* oValues, int iCount) const;
  int ReadSetting(const char* iName, double* oValues, int iCount) const;
  int ReadSetting(const char* iName, std::string& oText) const;

  void WriteSetting(const char* iName, const std::vector<int>& iValues);
  void WriteSetting(const char* iName, const std::vector<double>& iValues);
  void WriteSetting(const char* iName, const std::string& iText);
  void RemoveSetting(const char* iName);

 private:
  struct Value {
    std::vector<int> ints;
    std::vector<double> doubles;
    std::string text;
  };
  std::map<std::string, Value> _values;
};
