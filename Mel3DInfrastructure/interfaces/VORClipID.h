// The six planes of a view clipping, one bit each; the bit's rank is the plane's index in "ClipOffsets".
// The planes go in pairs, lower then upper: L/R, B/T, F/N; F is the back plane, N the front plane.
#pragma once

enum VORClipID : int { VORClipL = 1, VORClipR = 2, VORClipT = 4, VORClipB = 8, VORClipF = 16, VORClipN = 32 };

// The rectangle planes L, R, T, B, and all six.
constexpr int VORClipRectangleMask = VORClipL | VORClipR | VORClipT | VORClipB;
constexpr int VORClipAllPlanesMask = 63;
