#include "VORHostViewScale.h"

VOR_IMPLEMENT_CLASS(VORHostViewScale, DataExtension, VORIDftViewPositioning, "ViewPlx")
VOR_REGISTER_BOA(0467, VORIDftViewPositioning, VORHostViewScale)

VORHostViewScale::VORHostViewScale() : _observers(nullptr) {}
VORHostViewScale::~VORHostViewScale() = default;

HRESULT VORHostViewScale::AddPositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) {
  return _observers.AddListener(iObserver);
}

HRESULT VORHostViewScale::RemovePositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) {
  return _observers.RemoveListener(iObserver);
}
