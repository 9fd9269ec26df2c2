// The automatic 2D box of a view as something to observe.
#pragma once
#include "VORIMel2DBoxAutoObserver.h"

// Observers come as typed VORIMel2DBoxAutoObserver handles, and both operations report through an
// HRESULT, which the caller should test.
class VOR_EXPORT VORIMel2DBoxAutoObservable : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel2DBoxAutoObservable)
 public:
  virtual HRESULT Add2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var& iObserver) = 0;
  virtual HRESULT Remove2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var& iObserver) = 0;
};
VOR_DECLARE_HANDLE(VORIMel2DBoxAutoObservable)

template <class T>
class TIEVORIMel2DBoxAutoObservable : public VORIMel2DBoxAutoObservable {
  // Passes both calls unchanged to the object behind _Impl() and returns its answer, so the rules
  // for empty or repeated observers are those of the implementing class.
  VOR_TIE_BODY(VORIMel2DBoxAutoObservable, TIEKind)
  HRESULT Add2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var& iObserver) override {
    return _Impl()->Add2DBoxAutoObserver(iObserver);
  }
  HRESULT Remove2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var& iObserver) override {
    return _Impl()->Remove2DBoxAutoObserver(iObserver);
  }
};
