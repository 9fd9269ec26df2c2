// Tells who follows a part that it changed: the part's change event, sent from the part's identity.
#pragma once
#include "VORIPartRequest.h"

class VOR_EXPORT VOREPrtPartRequest : public VORIPartRequest {
  VOR_DECLARE_CLASS(VOREPrtPartRequest)
 public:
  const char* GetPartChangeEventName() override;
  int SendPartChange() override;
};
