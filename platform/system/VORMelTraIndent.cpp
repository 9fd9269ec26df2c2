#include "VORMelTraIndent.h"

VORMelTraIndent::VORMelTraIndent(VORTraceIndent& ioIndent, int iLevels)
    : _indent(ioIndent), _levels(iLevels > 0 ? iLevels : 0) {
  _indent.depth += _levels;
  // Two spaces a level, as the scoped tracers indent.
  _padding.assign(static_cast<std::size_t>(2 * (_indent.depth > 0 ? _indent.depth : 0)), ' ');
}

VORMelTraIndent::~VORMelTraIndent() { _indent.depth -= _levels; }
