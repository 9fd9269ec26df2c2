// Starts and stops the announcements of a host view's frame-mini-box changes: an extension of "PCCMemNUVView"
// that follows the view's scene-changed event only while someone observes the view's 2D box.
#pragma once
#include "VORHostSceneChangeSubscriber.h"
#include "VORIDftFrameMiniBoxControllerStarter.h"

class VOR_EXPORT VORHostFrameMiniBoxStarter : public VORIDftFrameMiniBoxControllerStarter {
  VOR_DECLARE_CLASS(VORHostFrameMiniBoxStarter)
 public:
  VORHostFrameMiniBoxStarter();
  ~VORHostFrameMiniBoxStarter() override;

  // S_FALSE when already started (or already stopped).
  HRESULT Start() override;
  HRESULT Stop() override;
  int IsStarted() const { return _callbackId != 0; }
  int GetStartCount() const { return _starts; }
  int GetStopCount() const { return _stops; }
  // The starter of a view, or null.
  static VORHostFrameMiniBoxStarter* Of(VORBaseUnknown* iView);

 private:
  VORHostSceneChangeSubscriber* _subscriber = nullptr;
  int _callbackId = 0;
  int _starts = 0;
  int _stops = 0;
};
