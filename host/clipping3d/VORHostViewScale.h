// The scale of a layout view of the sample host on its sheet, which the meshes of its clipping volumes follow;
// it keeps the observers of its changes.
#pragma once
#include "VORIDftViewPositioning.h"
#include "VORObservable.h"

class VOR_EXPORT VORHostViewScale : public VORIDftViewPositioning {
  VOR_DECLARE_CLASS(VORHostViewScale)
 public:
  VORHostViewScale();
  ~VORHostViewScale() override;
  HRESULT AddPositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) override;
  HRESULT RemovePositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) override;
  double GetViewScale() override { return scale; }
  double scale = 1.0;

 private:
  VORMelObservable _observers;
};
