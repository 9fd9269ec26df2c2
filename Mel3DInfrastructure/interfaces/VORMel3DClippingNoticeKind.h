// The kinds of change a 3D clipping tells its observers, one per VORIMel3DClippingObserver operation, in order.
#pragma once

enum Mel3DClippingNoticeKind : int {
  Mel3DClippingActivationChanged = 1,
  Mel3DClippingClipINorOUTChanged = 2,
  Mel3DClippingSAG3DChanged = 3,
  Mel3DClippingSpaceObjectLinkAdded = 4,
  Mel3DClippingSpaceObjectLinkRemoving = 5,
  Mel3DClippingAllSpaceObjectLinksRemoving = 6,
  Mel3DClippingVolumeResultErrorStatusChanged = 7,
  Mel3DClippingBoxChanged = 8,
  Mel3DClippingBreakoutsChanged = 9
};
