// Constants of the mathematics.
#pragma once
#include "VORTypes.h"

constexpr double VORPI = 3.14159265358979323846;
constexpr double VORPIBY2 = VORPI / 2.0;
constexpr double VOR2PI = 2.0 * VORPI;
constexpr double VOR3PIBY2 = 3.0 * VORPI / 2.0;
constexpr double VORSqrt2 = 1.41421356237309504880;
constexpr double VORInvSqrt2 = 0.70710678118654752440;
constexpr double VORInvSqrt3 = 0.57735026918962576451;
// Coordinates are bounded well below this.
constexpr double VORMathInfinite = 1.0e15;
// Lengths and angles below these are taken as zero by the value classes' own tests.
constexpr double VORMathEpsilon = 1.0e-12;
