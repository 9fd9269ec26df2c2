/*
 * Carries one change of a 3D clipping to a listener: the constructor stores the kind of change,
 * three integers and the host, and Invoke turns the kind into the matching observer call. The
 * integers have no meaning of their own; the kind decides how many are passed on.
 */
#include "VORMel3DClippingNotification.h"

#include "VORIMel3DClippingObserver.h"
#include "VORSysLog.h"

VORMel3DClippingNotification::VORMel3DClippingNotification(int iKind, int iFirst, int iSecond, int iThird,
                                                           VORBaseUnknown* iHost)
    : _kind(iKind), _first(iFirst), _second(iSecond), _third(iThird), _host(iHost) {}

VORMel3DClippingNotification::~VORMel3DClippingNotification() = default;

HRESULT VORMel3DClippingNotification::Invoke(VORBaseUnknown* iListener) {
  VORIMel3DClippingObserver_var observer(iListener);
  if (!observer) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The observer's answer does not change the notice's.
  switch (_kind) {
    case Mel3DClippingActivationChanged: observer->OnActivationChanged(_host); break;
    case Mel3DClippingClipINorOUTChanged: observer->OnClipINorOUTChanged(_host); break;
    case Mel3DClippingSAG3DChanged: observer->OnSAG3DChanged(_host); break;
    case Mel3DClippingSpaceObjectLinkAdded: observer->OnSpaceObjectLinkAdded(_host, _first); break;
    case Mel3DClippingSpaceObjectLinkRemoving: observer->OnSpaceObjectLinkRemoving(_host, _first); break;
    case Mel3DClippingAllSpaceObjectLinksRemoving: observer->OnAllSpaceObjectLinksRemoving(_host); break;
    case Mel3DClippingVolumeResultErrorStatusChanged:
      // This notice passes on all three integers; the link added and link removing notices pass
      // _first, and the rest pass the host alone.
      observer->OnVolumeResultErrorStatusChanged(_host, _first, _second, _third);
      break;
    case Mel3DClippingBoxChanged: observer->OnBoxChanged(_host); break;
    case Mel3DClippingBreakoutsChanged: observer->OnBreakoutsChanged(_host); break;
    default:
      // A kind without a case reaches no observer method, so a new kind needs its case above.
      VOR_ASSERT_MESSAGE("Unknown case");
      return E_FAIL;
  }
  return S_OK;
}
