/*
 * Carries one clipping change to listeners. The constructor keeps the sender and the kind of
 * change, and Invoke takes one listener at a time and turns the kind into the matching call on its
 * observer interface, always passing the sender along.
 */
#include "VORMelClipChangeOperation.h"

#include "VORIPlxClippingObserver.h"
#include "VORSysLog.h"

VORMelClipChangeOperation::VORMelClipChangeOperation(VORBaseUnknown* iSender, int iKind)
    : _sender(iSender), _kind(iKind) {
  if (!_sender) VOR_ASSERT_MESSAGE("iSender invalid");
}

VORMelClipChangeOperation::~VORMelClipChangeOperation() { _sender = nullptr; }

HRESULT VORMelClipChangeOperation::Invoke(VORBaseUnknown* iListener) {
  // The constructor only asserts on a null sender, so such an object can exist; it is refused
  // here, before an observer is handed a null.
  if (!_sender) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIPlxClippingObserver_var observer(iListener);
  if (!observer) {
    // A listener that is no clipping observer cannot be told anything.
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The observer's answer does not change the notice's.
  switch (_kind) {
    case VORMelClipProfileModeChanged: observer->OnClipProfileModeChanged(_sender); break;
    case VORMelClipCircleChanged: observer->OnClipCircleChanged(_sender); break;
    case VORMelClipPolygonChanged: observer->OnClipPolygonChanged(_sender); break;
    case VORMelClipRectangleChanged: observer->OnClipRectangleChanged(_sender); break;
    case VORMelClipProfileVPChanged: observer->OnClipProfileVPChanged(_sender); break;
    case VORMelBackClippingOffsetChanged: observer->OnBackClippingOffsetChanged(_sender); break;
    case VORMelBackClippingActivationChanged: observer->OnBackClippingActivationChanged(_sender); break;
    case VORMelFrontClippingOffsetChanged: observer->OnFrontClippingOffsetChanged(_sender); break;
    case VORMelFrontClippingActivationChanged: observer->OnFrontClippingActivationChanged(_sender); break;
    // A kind without a case reaches no observer and is the one refusal answered with E_FAIL.
    default:
      VOR_ASSERT_MESSAGE("Unexcpected value!");
      return E_FAIL;
  }
  return S_OK;
}
