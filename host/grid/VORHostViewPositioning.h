// The positioning of a host view on its sheet: keeps its observers and lets the host (or a test) announce a
// translation, rotation or scaling.
#pragma once
#include "VORIDftViewPositioning.h"
#include "VORObservable.h"

class VOR_EXPORT VORHostViewPositioning : public VORIDftViewPositioning {
  VOR_DECLARE_CLASS(VORHostViewPositioning)
 public:
  static VORBaseUnknown_var Create();
  HRESULT AddPositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) override;
  HRESULT RemovePositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) override;
  double GetViewScale() override { return scale; }
  int ObserverCount() const { return _observers.ListenerCount(); }
  // 0 translation, 1 rotation, 2 scaling.
  void Announce(int iKind);
  // Makes every registration fail, as a positioning that refuses observers.
  bool refuses = false;
  double scale = 1.0;

 private:
  VORMelObservable _observers;
};
