// Asks the grid's owner view for an update when the view's automatic 2D box changes.
#pragma once
#include "VORIMel2DBoxAutoObserver.h"

class VORENuvBansen2DBoxAutoObserver : public VORIMel2DBoxAutoObserver {
  VOR_DECLARE_CLASS(VORENuvBansen2DBoxAutoObserver)
 public:
  HRESULT On2DBoxAutoChanged(VORBaseUnknown* iSender) override;
};
