// Census of live component objects, so that tests can fail when one is left alive and name its class.
#pragma once
#include "VORBaseUnknown.h"

#include <string>
#include <vector>

class VOR_EXPORT VORLiveObjects {
 public:
  static std::size_t Count();
  // "ClassName x count" lines of the objects alive now and not alive at the mark.
  static std::vector<std::string> Describe();
  // Objects alive at the mark are not reported by DescribeSinceMark (process-wide singletons).
  static void Mark();
  static std::vector<std::string> DescribeSinceMark();
  // Releases of an object already destroyed, seen since the start.
  static std::size_t ReleaseErrors();
  static void ResetReleaseErrors();

  static void _Add(VORBaseUnknown* iObject);
  static void _Remove(VORBaseUnknown* iObject);
  static bool _IsDead(const VORBaseUnknown* iObject);
  static void _ReportDeadRelease(const VORBaseUnknown* iObject);
  static void* _Allocate(std::size_t iSize, bool iNoThrow);
  static void _Free(void* iPtr);
};
