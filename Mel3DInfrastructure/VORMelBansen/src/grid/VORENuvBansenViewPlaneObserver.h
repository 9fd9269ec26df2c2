// Asks the grid's owner view for an update when the view plane moves.
#pragma once
#include "VORIViewPlaneObserver.h"

class VORENuvBansenViewPlaneObserver : public VORIViewPlaneObserver {
  VOR_DECLARE_CLASS(VORENuvBansenViewPlaneObserver)
 public:
  HRESULT OnViewPlaneChanged(VORBaseUnknown* iSender) override;
};
