// Faults injected into attribute reads and writes, for tests of what a reader does when the modeler fails.
#pragma once
#include "VORBaseUnknown.h"

class VOR_EXPORT VORSpecFaults {
 public:
  // The next iCount reads (or writes) of that attribute of that feature answer E_FAIL; -1 for all of them.
  static void FailReads(VORBaseUnknown* iFeature, const char* iName, int iCount = -1);
  static void FailWrites(VORBaseUnknown* iFeature, const char* iName, int iCount = -1);
  static void Clear();
  // Consumes one fault if one is set; used by the modeler itself.
  static bool _TakeRead(const VORBaseUnknown* iFeature, const char* iName);
  static bool _TakeWrite(const VORBaseUnknown* iFeature, const char* iName);
};
