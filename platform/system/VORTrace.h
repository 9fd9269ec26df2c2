// Trace channels: a named channel writes only while it is active (VOR_TRACE names the active channels, "ALL" all).
#pragma once
#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

#include "VORBaseUnknown.h"

// Prints a pointer in full on every platform ("%#x" would cut a 64-bit address).
#define VOR_PTR_FMT "%p"

class VOR_EXPORT VORTrace {
 public:
  VORTrace(const char* iName, const char* iDescription, int iMode, const char* iOutput, int iBufferSize);
  ~VORTrace();
  VORTrace(const VORTrace&) = delete;
  VORTrace& operator=(const VORTrace&) = delete;

  const char* Name() const { return _name.c_str(); }
  const char* Description() const { return _description.c_str(); }
  const char* Output() const { return _output.c_str(); }
  int BufferSize() const { return _bufferSize; }
  int Mode() const { return _mode; }
  int IsActive() const;

  // Writes a formatted line while the channel is active; the text is cut at the buffer size.
  void TraPrint(const char* iFormat, ...) const __attribute__((format(printf, 2, 3)));
  void TraPrintV(const char* iFormat, va_list iArgs) const;

  // Turns channels on and off by name, over what VOR_TRACE says.
  static void Activate(const char* iName, bool iActive);
  // Replaces where channels write (their output by default); answers the sink it replaced.
  typedef std::function<void(const std::string& iChannel, const std::string& iText)> Sink;
  static Sink SetSink(Sink iSink);
  // Channels alive now, in order of construction.
  static std::vector<const VORTrace*> Channels();

 private:
  std::string _name;
  std::string _description;
  int _mode;
  std::string _output;
  int _bufferSize;
};

// Shared indentation of the scoped tracers.
struct VOR_EXPORT VORTraceIndent {
  int depth = 0;
};
extern VOR_EXPORT VORTraceIndent g_VORMelTraceIndent;
extern VOR_EXPORT VORTraceIndent g_VOROvoTraceIndent;

// Traces the entry of an operation when built and its exit when it goes out of scope, indenting in between.
class VOR_EXPORT VORTraAutoInOutAndIndent {
 public:
  VORTraAutoInOutAndIndent(VORTraceIndent& ioIndent, const VORTrace* iTrace, const char* iFunction,
                           const char* iFormat, ...) __attribute__((format(printf, 5, 6)));
  ~VORTraAutoInOutAndIndent();
  VORTraAutoInOutAndIndent(const VORTraAutoInOutAndIndent&) = delete;
  VORTraAutoInOutAndIndent& operator=(const VORTraAutoInOutAndIndent&) = delete;
  // The current indentation as spaces, for TraPrint lines inside the operation ("%sHRESULT = %s\n").
  const char* Indent() const;

 protected:
  explicit VORTraAutoInOutAndIndent(VORTraceIndent& ioIndent) : _indent(ioIndent) {}
  void _Begin(const VORTrace* iTrace, const char* iFunction, const char* iFormat, va_list iArgs);

 private:
  VORTraceIndent& _indent;
  const VORTrace* _trace = nullptr;
  std::string _function;
  std::string _padding;
  bool _active = false;
};

#define VOR_DECLARE_SCOPED_TRACER(Name)                                                                     \
  class VOR_EXPORT Name : public VORTraAutoInOutAndIndent {                                                \
   public:                                                                                                  \
    Name(VORTraceIndent& ioIndent, const VORTrace* iTrace, const char* iFunction, const char* iFormat, ...) \
        __attribute__((format(printf, 5, 6)))                                                               \
        : VORTraAutoInOutAndIndent(ioIndent) {                                                              \
      va_list args;                                                                                         \
      va_start(args, iFormat);                                                                              \
      _Begin(iTrace, iFunction, iFormat, args);                                                             \
      va_end(args);                                                                                         \
    }                                                                                                       \
  };

VOR_DECLARE_SCOPED_TRACER(VORMelTraAutoInOutAndIndent)
VOR_DECLARE_SCOPED_TRACER(VOROvoTraAutoInOutAndIndent)

// Text of a result code for trace lines: "S_OK", "S_FALSE", "E_FAIL", ...
VOR_EXPORT const char* VORResultText(HRESULT iRc);
