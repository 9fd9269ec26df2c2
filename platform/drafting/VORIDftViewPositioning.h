// The positioning of a view on its sheet, with the observers of its changes.
#pragma once
#include "VORIDftViewPositioningObserver.h"

class VOR_EXPORT VORIDftViewPositioning : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDftViewPositioning)
 public:
  virtual HRESULT AddPositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) = 0;
  virtual HRESULT RemovePositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) = 0;
  // The scale of the view on its sheet (2 shows the model twice its size).
  virtual double GetViewScale() = 0;
};
VOR_DECLARE_HANDLE(VORIDftViewPositioning)
