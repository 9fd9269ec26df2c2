// Starts and stops, on a view, the machinery that announces changes of its frame mini box: it runs only while
// someone observes the view's automatic 2D box.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIDftFrameMiniBoxControllerStarter : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDftFrameMiniBoxControllerStarter)
 public:
  virtual HRESULT Start() = 0;
  virtual HRESULT Stop() = 0;
};
VOR_DECLARE_HANDLE(VORIDftFrameMiniBoxControllerStarter)
