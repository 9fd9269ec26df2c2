/*
 * Answers from an integer attribute whether a wireframe feature or sketch is a 3D shape; an
 * unreadable one counts as no shape.
 */
#include "VOREPrtMf3DBehavior.h"

#include "VORMelAttrAccessToolbox.h"

VOR_IMPLEMENT_CLASS(VOREPrtMf3DBehavior, CodeExtension, VORIMf3DBehavior, "PRTSketch", "GSMZeroDim", "GSMMonoDim", "GSMBiDim", "GSMPlane")
VOR_REGISTER_BOA(0408, VORIMf3DBehavior, VOREPrtMf3DBehavior)

int VOREPrtMf3DBehavior::IsAShape() {
  int shape = 0;
  if (FAILED(VORMelAttrAccessToolbox::GetInteger(GetImpl(), "Behavior3D", shape))) return 0;
  return shape;
}
