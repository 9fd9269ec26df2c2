// A PLM component: a product reference or instance, a representation reference or instance.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"
#include "VORString.h"

class VOR_EXPORT VORIPLMComponent : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMComponent)
 public:
  virtual VORUnicodeString GetPLMName() = 0;
  // 1 once the component was removed from its product structure: links to it no longer resolve.
  virtual int IsRemoved() = 0;
};
VOR_DECLARE_HANDLE(VORIPLMComponent)

// The navigation lists of PLM entities hold their entries with a reference each.
typedef VORListValVORBaseUnknown_var VORListPtrVORIPLMNavEntity;
typedef VORListValVORBaseUnknown_var VORListValVORIPrdObject_var;
