/*
 * Plain holder whose getters hand out the stored values and return S_OK even when nothing was set.
 */
#include "VOROmbVirtualObject.h"

VOR_IMPLEMENT_CLASS(VOROmbVirtualObject, Implementation, VORIOmbVirtualObject)

HRESULT VOROmbVirtualObject::GetPLMComponents(VORListValVORBaseUnknown_var& oComponents) {
  oComponents = _components;
  return S_OK;
}

HRESULT VOROmbVirtualObject::GetTarget(VORBaseUnknown_var& oTarget) {
  oTarget = _target;
  return S_OK;
}
