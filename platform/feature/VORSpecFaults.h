// Faults injected into attribute reads and writes, and into the making of copies, for tests of what a caller does
// when the modeler fails.
#pragma once
#include "VORBaseUnknown.h"

class VOR_EXPORT VORSpecFaults {
 public:
  // After iAfter reads (or writes) that still succeed, the next iCount of that attribute of that feature answer
  // E_FAIL; -1 for all of them, 0 to drop the fault. A null name stands for every attribute of the feature, a
  // null feature for every feature.
  static void FailReads(VORBaseUnknown* iFeature, const char* iName, int iCount = -1, int iAfter = 0);
  static void FailWrites(VORBaseUnknown* iFeature, const char* iName, int iCount = -1, int iAfter = 0);
  // Counts every attribute write of every feature from now on; the iFailNth of them (1-based, 0 for none) answers
  // E_FAIL. Clear stops the count.
  static void CountWrites(int iFailNth = 0);
  // The writes counted since CountWrites, the failed one included.
  static int WritesCounted();
  // After iSkip features copied by a clone are made, the next iCount cannot be (-1: none can).
  static void FailCopies(int iCount = 1, int iSkip = 0);
  static void Clear();
  // Consumes one fault if one is set; used by the modeler itself.
  static bool _TakeRead(const VORBaseUnknown* iFeature, const char* iName);
  static bool _TakeWrite(const VORBaseUnknown* iFeature, const char* iName);
  static bool _TakeCopy();
  // Drops the faults of a feature that goes away.
  static void _Forget(const VORBaseUnknown* iFeature);
};
