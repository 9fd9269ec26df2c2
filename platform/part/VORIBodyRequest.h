// What a body or a geometrical set of a part gives when asked for its results of a type ("MfDefault3DView":
// the result shown in 3D).
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORIBodyRequest : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIBodyRequest)
 public:
  // Appends the results of the type, each answering VORIMmiUseGeometricalElement; S_OK, also with none.
  virtual HRESULT GetResults(const char* iType, VORListValVORBaseUnknown_var& oResults) = 0;
};
VOR_DECLARE_HANDLE(VORIBodyRequest)
