// Which PLM modeler events a listener wants: entity types, one action, optionally one entity.
#pragma once
#include <vector>

#include "VORPLMModelerEvent.h"

class VOR_EXPORT VORPLMModelerEventFilter {
 public:
  VORPLMModelerEventFilter() = default;
  VORPLMModelerEventFilter(VORBaseUnknown* iObject, int iEntityType, int iActionType);
  void AddEntityType(int iEntityType);
  // True when the event has one of the entity types, the action and (when one is set) the entity.
  bool Accepts(const VORPLMModelerEvent& iEvent) const;
  // A filter made with the default constructor accepts every event.
  bool IsSet() const { return _set; }

 private:
  bool _set = false;
  VORBaseUnknown_WR _object;
  std::vector<int> _entityTypes;
  int _actionType = 0;
};
