// The VORISpecEvents side of a feature: the name of the event its deletion sends.
#pragma once
#include "VORISpecObject.h"

class VORSpecObjectImpl;

class VORSpecEventsFacet : public VORISpecEvents {
  VOR_DECLARE_CLASS(VORSpecEventsFacet)
 public:
  explicit VORSpecEventsFacet(VORSpecObjectImpl* iOwner);

  const char* GetDeleteEventName() override;
  static const char* DeleteEventName() { return "VORSpecObject_Delete"; }
};
