// Creates the access to the features a part represents.
#pragma once
#include "VORIMmiRepresentedChildrenAccess.h"

class VOR_EXPORT VORMmiRepresentedChildrenFactory {
 public:
  static HRESULT CreateRepresentedChildrenAccess(VORIMmiRepresentedChildrenAccess_var& oAccess);
};
