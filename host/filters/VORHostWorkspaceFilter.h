// A workspace product filter of the sample host: a "PCCMemPLMWspSpecPVS" feature over a product, whose result
// keeps the occurrences the host names; each component is known to the session by its PLM name.
#pragma once
#include <vector>

#include "VORIContainer.h"

class VOR_EXPORT VORHostWorkspaceFilter {
 public:
  VORHostWorkspaceFilter(VORIContainer* iContainer, const char* iName, VORBaseUnknown* iRoot);
  VORBaseUnknown* Filter() const { return _filter; }
  // Keeps the occurrence through the components, from the top down (instances, then a representation instance).
  void Keep(const std::vector<VORBaseUnknown*>& iComponents);
  // Keeps an occurrence whose list holds the given entries as they are (identifiers or not).
  void KeepEntries(const std::vector<VORBaseUnknown_var>& iEntries);
  // The identifier the session knows the component by.
  static VORBaseUnknown_var Identifier(VORBaseUnknown* iComponent);
  // The filter without any result.
  void DropResult();
  VORBaseUnknown* Result() const { return _result; }

 private:
  VORBaseUnknown_var _filter;
  VORBaseUnknown_var _result;
};
