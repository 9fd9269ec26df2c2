/*
 * Works out the status of a "HostSolid" feature from its "Filterable" attribute and counts each
 * evaluation, even one that the context check ends early. ChangeStatus bypasses the evaluation and
 * hands a status straight to the base class.
 */
#include "VORHostFilterableObject.h"

#include "VORMelAttrAccessToolbox.h"

VOR_IMPLEMENT_CLASS(VORHostFilterableObject, DataExtension, VORPlxExtVisuFilterable, "HostSolid")
VOR_REGISTER_BOA(0302, VORIPlxVisuFilterable, VORHostFilterableObject)

VORHostFilterableObject::VORHostFilterableObject() = default;
VORHostFilterableObject::~VORHostFilterableObject() = default;

void VORHostFilterableObject::ChangeStatus(VORPlxFilterableStatus iStatus) { SetFilterableStatus(iStatus, 1); }

VORPlxFilterableStatus VORHostFilterableObject::EvaluateFilterability(VORBaseUnknown*, VORBaseUnknown* i3DContext) {
  ++_evaluations;
  // An object of another layout's document is not shown by this one.
  if (i3DContext && !IsInContext(i3DContext)) return NotFilterable;
  int value = 1;
  VORMelAttrAccessToolbox::GetInteger(GetImpl(), "Filterable", value);
  // A value other than 1 or 3, such as 2 or 0, gives NotFilterable.
  switch (value) {
    case 1: return Filterable;
    case 3: return Invalid;
    default: return NotFilterable;
  }
}
