/*
 * Writes printf-style text to named channels and draws nested calls as indented entry and exit
 * lines. Channels register themselves in a shared, mutex-guarded state that also holds the forced
 * on/off settings and the sink. A print first asks whether its channel is active, a forced setting
 * winning over the environment, then formats and hands the text to the sink or the channel's own
 * output. The scoped tracer prints through its channel, which must outlive it.
 */
#include "VORTrace.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

// Each counter moves just with the scopes built on it, so the two nestings indent independently.
VORTraceIndent g_VORMelTraceIndent;
VORTraceIndent g_VOROvoTraceIndent;

namespace {
struct TraceState {
  std::mutex mutex;
  std::map<std::string, bool> forced;
  std::vector<const VORTrace*> channels;
  VORTrace::Sink sink;
  std::atomic<bool> anyForced{false};
};
// Never deleted, so channels with static lifetime can still unregister at exit.
TraceState& State() {
  static TraceState* state = new TraceState;
  return *state;
}

bool NamedByEnvironment(const std::string& iName) {
  // Read once: every traced operation asks.
  static const std::string list = [] {
    const char* value = std::getenv("VOR_TRACE");
    return std::string(value ? value : "");
  }();
  if (list.empty()) return false;
  // "ALL" counts just as the whole value; inside a comma list it is an ordinary name.
  if (list == "ALL") return true;
  std::size_t start = 0;
  // Names must match exactly, spaces included. With "AB,CD" the first pass compares "AB", start
  // becomes 3, and the second compares "CD" and ends.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (list.substr(start, comma == std::string::npos ? std::string::npos : comma - start) == iName) return true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return false;
}
}  // namespace

VORTrace::VORTrace(const char* iName, const char* iDescription, int iMode, const char* iOutput, int iBufferSize)
    : _name(iName ? iName : ""), _description(iDescription ? iDescription : ""), _mode(iMode),
      _output(iOutput ? iOutput : ""), _bufferSize(iBufferSize > 0 ? iBufferSize : 1024) {
  TraceState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.channels.push_back(this);
}

VORTrace::~VORTrace() {
  TraceState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.channels.erase(std::remove(s.channels.begin(), s.channels.end(), this), s.channels.end());
}

int VORTrace::IsActive() const {
  // Until something is forced, this flag spares each query the mutex. Relaxed order is enough
  // because the map itself is read under the lock.
  if (State().anyForced.load(std::memory_order_relaxed)) {
    TraceState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto found = s.forced.find(_name);
    if (found != s.forced.end()) return found->second;
  }
  return NamedByEnvironment(_name);
}

void VORTrace::TraPrint(const char* iFormat, ...) const {
  va_list args;
  va_start(args, iFormat);
  TraPrintV(iFormat, args);
  va_end(args);
}

void VORTrace::TraPrintV(const char* iFormat, va_list iArgs) const {
  if (!iFormat || !IsActive()) return;
  // The size includes the terminating zero, so 1024 leaves room for 1023 characters.
  std::vector<char> buffer(static_cast<std::size_t>(_bufferSize));
  std::vsnprintf(buffer.data(), buffer.size(), iFormat, iArgs);
  std::string text = buffer.data();
  Sink sink;
  {
    TraceState& s = State();
    // IsActive has released this non-recursive mutex by now. The sink is copied so that it runs
    // unlocked and may trace or call SetSink itself.
    std::lock_guard<std::mutex> lock(s.mutex);
    sink = s.sink;
  }
  if (sink) {
    sink(_name, text);
    return;
  }
  std::FILE* out = _output == "STDOUT" ? stdout : stderr;
  std::fprintf(out, "%s", text.c_str());
}

// Settings are kept by name, so one made before its channel exists applies once it is built. A
// false entry silences a channel even under "ALL".
void VORTrace::Activate(const char* iName, bool iActive) {
  if (!iName) return;
  TraceState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.forced[iName] = iActive;
  s.anyForced = true;
}

VORTrace::Sink VORTrace::SetSink(Sink iSink) {
  TraceState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  Sink old = std::move(s.sink);
  s.sink = std::move(iSink);
  return old;
}

// The list is a copy, but its pointers are borrowed and last only as long as their channels.
std::vector<const VORTrace*> VORTrace::Channels() {
  TraceState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.channels;
}

VORTraAutoInOutAndIndent::VORTraAutoInOutAndIndent(VORTraceIndent& ioIndent, const VORTrace* iTrace,
                                                   const char* iFunction, const char* iFormat, ...)
    : _indent(ioIndent) {
  va_list args;
  va_start(args, iFormat);
  _Begin(iTrace, iFunction, iFormat, args);
  va_end(args);
}

// Takes a va_list so that the variadic constructors of derived tracers can share it. At depth 1
// the entry line gets 2 spaces, depth becomes 2 and Indent() gives 4. No newline is added to the
// entry line; iFormat has to bring it.
void VORTraAutoInOutAndIndent::_Begin(const VORTrace* iTrace, const char* iFunction, const char* iFormat,
                                      va_list iArgs) {
  _trace = iTrace;
  _active = iTrace && iTrace->IsActive();
  // Nothing is kept for a trace that is off: this runs on every traced call.
  if (!_active) return;
  _function = iFunction ? iFunction : "";
  _padding.assign(static_cast<std::size_t>(2 * _indent.depth), ' ');
  char body[1024] = "";
  if (iFormat) std::vsnprintf(body, sizeof body, iFormat, iArgs);
  _trace->TraPrint("%s-> %s%s", _padding.c_str(), _function.c_str(), body);
  ++_indent.depth;
  _padding.assign(static_cast<std::size_t>(2 * _indent.depth), ' ');
}

VORTraAutoInOutAndIndent::~VORTraAutoInOutAndIndent() {
  // Uses the state latched on entry, so each increment gets its decrement even if the channel is
  // switched in between.
  if (!_active) return;
  --_indent.depth;
  std::string padding(static_cast<std::size_t>(2 * _indent.depth), ' ');
  _trace->TraPrint("%s<- %s\n", padding.c_str(), _function.c_str());
}

const char* VORTraAutoInOutAndIndent::Indent() const { return _padding.c_str(); }

const char* VORResultText(HRESULT iRc) {
  switch (iRc) {
    case S_OK: return "S_OK";
    case S_FALSE: return "S_FALSE";
    case E_FAIL: return "E_FAIL";
    case E_UNEXPECTED: return "E_UNEXPECTED";
    case E_INVALIDARG: return "E_INVALIDARG";
    case E_NOINTERFACE: return "E_NOINTERFACE";
    // Other codes are told apart by sign, as a failing HRESULT has its top bit set.
    default: return iRc < 0 ? "FAILURE" : "SUCCESS";
  }
}
