// Makes the host's wireframe points geometrical elements of the part they lie in.
#pragma once
#include "VORIGeometricalElement.h"

class VORHostGeometricalElement : public VORIGeometricalElement {
  VOR_DECLARE_CLASS(VORHostGeometricalElement)
};
