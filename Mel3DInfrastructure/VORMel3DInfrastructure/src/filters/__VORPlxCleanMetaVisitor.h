// A registered visitor with nothing of its own: it visits everything and keeps everything.
#pragma once
#include "VORVisitorAdapter.h"

class __VORPlxCleanMetaVisitor : public VORVisitorAdapter {
  VOR_DECLARE_CLASS(__VORPlxCleanMetaVisitor)
};
