// Captures what the system log, the development stage's printing and trace channels receive during a test.
#pragma once
#include <string>
#include <vector>

#include "VORSysLog.h"
#include "VORTrace.h"

// Redirects the system log, standard output and trace sinks into lists for as long as the object
// lives, and puts the former sinks and development stage back when it ends. Captures may be nested
// if the inner one ends first, since each restores what it found.
class VORLogCapture {
 public:
  explicit VORLogCapture(int iDevelopmentStage = 0) {
    // Has to be read before the new stage is set, or the destructor would restore the wrong one.
    _stage = VORDevelopmentStage(0);
    VORSetDevelopmentStage(iDevelopmentStage);
    _oldLog = VORSetSysLogSink([this](VORSysLogEntry iEntry, const std::string& iText) {
      (iEntry == VORSysLogEntry::Error ? errors : abends).push_back(iText);
    });
    _oldOut = VORSetStandardOutputSink([this](const std::string& iText) { printed.push_back(iText); });
    _oldTrace = VORTrace::SetSink([this](const std::string& iChannel, const std::string& iText) {
      traces.push_back(iChannel + ": " + iText);
    });
  }
  ~VORLogCapture() {
    VORSetSysLogSink(_oldLog);
    VORSetStandardOutputSink(_oldOut);
    VORTrace::SetSink(_oldTrace);
    VORSetDevelopmentStage(_stage);
  }
  // The sinks hold this object's address, so a copy would restore them a second time.
  VORLogCapture(const VORLogCapture&) = delete;
  VORLogCapture& operator=(const VORLogCapture&) = delete;

  // Every failed check seen, whichever entry of the log it went to.
  std::vector<std::string> Assertions() const {
    // Errors come first and abends after them, not in the order they were logged.
    std::vector<std::string> all = errors;
    all.insert(all.end(), abends.begin(), abends.end());
    return all;
  }
  // Searches the log entries alone; printed text and traces are not looked at.
  bool Saw(const std::string& iPart) const {
    for (const std::string& text : Assertions())
      if (text.find(iPart) != std::string::npos) return true;
    return false;
  }
  // Empties the lists but keeps capturing.
  void Clear() {
    errors.clear();
    abends.clear();
    printed.clear();
    traces.clear();
  }

  std::vector<std::string> errors;
  std::vector<std::string> abends;
  std::vector<std::string> printed;
  std::vector<std::string> traces;

 private:
  int _stage;
  VORSysLogSink _oldLog;
  std::function<void(const std::string&)> _oldOut;
  VORTrace::Sink _oldTrace;
};
