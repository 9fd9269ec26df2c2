// The three-dimensional box of a layout view and the orthographic unfolding of its six projection views:
// a value class answering the plane of every view and the view that lies on each side of another.
#pragma once
#include "VORClassMacros.h"
#include "VORMath3x3Matrix.h"
#include "VORMathPlane.h"
#include "VORMelViewBoxDefs.h"

class VOR_EXPORT VORMelViewBox : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORMelViewBox)
 public:
  // The 24 axis-aligned orientations of the primary view, 0 to 23.
  enum VORPlxPrimaryViewPlane : int { VORPlxPrimaryViewPlaneFirst = 0, VORPlxPrimaryViewPlaneLast = 23 };

  // Origin (0, 0, 0), dimensions 0, primary view 1, scheme 0, identity axis, axis mode 0.
  VORMelViewBox();
  VORMelViewBox(const VORMelViewBox& iOther);
  VORMelViewBox& operator=(const VORMelViewBox& iOther);
  // The constructors repair what is inconsistent (with an assertion) and never fail. iTopView may be null.
  VORMelViewBox(const VORMathPoint& iOrigin, double iDim0, double iDim1, double iDim2, NuvViewType iPrimaryView,
                const VORMath3x3Matrix& iAxis, VORMelViewBoxDefs::NuvViewBoxAxisMode iAxisMode,
                const NuvViewType* iTopView);
  VORMelViewBox(const VORMathPoint& iOrigin, double iDim0, double iDim1, double iDim2, NuvViewType iPrimaryView,
                VORPlxPrimaryViewPlane iPrimaryViewPlane, VORMelViewBoxDefs::NuvViewBoxAxisMode iAxisMode,
                const NuvViewType* iTopView);
  ~VORMelViewBox() override;

  HRESULT GetPrimaryViewType(NuvViewType& oType) const;
  HRESULT GetPrimaryViewProp(NuvViewType& oType, VORMathPlane& oPlane) const;
  HRESULT GetPlaneFromProjectionType(NuvViewType iType, VORMathPlane& oPlane) const;
  // S_FALSE when no view lies on that side; the output is then unchanged.
  HRESULT GetRelatedViewType(NuvViewType iType, VORNuvViewEnum::NuvViewSide iSide, NuvViewType& oType) const;
  HRESULT GetRelatedViewProp(NuvViewType iType, VORNuvViewEnum::NuvViewSide iSide, NuvViewType& oType,
                             VORMathPlane& oPlane) const;

  // The fields, read only.
  const VORMathPoint& GetOrigin() const { return _origin; }
  double GetDimension(VORMelViewBoxDefs::NuvViewBoxDim iDim) const;
  int GetUnfoldingScheme() const { return _scheme; }
  const VORMath3x3Matrix& GetAxisMatrix() const { return _axis; }
  VORMelViewBoxDefs::NuvViewBoxAxisMode GetAxisMode() const { return _axisMode; }

 private:
  friend class VORMelViewBoxImpl;
  friend class VORMelViewBoxToolbox;

  static HRESULT ComputeUnfoldingScheme(NuvViewType iPrimaryView, NuvViewType iTopView, int& oScheme);
  void ForceConsistency(const NuvViewType* iTopView);
  static HRESULT ValuePrimaryMatrix(VORPlxPrimaryViewPlane iPrimaryViewPlane, VORMath3x3Matrix& oMatrix);
  VORMath3x3Matrix GetPrimaryToProjectionViewMatrix(NuvViewType iType) const;
  double GetDistanceCenterToPlane(NuvViewType iType) const;
  HRESULT GetBoxCenter(VORMathPoint& oCenter) const;
  HRESULT ComputePlaneFromProjectionType(NuvViewType iType, const VORMath3x3Matrix& iMatrix,
                                         VORMathPlane& oPlane) const;

  VORMathPoint _origin{0, 0, 0};
  double _dim[3] = {0, 0, 0};
  NuvViewType _primary = NuvViewType1;
  int _scheme = 0;
  VORMath3x3Matrix _axis;
  VORMelViewBoxDefs::NuvViewBoxAxisMode _axisMode = VORMelViewBoxDefs::NuvViewBoxAxisCenter;
};
