// The 3D position plane of an object (a sketch, a view plane, an axis system).
#pragma once
#include "VORClassMacros.h"
#include "VORMathPlane.h"

class VOR_EXPORT VORIMelPosition3D : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelPosition3D)
 public:
  // Hands out a new plane that the caller deletes; oPlane stays null when the object has no position.
  virtual HRESULT GetPositionPlane(VORMathPlane*& oPlane) = 0;
  // Moves the object to the plane; objects whose position is derived answer E_NOTIMPL.
  virtual HRESULT SetPositionPlane(const VORMathPlane& iPlane) = 0;
};
VOR_DECLARE_HANDLE(VORIMelPosition3D)
