// Marks the wireframe features built from inputs (sketches and planes are not).
#pragma once
#include "VORIInputDescription.h"

class VOR_EXPORT VOREPrtInputDescription : public VORIInputDescription {
  VOR_DECLARE_CLASS(VOREPrtInputDescription)
};
