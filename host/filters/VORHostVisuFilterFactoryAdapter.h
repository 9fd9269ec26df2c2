// The filter owner of the sample host ("HostFilterOwner", a layout's holder of its filters): the module's
// factory adapter, and the host's own deletion of a filter from the owner's list.
#pragma once
#include "VORExtIVisuFilterFactoryAdapter.h"

class VOR_EXPORT VORHostVisuFilterFactoryAdapter : public VORExtIVisuFilterFactoryAdapter {
  VOR_DECLARE_CLASS(VORHostVisuFilterFactoryAdapter)
 public:
  // Tells the observers with iValue of the filter at the 1-based position, then removes it: off the views that
  // show it, out of the list, deleted.
  HRESULT DeleteFilter(unsigned int iIndex, int iValue);

  // A new filter owner in the container (the feature's startup is defined on first use); without the list, an
  // owner whose type has no "FilterList" attribute.
  static VORBaseUnknown_var CreateOwner(VORBaseUnknown* iContainer, const char* iName, bool iWithList = true);
  static VORHostVisuFilterFactoryAdapter* From(const VORBaseUnknown_var& iOwner);
};
