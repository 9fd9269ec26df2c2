/*
 * Rebuilds the feature tree from father links alone. One pass over a feature's container takes a
 * flat snapshot of feature and father pairs, and a recursive search of that snapshot then finds
 * the descendants. The snapshot is taken anew on each call, so no state is kept between calls.
 * Reading a reference list goes through the attribute toolbox and does not use the snapshot.
 */
#include "VORPrtTree.h"

#include <vector>

#include "VORIContainer.h"
#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"

namespace {
using Node = VORPrtTree::Node;

// Each level scans the whole snapshot for nodes whose father is iFather. A feature is appended
// before its own children are searched, so if A has children B and C, and B has child D, the list
// for A reads B, D, C.
void Collect(const std::vector<Node>& iNodes, const VORBaseUnknown* iFather, VORListValVORBaseUnknown_var& oList,
             int iDepth) {
  // Fathers form a tree; the bound only guards against a corrupt chain.
  if (iDepth > 1000) return;
  for (const Node& node : iNodes) {
    if (!node.father || !node.father->IsEqual(iFather)) continue;
    oList.Append(node.feature);
    Collect(iNodes, node.feature, oList, iDepth + 1);
  }
}
}  // namespace

HRESULT VORPrtTree::ListDescendants(VORBaseUnknown* iFeature, VORListValVORBaseUnknown_var& oDescendants) {
  oDescendants.RemoveAll();
  VORISpecObject_var self(iFeature);
  if (!self) return E_INVALIDARG;
  std::vector<Node> nodes;
  // The output was emptied above, so a failed read leaves no partial list behind.
  if (FAILED(ReadNodes(self, nodes))) return E_FAIL;
  Collect(nodes, iFeature, oDescendants, 0);
  return S_OK;
}

HRESULT VORPrtTree::ReadNodes(const VORISpecObject_var& iFeature, std::vector<Node>& oNodes) {
  oNodes.clear();
  VORIContainer_var container;
  if (iFeature) container.Attach(iFeature->GetFeatContainer());
  if (!container) return E_FAIL;
  VORListValVORBaseUnknown_var features;
  if (FAILED(container->ListFeatures(features))) return E_FAIL;
  for (int i = 1; i <= features.Size(); ++i) {
    VORISpecObject_var feature(features[i]);
    if (!feature) continue;
    Node node;
    node.feature = features[i];
    // A feature without a father stays in the snapshot with an empty handle, and Collect passes
    // over it.
    node.father.Attach(feature->GetFather());
    oNodes.push_back(node);
  }
  return S_OK;
}

void VORPrtTree::ReadReferences(VORBaseUnknown* iFeature, const char* iAttribute, VORListValVORBaseUnknown_var& oList) {
  oList.RemoveAll();
  int size = VORMelAttrAccessToolbox::GetListSize(iFeature, iAttribute);
  for (int i = 1; i <= size; ++i) {
    VORBaseUnknown_var item;
    // Entries that are empty or cannot be read are left out, so a position in oList need not match
    // the position in the attribute.
    if (SUCCEEDED(VORMelAttrAccessToolbox::GetSpecObject(iFeature, iAttribute, item, i)) && item) oList.Append(item);
  }
}
