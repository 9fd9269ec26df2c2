// One background notice handed to each listener: the kind picks the listener method, the fields its arguments.
#pragma once
#include <cstdint>

#include "VORIPlxBckgndVisuGet.h"
#include "VORIPlxBckgndVisuListener.h"
#include "VORObservable.h"

class VORPlxBckgndVisuOperation : public VORMelInvokeOperation {
 public:
  enum VORPlxBckgndVisuEventKind : int32_t {
    PreHasBackgroundChanged = 0,
    PostHasBackgroundChanged = 1,
    PreDisplayModeChanged = 2,
    PostDisplayModeChanged = 3,
    PreBckgnd2DModeChanged = 4,
    PostBckgnd2DModeChanged = 5,
    Bckgnd3DBackgroundModeIn = 6,
    Bckgnd3DBackgroundModeOut = 7,
    CustomRenderStyleChanged = 8
  };
  // The sender is held by the operation until it ends.
  VORPlxBckgndVisuOperation(int32_t iKind, VORIPlxBckgndVisuGet* iSender) : _kind(iKind), _sender(iSender) {}
  ~VORPlxBckgndVisuOperation() override;
  VORPlxBckgndVisuOperation(const VORPlxBckgndVisuOperation&) = delete;
  VORPlxBckgndVisuOperation& operator=(const VORPlxBckgndVisuOperation&) = delete;

  void SetFlags(unsigned char iOld, unsigned char iNew) {
    _oldFlag = iOld;
    _newFlag = iNew;
  }
  void SetModes(int32_t iOld, int32_t iNew) {
    _oldMode = iOld;
    _newMode = iNew;
  }
  void SetStyle(uint32_t iStyle) { _style = iStyle; }

  HRESULT Invoke(VORBaseUnknown* iListener) override;

 private:
  int32_t _kind;
  unsigned char _oldFlag = 0;
  unsigned char _newFlag = 0;
  int32_t _oldMode = 0;
  int32_t _newMode = 0;
  VORIPlxBckgndVisuGet_var _sender;
  uint32_t _style = 0;
};
