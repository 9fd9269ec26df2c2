// What a part tells about itself to those who follow it: the change event it sends after each update.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPartRequest : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPartRequest)
 public:
  // Name of the event the part sends after each change of its contents.
  virtual const char* GetPartChangeEventName() = 0;
  // Sends the change event; answers the number of callbacks reached.
  virtual int SendPartChange() = 0;
};
VOR_DECLARE_HANDLE(VORIPartRequest)
