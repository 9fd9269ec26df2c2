// Kinds of a view clipping change, in the order of the observer's operations.
#pragma once

enum VORMelClipChangeKind : int {
  VORMelClipProfileModeChanged = 0,
  VORMelClipCircleChanged = 1,
  VORMelClipPolygonChanged = 2,
  VORMelClipRectangleChanged = 3,
  VORMelClipProfileVPChanged = 4,
  VORMelBackClippingOffsetChanged = 5,
  VORMelBackClippingActivationChanged = 6,
  VORMelFrontClippingOffsetChanged = 7,
  VORMelFrontClippingActivationChanged = 8
};
