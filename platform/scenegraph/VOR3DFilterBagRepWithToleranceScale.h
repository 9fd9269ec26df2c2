// A filter bag that also carries the tolerance scale of its content (single precision, 1 by default).
#pragma once
#include "VOR3DFilterBagRep.h"

class VOR_EXPORT VOR3DFilterBagRepWithToleranceScale : public VOR3DFilterBagRep {
  VOR_DECLARE_CLASS(VOR3DFilterBagRepWithToleranceScale)
 public:
  static VOR3DFilterBagRepWithToleranceScale* CreateRep();
  ~VOR3DFilterBagRepWithToleranceScale() override;
  VOR3DFilterBagRepWithToleranceScale(const VOR3DFilterBagRepWithToleranceScale& iOther) = default;
  VOR3DFilterBagRepWithToleranceScale& operator=(const VOR3DFilterBagRepWithToleranceScale& iOther) = default;

  float GetToleranceScale() const { return _toleranceScale; }
  void SetToleranceScale(float iScale) { _toleranceScale = iScale; }

 protected:
  VOR3DFilterBagRepWithToleranceScale() = default;

 private:
  float _toleranceScale = 1.0f;
};
