#include "VORPrtTree.h"

#include <vector>

#include "VORIContainer.h"
#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"

namespace {
struct Node {
  VORBaseUnknown_var feature;
  VORBaseUnknown_var father;
};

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
  VORIContainer_var container;
  container.Attach(self->GetFeatContainer());
  if (!container) return E_FAIL;
  VORListValVORBaseUnknown_var features;
  if (FAILED(container->ListFeatures(features))) return E_FAIL;
  std::vector<Node> nodes;
  for (int i = 1; i <= features.Size(); ++i) {
    VORISpecObject_var feature(features[i]);
    if (!feature) continue;
    Node node;
    node.feature = features[i];
    node.father.Attach(feature->GetFather());
    nodes.push_back(node);
  }
  Collect(nodes, iFeature, oDescendants, 0);
  return S_OK;
}

void VORPrtTree::ReadReferences(VORBaseUnknown* iFeature, const char* iAttribute, VORListValVORBaseUnknown_var& oList) {
  oList.RemoveAll();
  int size = VORMelAttrAccessToolbox::GetListSize(iFeature, iAttribute);
  for (int i = 1; i <= size; ++i) {
    VORBaseUnknown_var item;
    if (SUCCEEDED(VORMelAttrAccessToolbox::GetSpecObject(iFeature, iAttribute, item, i)) && item) oList.Append(item);
  }
}
