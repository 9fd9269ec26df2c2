/*
 * Answers where an object sits in the tree of fathers, and whether it is active. GetFatherTool
 * climbs to the nearest tool; GetFatherGeometricalSet keeps that result only if it is a
 * geometrical set, and IsInAGeometricalSet repeats this up to the outermost set, which
 * GetContextPart then checks against the part. The HRESULT tests give S_OK for yes, S_FALSE for no
 * and E_UNEXPECTED for bad input, so SUCCEEDED cannot tell yes from no.
 */
#include "VORPlxPrivateFilterToolbox.h"

#include "VORIBasicTool.h"
#include "VORIMechanicalProperties.h"
#include "VORIMechanicalVisu.h"
#include "VORIMmiNonOrderedGeometricalSet.h"
#include "VORIPrtPart.h"
#include "VORISpecObject.h"
#include "VORSysLog.h"

namespace {
VORBaseUnknown_var FatherOf(const VORISpecObject_var& iObject) {
  VORBaseUnknown_var father;
  father.Attach(iObject->GetFather());
  return father;
}
}  // namespace

// The climb starts at the father, so an object that is itself a tool never gets itself back.
// iContext is tested for null but does not bound the climb.
VORBaseUnknown_var VORPlxPrivateFilterToolbox::GetFatherTool(VORBaseUnknown* iContext, VORBaseUnknown* iObject) {
  if (!iContext || !iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORISpecObject_var object(iObject);
  if (!object) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var father = FatherOf(object);
  // Fathers form a tree; the bound only guards against a corrupt chain.
  for (int depth = 0; father && depth < 10000; ++depth) {
    if (VORIBasicTool_var tool = father) return VORBaseUnknown_var(tool._raw());
    VORISpecObject_var next(father);
    if (!next) break;
    father = FatherOf(next);
  }
  return nullptr;
}

HRESULT VORPlxPrivateFilterToolbox::IsActiv(VORBaseUnknown* iObject) {
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIMechanicalProperties_var properties(iObject);
  // An object without mechanical properties has no inactive state and counts as active.
  if (!properties) return S_OK;
  return properties->IsInactive() ? S_FALSE : S_OK;
}

HRESULT VORPlxPrivateFilterToolbox::IsBodyDirectChild(VORBaseUnknown* iPart, VORBaseUnknown* iBody) {
  VORIPrtPart_var part(iPart);
  VORIBasicTool_var tool(iBody);
  if (!part || !tool) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecObject_var body(iBody);
  VORBaseUnknown_var father = body ? FatherOf(body) : VORBaseUnknown_var();
  if (!father) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // A body lying elsewhere is a plain no. Its visu state is asked only once it is known to be a
  // direct child.
  if (!father->IsEqual(iPart)) return S_FALSE;
  VORIMechanicalVisu_var visu(iBody);
  if (!visu) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return visu->GetBodyVisu() == 1 ? S_OK : S_FALSE;
}

HRESULT VORPlxPrivateFilterToolbox::IsInAGeometricalSet(VORBaseUnknown* iContextPart, VORBaseUnknown* iObject) {
  if (!iContextPart || !iObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var set = GetFatherGeometricalSet(iContextPart, iObject);
  if (!set) return S_FALSE;
  // With sets C in B in A, an object in C leads to C, then B, then A, where the climb ends. A
  // nearest tool of another kind ends it as well.
  for (int depth = 0; depth < 10000; ++depth) {
    VORBaseUnknown_var upper = GetFatherGeometricalSet(iContextPart, set);
    if (!upper) break;
    set = upper;
  }
  return GetContextPart(iContextPart, set) ? S_OK : S_FALSE;
}

HRESULT VORPlxPrivateFilterToolbox::IsObjectDirectPartChild(VORBaseUnknown* iPart, VORBaseUnknown* iObject) {
  if (!VORIPrtPart_var(iPart)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // GetContextPart looks at the direct father alone, so an object nested deeper in the part gets
  // S_FALSE.
  return GetContextPart(iPart, iObject) ? S_OK : S_FALSE;
}

VORBaseUnknown_var VORPlxPrivateFilterToolbox::GetFatherGeometricalSet(VORBaseUnknown* iContext,
                                                                       VORBaseUnknown* iObject) {
  // Only the nearest tool counts: if it is of another kind the result is empty, even when a
  // geometrical set lies higher up.
  VORBaseUnknown_var tool = GetFatherTool(iContext, iObject);
  VORIMmiNonOrderedGeometricalSet_var set(tool);
  return set ? VORBaseUnknown_var(set._raw()) : VORBaseUnknown_var();
}

VORBaseUnknown_var VORPlxPrivateFilterToolbox::GetContextPart(VORBaseUnknown* iContextPart, VORBaseUnknown* iObject) {
  if (!iContextPart || !iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORISpecObject_var object(iObject);
  if (!object) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // An object without a father lies in no part.
  VORBaseUnknown_var father = FatherOf(object);
  VORIPrtPart_var part(father);
  // A father that is no part is an ordinary no and stays silent, while a part other than the
  // context is asserted.
  if (!part) return nullptr;
  if (!part->IsEqual(iContextPart)) {
    VOR_ASSERT_MESSAGE("context invalid");
    return nullptr;
  }
  return VORBaseUnknown_var(part._raw());
}
