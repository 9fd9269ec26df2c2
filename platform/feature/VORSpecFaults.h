// Faults injected into attribute reads and writes, for tests of what a reader does when the modeler fails.
#pragma once
#include "VORBaseUnknown.h"

class VOR_EXPORT VORSpecFaults {
 public:
  // After iAfter reads (or writes) that still succeed, the next iCount of that attribute of that feature answer
  // E_FAIL; -1 for all of them, 0 to drop the fault. A null name stands for every attribute of the feature, a
  // null feature for every feature.
  static void FailReads(VORBaseUnknown* iFeature, const char* iName, int iCount = -1, int iAfter = 0);
  static void FailWrites(VORBaseUnknown* iFeature, const char* iName, int iCount = -1, int iAfter = 0);
  static void Clear();
  // Consumes one fault if one is set; used by the modeler itself.
  static bool _TakeRead(const VORBaseUnknown* iFeature, const char* iName);
  static bool _TakeWrite(const VORBaseUnknown* iFeature, const char* iName);
  // Drops the faults of a feature that goes away.
  static void _Forget(const VORBaseUnknown* iFeature);
};
