// The automatic 2D box given to the layout view, view-instance and capture types as an extension: the view is
// a frame-mini-box controller, an observable of its 2D box and itself a provider (the union of its providers).
#pragma once
#include "VORClassMacros.h"
#include "VORMel2DBoxAutoObservableAdapter.h"

class VOR_EXPORT VORENuvView2DBoxObservable : public VORMel2DBoxAutoObservableAdapter {
  VOR_DECLARE_CLASS(VORENuvView2DBoxObservable)
 public:
  VORENuvView2DBoxObservable();
  ~VORENuvView2DBoxObservable() override;
};
