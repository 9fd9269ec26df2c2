/*
 * Answers the direct children of a part or tool: it reads the tree's nodes, then keeps those whose
 * father is the object itself and that answer the requested interface. The order of the nodes is
 * kept.
 */
#include "VOREPrtDescendants.h"

#include <vector>

#include "VORIContainer.h"
#include "VORISpecObject.h"
#include "VORMetaClass.h"
#include "VORPrtTree.h"

VOR_IMPLEMENT_CLASS(VOREPrtDescendants, CodeExtension, VORIDescendants, "MechanicalPart", "MechanicalTool",
                    "GSMTool", "HybridBody")
VOR_REGISTER_BOA(0407, VORIDescendants, VOREPrtDescendants)

namespace {
using Node = VORPrtTree::Node;

void Collect(const std::vector<Node>& iNodes, VORBaseUnknown* iFather, const IID& iIID,
             VORListValVORBaseUnknown_var& oChildren) {
  for (const Node& node : iNodes) {
    if (!node.father || !node.father->IsEqual(iFather)) continue;
    void* answer = nullptr;
    if (SUCCEEDED(node.feature->QueryInterface(iIID, &answer)) && answer) {
      // The query is only a test, so its reference is dropped at once; the list takes the feature
      // itself.
      static_cast<VORBaseUnknown*>(answer)->Release();
      oChildren.Append(node.feature);
    }
  }
}
}  // namespace

HRESULT VOREPrtDescendants::GetDirectChildren(const char* iInterfaceName, VORListValVORBaseUnknown_var& oChildren) {
  oChildren.RemoveAll();
  const VORMetaClass* itf = iInterfaceName ? VORFindInterfaceMetaByName(iInterfaceName) : nullptr;
  // The list is already emptied, so a null or unknown name leaves no stale children with the
  // caller.
  if (!itf) return E_INVALIDARG;
  VORISpecObject_var self(GetImpl());
  if (!self) return E_FAIL;
  std::vector<Node> nodes;
  if (FAILED(VORPrtTree::ReadNodes(self, nodes))) return E_FAIL;
  Collect(nodes, GetImpl(), itf->Id(), oChildren);
  return S_OK;
}
