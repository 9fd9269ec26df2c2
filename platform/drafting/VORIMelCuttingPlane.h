// The cutting plane of a host object (a section view, for instance), in the form the clip planes use.
#pragma once
#include "VORClassMacros.h"
#include "VORMathPlane.h"

class VOR_EXPORT VORIMelCuttingPlane : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelCuttingPlane)
 public:
  // S_OK with the plane; a failure when the host has no cutting plane.
  virtual HRESULT GetCuttingPlane(VORMathPlane& oPlane) = 0;
};
VOR_DECLARE_HANDLE(VORIMelCuttingPlane)
