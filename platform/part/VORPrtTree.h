// Walks a part's tree of features by their fathers, for the part modeler's own services.
#pragma once
#include <vector>

#include "VORClassMacros.h"
#include "VORISpecObject.h"
#include "VORLists.h"

class VOR_EXPORT VORPrtTree {
 public:
  struct Node {
    VORBaseUnknown_var feature;
    VORBaseUnknown_var father;
  };
  // The features of the feature's container, each with its father, in the container's order; E_FAIL when the
  // container or its features cannot be read.
  static HRESULT ReadNodes(const VORISpecObject_var& iFeature, std::vector<Node>& oNodes);
  // Every feature below the given one, depth first, children in the order of their container.
  static HRESULT ListDescendants(VORBaseUnknown* iFeature, VORListValVORBaseUnknown_var& oDescendants);
  // The features of a "Children"-style reference list attribute, as recorded.
  static void ReadReferences(VORBaseUnknown* iFeature, const char* iAttribute, VORListValVORBaseUnknown_var& oList);
};
