// An indentation scope of the scoped tracers without entry and exit lines: it deepens the shared indentation
// by a number of levels while it lives and gives the current indentation text for TraPrint lines.
#pragma once
#include <string>

#include "VORTrace.h"

class VOR_EXPORT VORMelTraIndent {
 public:
  VORMelTraIndent(VORTraceIndent& ioIndent, int iLevels);
  ~VORMelTraIndent();
  VORMelTraIndent(const VORMelTraIndent&) = delete;
  VORMelTraIndent& operator=(const VORMelTraIndent&) = delete;

  const char* Indent() const { return _padding.c_str(); }

 private:
  VORTraceIndent& _indent;
  int _levels;
  std::string _padding;
};
