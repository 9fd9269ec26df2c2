// Procedural facts of a feature: the feature whose result it shows.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORMfProceduralServices {
 public:
  // The master of the feature (its "Master" reference), the feature itself when it has none; E_INVALIDARG without
  // a feature. Only master type 0 (the procedural master) is known.
  static HRESULT GetMasterFeature(VORBaseUnknown* iFeature, int iMasterType, VORBaseUnknown_var& oMaster);
};
