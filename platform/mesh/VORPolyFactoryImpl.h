// Makes the platform's polyhedral meshes.
#pragma once
#include "VORIPolyMesh.h"

class VOR_EXPORT VORPolyFactoryImpl {
 public:
  // A new empty mesh with one reference for the caller; null when it cannot be made. iOptions is reserved (0).
  static VORIPolyMesh* CreateEmptyPolyMesh(int iOptions);
};
