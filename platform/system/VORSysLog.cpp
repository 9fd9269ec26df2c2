/*
 * Routes log text and failed checks to replaceable sinks. Log entries pass through Write to the
 * log sink, or to standard error when none is set. A failed check is formatted once, then the
 * development stage picks its route: printed and logged as an abend, or just logged as an error.
 * Both sinks sit behind one mutex, held just while a sink is copied or swapped.
 */
#include "VORSysLog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
struct LogState {
  std::mutex mutex;
  VORSysLogSink sink;
  std::function<void(const std::string&)> out;
};
// Never deleted, so code running during static destruction can still log.
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}
// -1 means undecided; the first query or an explicit set makes it 0 or 1.
std::atomic<int> g_stage{-1};

void Write(VORSysLogEntry iEntry, const char* iText) {
  VORSysLogSink sink;
  {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    sink = s.sink;
  }
  std::string text = iText ? iText : "";
  // Runs on a copy with the lock released, so a sink may itself log or replace the sink without
  // deadlock.
  if (sink) {
    sink(iEntry, text);
    return;
  }
  std::fprintf(stderr, "%s%s", iEntry == VORSysLogEntry::Abend ? "[ABEND] " : "[ERROR] ", text.c_str());
  if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
}
}  // namespace

int VORDevelopmentStage(int) {
  int stage = g_stage.load();
  if (stage < 0) {
    const char* value = std::getenv("VOR_DEVELOPMENT_STAGE");
    // The first character decides: unset, empty, "0" and "01" give 0, "1" gives 1.
    stage = value && *value && *value != '0' ? 1 : 0;
    g_stage.store(stage);
  }
  return stage;
}

void VORSetDevelopmentStage(int iStage) { g_stage.store(iStage ? 1 : 0); }

void VORSysLogError(const char* iText) { Write(VORSysLogEntry::Error, iText); }
void VORSysLogAbend(const char* iText) { Write(VORSysLogEntry::Abend, iText); }

VORSysLogSink VORSetSysLogSink(VORSysLogSink iSink) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  VORSysLogSink old = std::move(s.sink);
  s.sink = std::move(iSink);
  return old;
}

std::function<void(const std::string&)> VORSetStandardOutputSink(std::function<void(const std::string&)> iSink) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto old = std::move(s.out);
  s.out = std::move(iSink);
  return old;
}

void VORAssertionFailed(const char* iKind, const char* iMessage, const char* iFile, int iLine) {
  char text[287];
  // The precisions keep the text to 247 characters at most, even with an 11-character line number,
  // so the closing mark and newline always fit.
  std::snprintf(text, sizeof text, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", iKind ? iKind : "",
                iMessage ? iMessage : "", iFile ? iFile : "", iLine);
  if (VORDevelopmentStage(0)) {
    std::function<void(const std::string&)> out;
    {
      LogState& s = State();
      std::lock_guard<std::mutex> lock(s.mutex);
      out = s.out;
    }
    if (out)
      out(text);
    else {
      std::printf("%s", text);
      std::fflush(stdout);
    }
    VORSysLogAbend(text);
  } else {
    VORSysLogError(text);
  }
}

void VORAssertionFailedOnInt(int iValue, const char* iFile, int iLine) {
  char kind[64];
  std::snprintf(kind, sizeof kind, "ON INT VALUE (VAL=%d)", iValue);
  VORAssertionFailed(kind, "BAD Integer Value", iFile, iLine);
}
