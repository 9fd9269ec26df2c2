// Makes bodies and geometrical sets answer as tools of their part.
#pragma once
#include "VORIBasicTool.h"

class VOR_EXPORT VOREPrtBasicTool : public VORIBasicTool {
  VOR_DECLARE_CLASS(VOREPrtBasicTool)
};
