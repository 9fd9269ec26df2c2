// The runtime keeps freed component objects allocated for a while (a quarantine of 2^14 entries) to catch late
// releases. Until it is full an input frees fewer blocks than it allocates, and libFuzzer then scans the whole heap
// for leaks after every input. Filling it once at start-up keeps every input balanced.
#pragma once
#include "VORLiveObjects.h"
#include "VORSysLog.h"

inline void VORFuzzFillQuarantine() {
  for (int i = 0; i < (1 << 15); ++i) VORLiveObjects::_Free(VORLiveObjects::_Allocate(1, true));
}

// What every target does once per process: a full quarantine, checks neither printed nor logged.
inline void VORFuzzPrepareProcess() {
  VORFuzzFillQuarantine();
  VORSetSysLogSink([](VORSysLogEntry, const std::string&) {});
  VORSetDevelopmentStage(0);
}
