// The background settings of the sample host's layout views ("HostBackgroundView"): the module's adapter, read
// and changed through VORIPlxBckgndVisuGet and VORIPlxBckgndVisuSet. It can also say when a view gains or loses
// its background, the one notice the adapter leaves to its host.
#pragma once
#include "VORVq4ExtIBckgndVisuAdapter.h"

class VOR_EXPORT VORHostBackgroundView : public VORVq4ExtIBckgndVisuAdapter {
  VOR_DECLARE_CLASS(VORHostBackgroundView)
 public:
  VORHostBackgroundView();
  ~VORHostBackgroundView() override;

  // Tells the view's listeners that its background comes or goes (the host keeps no such state). False when the
  // object is no view of the host's.
  static bool AnnounceHasBackground(VORBaseUnknown* iView, unsigned char iOld, unsigned char iNew);

  // The view types of the host: with both attributes valued (mode 0, 2D mode 0), with the attributes declared
  // but holding no value, and with neither.
  enum ViewKind { Valued, Unvalued, Bare };
  // A new view of the kind in the container (the types are defined on first use).
  static VORBaseUnknown_var CreateView(VORBaseUnknown* iContainer, const char* iName, ViewKind iKind = Valued);
};
