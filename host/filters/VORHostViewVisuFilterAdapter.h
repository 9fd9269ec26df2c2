// The filter link of the sample host's filter views ("HostFilterView"): the module's adapter, refusing
// concealing filters on a view marked "DisplayingOnly".
#pragma once
#include "VOREViewVisuFilterAdapter.h"

class VOR_EXPORT VORHostViewVisuFilterAdapter : public VOREViewVisuFilterAdapter {
  VOR_DECLARE_CLASS(VORHostViewVisuFilterAdapter)
 public:
  bool IsFilterValid(const VORIPlxVisuFilterAccess_var& iFilter) override;

  // A new filter view in the container (the feature's startup is defined on first use); without the link, a
  // view whose type has no "VisuFilter" attribute.
  static VORBaseUnknown_var CreateView(VORBaseUnknown* iContainer, const char* iName, int iDisplayingOnly = 0,
                                       bool iWithLink = true);
};
