#include "VOREPrtDescendants.h"

#include <vector>

#include "VORIContainer.h"
#include "VORISpecObject.h"
#include "VORMetaClass.h"

VOR_IMPLEMENT_CLASS(VOREPrtDescendants, CodeExtension, VORIDescendants, "MechanicalPart", "MechanicalTool",
                    "GSMTool", "HybridBody")
VOR_REGISTER_BOA(0407, VORIDescendants, VOREPrtDescendants)

namespace {
struct Node {
  VORBaseUnknown_var feature;
  VORBaseUnknown_var father;
};

void Collect(const std::vector<Node>& iNodes, VORBaseUnknown* iFather, const IID& iIID,
             VORListValVORBaseUnknown_var& oChildren) {
  for (const Node& node : iNodes) {
    if (!node.father || !node.father->IsEqual(iFather)) continue;
    void* answer = nullptr;
    if (SUCCEEDED(node.feature->QueryInterface(iIID, &answer)) && answer) {
      static_cast<VORBaseUnknown*>(answer)->Release();
      oChildren.Append(node.feature);
    }
  }
}
}  // namespace

HRESULT VOREPrtDescendants::GetDirectChildren(const char* iInterfaceName, VORListValVORBaseUnknown_var& oChildren) {
  oChildren.RemoveAll();
  const VORMetaClass* itf = iInterfaceName ? VORFindInterfaceMetaByName(iInterfaceName) : nullptr;
  if (!itf) return E_INVALIDARG;
  VORISpecObject_var self(GetImpl());
  if (!self) return E_FAIL;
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
  Collect(nodes, GetImpl(), itf->Id(), oChildren);
  return S_OK;
}
