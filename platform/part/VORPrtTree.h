// Walks a part's tree of features by their fathers, for the part modeler's own services.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORPrtTree {
 public:
  // Every feature below the given one, depth first, children in the order of their container.
  static HRESULT ListDescendants(VORBaseUnknown* iFeature, VORListValVORBaseUnknown_var& oDescendants);
  // The features of a "Children"-style reference list attribute, as recorded.
  static void ReadReferences(VORBaseUnknown* iFeature, const char* iAttribute, VORListValVORBaseUnknown_var& oList);
};
