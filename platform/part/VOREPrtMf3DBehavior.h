// The 3D behaviour of a wireframe feature, kept in its "Behavior3D" attribute.
#pragma once
#include "VORIMf3DBehavior.h"

class VOR_EXPORT VOREPrtMf3DBehavior : public VORIMf3DBehavior {
  VOR_DECLARE_CLASS(VOREPrtMf3DBehavior)
 public:
  int IsAShape() override;
};
