/*
 * Lists a feature's users from its stored references; the direct list is the same list, not a
 * subset.
 */
#include "VOREPrtParentChildrenList.h"

#include "VORPrtTree.h"

VOR_IMPLEMENT_CLASS(VOREPrtParentChildrenList, CodeExtension, VORIParentChildrenList, "PRTSketch", "GSMZeroDim", "GSMMonoDim", "GSMBiDim", "GSMPlane")
VOR_REGISTER_BOA(0411, VORIParentChildrenList, VOREPrtParentChildrenList)

HRESULT VOREPrtParentChildrenList::ListChildren(VORListValVORBaseUnknown_var& oChildren) {
  // The answer is S_OK whatever the read finds, so callers judge by the list.
  VORPrtTree::ReadReferences(GetImpl(), "Children", oChildren);
  return S_OK;
}

HRESULT VOREPrtParentChildrenList::ListDirectChildren(VORListValVORBaseUnknown_var& oChildren) {
  return ListChildren(oChildren);
}
