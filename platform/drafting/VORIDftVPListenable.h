// The registry of a view's viewpoint listeners.
#pragma once
#include "VORIDftVPListener.h"

// Registration is explicit at both ends: the listener given to AddVPListener is the one to give to
// RemoveVPListener.
class VOR_EXPORT VORIDftVPListenable : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDftVPListenable)
 public:
  virtual HRESULT AddVPListener(const VORIDftVPListener_var& iListener) = 0;
  virtual HRESULT RemoveVPListener(const VORIDftVPListener_var& iListener) = 0;
};
VOR_DECLARE_HANDLE(VORIDftVPListenable)
