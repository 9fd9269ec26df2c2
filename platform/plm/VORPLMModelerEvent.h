// One event of the PLM modeler: what kind of entity it concerns, what happened, and the entity.
#pragma once
#include "VORVar.h"

// Entity types and actions of PLM modeler events.
enum VORPLMEntityType : int { VORPLMEntityRepReference = 1, VORPLMEntityRepInstance = 2, VORPLMEntityInstance = 3,
                              VORPLMEntityReference = 4 };
enum VORPLMActionType : int { VORPLMActionCreate = 1, VORPLMActionDelete = 2, VORPLMActionModify = 3 };

struct VORPLMModelerEvent {
  int entityType = 0;
  int actionType = 0;
  VORBaseUnknown_var entity;
};
