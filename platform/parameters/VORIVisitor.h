// A visitor walked over a collection of objects: each object is handed to Visit, whose answer tells the walk
// to go on (S_OK), to drop the object (S_FALSE) or to stop (a failure code).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIVisitor : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIVisitor)
 public:
  // iContext and iData are whatever the walk passes along; most visitors ignore them.
  virtual HRESULT Visit(VORBaseUnknown* iObject, VORBaseUnknown* iContext = nullptr, void* iData = nullptr) = 0;
};
VOR_DECLARE_HANDLE(VORIVisitor)
