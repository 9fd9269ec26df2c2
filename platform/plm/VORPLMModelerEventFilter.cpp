/*
 * Decides whether a modeler event meets a listener's criteria, tested as type, then action, then
 * entity, where the first mismatch rejects it.
 */
#include "VORPLMModelerEventFilter.h"

#include <algorithm>

VORPLMModelerEventFilter::VORPLMModelerEventFilter(VORBaseUnknown* iObject, int iEntityType, int iActionType)
    : _set(true), _object(iObject), _entityTypes{iEntityType}, _actionType(iActionType) {}

void VORPLMModelerEventFilter::AddEntityType(int iEntityType) {
  // Turns a default-made filter, which accepts everything, into one limited to the added types.
  _set = true;
  if (std::find(_entityTypes.begin(), _entityTypes.end(), iEntityType) == _entityTypes.end())
    _entityTypes.push_back(iEntityType);
}

bool VORPLMModelerEventFilter::Accepts(const VORPLMModelerEvent& iEvent) const {
  if (!_set) return true;
  if (std::find(_entityTypes.begin(), _entityTypes.end(), iEvent.entityType) == _entityTypes.end()) return false;
  // An action type of 0 means no restriction on the action.
  if (_actionType && iEvent.actionType != _actionType) return false;
  if (_object.Identity()) return iEvent.entity && iEvent.entity->GetImpl() == _object.Identity();
  return true;
}
