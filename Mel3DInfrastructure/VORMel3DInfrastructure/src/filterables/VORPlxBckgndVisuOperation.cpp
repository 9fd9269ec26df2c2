/*
 * Delivers one stored background event to one listener. Invoke narrows the listener to its
 * interface and selects the method by kind. Flags, modes and style must be set before it runs, or
 * the listener gets their zero defaults.
 */
#include "VORPlxBckgndVisuOperation.h"

#include "VORSysLog.h"

VORPlxBckgndVisuOperation::~VORPlxBckgndVisuOperation() = default;

HRESULT VORPlxBckgndVisuOperation::Invoke(VORBaseUnknown* iListener) {
  // A missing listener counts as nothing to do, unlike a missing sender, which is an error.
  if (!iListener) return S_OK;
  if (!_sender) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIPlxBckgndVisuListener_var listener(iListener);
  if (!listener) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIPlxBckgndVisuGet* sender = _sender;
  // Each listener gets its own copies, so one that writes through the pointers cannot change what the next sees.
  unsigned char oldFlag = _oldFlag, newFlag = _newFlag;
  int oldMode = _oldMode, newMode = _newMode;
  // The listener's own answer is not looked at.
  switch (_kind) {
    case PreHasBackgroundChanged: listener->PreHasBackgroundChanged(sender, &oldFlag, &newFlag); break;
    case PostHasBackgroundChanged: listener->PostHasBackgroundChanged(sender, &oldFlag, &newFlag); break;
    case PreDisplayModeChanged: listener->PreDisplayModeChanged(sender, &oldMode, &newMode); break;
    case PostDisplayModeChanged: listener->PostDisplayModeChanged(sender, &oldMode, &newMode); break;
    case PreBckgnd2DModeChanged: listener->PreBckgnd2DModeChanged(sender); break;
    case PostBckgnd2DModeChanged: listener->PostBckgnd2DModeChanged(sender); break;
    case Bckgnd3DBackgroundModeIn: listener->Bckgnd3DBackgroundModeIn(sender); break;
    case Bckgnd3DBackgroundModeOut: listener->Bckgnd3DBackgroundModeOut(sender); break;
    case CustomRenderStyleChanged: listener->CustomRenderStyleChanged(sender, _style); break;
    // The kind is stored as a plain integer, so a value outside 0 to 8 can be constructed and ends
    // up here.
    default:
      VOR_ASSERT_MESSAGE("Unknown enum value");
      return E_FAIL;
  }
  return S_OK;
}
