// Base through which a host object (a section view, for instance) answers VORIMelCuttingPlane: the host says
// whether it has a cutting plane and where it lies; the adapter gives it in the form the clip planes use.
#pragma once
#include "VORIMelCuttingPlane.h"
#include "VORMathTransformation.h"

class VOR_EXPORT VORPlxCuttingPlaneAdapter : public VORIMelCuttingPlane {
  VOR_DECLARE_CLASS(VORPlxCuttingPlaneAdapter)
 public:
  VORPlxCuttingPlaneAdapter() = default;
  ~VORPlxCuttingPlaneAdapter() override = default;
  VORPlxCuttingPlaneAdapter(const VORPlxCuttingPlaneAdapter&) = delete;
  VORPlxCuttingPlaneAdapter& operator=(const VORPlxCuttingPlaneAdapter&) = delete;

  // The host's plane facing back along its normal; E_FAIL, the plane untouched, when the host has none.
  HRESULT GetCuttingPlane(VORMathPlane& oPlane) override;
  virtual bool HasCuttingPlane() = 0;
  // Carries the default plane onto the host's cutting plane.
  virtual VORMathTransformation GetCuttingPlaneTransformation() = 0;
};
