/*
 * Makes the types "GSMTool" and "HybridBody" filterable without condition, each being its own root
 * and visible object. The real choice lies in GetBkgdObjectsToFilter, which adds either the set as
 * a whole or the content of its direct children. Nested tools are asked through the same
 * interface, so the descent can recurse while all levels append to one list.
 */
#include "VOREPlxGSVisuFilterable.h"

#include "VORGetEnv.h"
#include "VORIBasicTool.h"
#include "VORIDescendants.h"
#include "VORIGeometricalElement.h"
#include "VORIMmiNonOrderedGeometricalSet.h"
#include "VORIPrtPart.h"
#include "VORISpecObject.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREPlxGSVisuFilterable, DataExtension, VORPlxExtVisuFilterable, "GSMTool", "HybridBody")
VOR_REGISTER_BOA(0011, VORIPlxVisuFilterable, VOREPlxGSVisuFilterable)

namespace {
// This source's copy of the flag; the adapter's copy is the one that is read.
const bool s_nftaffsLM = VORGetEnv("NFTAFFS_LM") != nullptr;
}  // namespace

VOREPlxGSVisuFilterable::VOREPlxGSVisuFilterable() { (void)s_nftaffsLM; }
VOREPlxGSVisuFilterable::~VOREPlxGSVisuFilterable() = default;

HRESULT VOREPlxGSVisuFilterable::GetRootObject(VORIPlxVisuFilterable_var& oRoot) {
  oRoot = VORIPlxVisuFilterable_var(GetImpl());
  return S_OK;
}

HRESULT VOREPlxGSVisuFilterable::GetVisibleObject(VORIPlxVisuFilterable_var& oVisible) {
  oVisible = VORIPlxVisuFilterable_var(GetImpl());
  return S_OK;
}

// Neither context is read, so the answer is the same for null.
VORPlxFilterableStatus VOREPlxGSVisuFilterable::DoEvaluateFilterability(VORBaseUnknown*, VORBaseUnknown*) {
  return Filterable;
}

HRESULT VOREPlxGSVisuFilterable::GetBkgdObjectsToFilter(VORListValVORBaseUnknown_var& ioObjects) {
  VORISpecObject_var object(this);
  if (!object) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var self(GetImpl());
  // A non-ordered set is taken as a whole, before its father is needed.
  if (VORIMmiNonOrderedGeometricalSet_var(this)) {
    ioObjects.Append(self);
    return S_OK;
  }
  VORBaseUnknown_var father;
  father.Attach(object->GetFather());
  if (!father) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // An ordered set directly under the part is also taken whole; only one nested deeper is broken
  // down into its children.
  if (VORIPrtPart_var(father)) {
    ioObjects.Append(self);
    return S_OK;
  }
  VORIDescendants_var descendants(self);
  if (!descendants) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORListValVORBaseUnknown_var children;
  descendants->GetDirectChildren(VORIPlxVisuFilterable::ClassName(), children);
  // A set without filterable children stands for itself, so it still contributes an entry.
  if (!children.Size()) {
    ioObjects.Append(self);
    return S_OK;
  }
  for (int i = 1; i <= children.Size(); ++i) {
    VORIPlxVisuFilterable_var filterable(children[i]);
    if (!filterable) continue;
    // The tool test comes first, so a child that is also a geometrical element is still asked for
    // its own objects. For example, a non-ordered child set adds itself, a geometrical element is
    // appended directly, and a child that is neither adds nothing.
    if (VORIBasicTool_var(children[i]))
      filterable->GetBkgdObjectsToFilter(ioObjects);
    else if (VORIGeometricalElement_var(children[i]))
      ioObjects.Append(children[i]);
  }
  return S_OK;
}
