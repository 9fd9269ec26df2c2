// Makes a part feature answer as a part.
#pragma once
#include "VORIPrtPart.h"

class VOR_EXPORT VOREPrtPart : public VORIPrtPart {
  VOR_DECLARE_CLASS(VOREPrtPart)
};
