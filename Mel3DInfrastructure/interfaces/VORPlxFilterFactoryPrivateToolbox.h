// Creation of visualization filters, of their per-object records and of assembly-link objects.
#pragma once
#include "VORIContainer.h"
#include "VORPlxFilterTypes.h"

class VOR_EXPORT VORPlxFilterFactoryPrivateToolbox {
 public:
  // A new "FilterPlx" in the container, null on failure.
  static VORBaseUnknown_var CreateFilterInternal(const VORIContainer_var& iContainer, VORPlxFilterMode iMode);
  // A new record of the object, appended to the filter's "ObjectFilterList".
  static VORBaseUnknown_var CreateObjectFilterPlx(VORBaseUnknown* iFilter, VORBaseUnknown* iObject);
  // A new record of the object, placed in "SortedObjectFilterList" at the 1-based position (beyond: appended).
  static VORBaseUnknown_var CreateSortedObjectFilterPlx(VORBaseUnknown* iFilter, VORBaseUnknown* iObject,
                                                        unsigned int iPosition);
  // A new assembly-link object without a link yet.
  static VORBaseUnknown_var CreateASMLink();
};
