// Listener of a filterable's status changes (the filter model listens to the objects it holds).
#pragma once
#include "VORClassMacros.h"
#include "VORPlxFilterTypes.h"

// Carries a status change from a filterable to its listener, through a tie that forwards the call
// unchanged. Both the old and the new status are passed, so a receiver can recognise the
// transition without remembering earlier states; the void return gives the sender no word of
// failure.
class VOR_EXPORT VORIPlxVisuFilterableListener : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxVisuFilterableListener)
 public:
  virtual void OnFilterableStatusChange(VORBaseUnknown* iSender, VORPlxFilterableStatus iOldStatus,
                                        VORPlxFilterableStatus iNewStatus) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxVisuFilterableListener)

template <class T>
class TIEVORIPlxVisuFilterableListener : public VORIPlxVisuFilterableListener {
  VOR_TIE_BODY(VORIPlxVisuFilterableListener, TIEKind)
  void OnFilterableStatusChange(VORBaseUnknown* iSender, VORPlxFilterableStatus iOldStatus,
                                VORPlxFilterableStatus iNewStatus) override {
    _Impl()->OnFilterableStatusChange(iSender, iOldStatus, iNewStatus);
  }
};
