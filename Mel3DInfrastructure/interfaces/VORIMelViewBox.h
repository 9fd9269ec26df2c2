// The three-dimensional box of a layout view, kept as a component: its fields set and read one by one, or
// filled from the drawing's drafting standard.
#pragma once
#include "VORClassMacros.h"
#include "VORMath3x3Matrix.h"
#include "VORMathPoint.h"
#include "VORMelViewBoxDefs.h"

// Gives access to a view box through paired setters and getters for its axis, origin, dimensions,
// reference views and axis mode, with one further call that fills it from a standard. A tie
// template implements the interface by handing each call, arguments and result unchanged, to the
// object returned by _Impl().
extern VOR_EXPORT const IID IID_VORIMelViewBox;

class VOR_EXPORT VORIMelViewBox : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelViewBox)
 public:
  // iObject: an object of the drawing whose container gives the standard.
  virtual HRESULT SetViewBoxFromStandard(VORBaseUnknown* iObject) = 0;
  // A 3x3 matrix has no room for a translation, so the origin goes separately through
  // SetViewBoxAxisPos; placing the box elsewhere with a new orientation takes both calls.
  virtual HRESULT SetViewBoxAxis(const VORMath3x3Matrix& iAxis) = 0;
  virtual HRESULT SetViewBoxAxisPos(const VORMathPoint& iOrigin) = 0;
  // Sets the one dimension that iDim selects; GetViewBoxDim with the same iDim is its counterpart.
  virtual HRESULT SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double iValue) = 0;
  // The two views are passed as a pair: to change just one, read both with GetViewBoxRefViews and
  // pass the other back.
  virtual HRESULT SetViewBoxRefViews(NuvViewType iPrimaryView, NuvViewType iTopView) = 0;
  virtual HRESULT SetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode iMode) = 0;
  // Here and in the getters below, the values come back by reference and the HRESULT tells the
  // outcome, so check it before using them.
  virtual HRESULT GetViewBoxRefViews(NuvViewType& oPrimaryView, NuvViewType& oTopView) = 0;
  virtual HRESULT GetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double& oValue) = 0;
  virtual HRESULT GetViewBoxAxis(VORMath3x3Matrix& oAxis) = 0;
  virtual HRESULT GetViewBoxAxisPos(VORMathPoint& oOrigin) = 0;
  virtual HRESULT GetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode& oMode) = 0;
};
VOR_DECLARE_HANDLE(VORIMelViewBox)

template <class T>
class TIEVORIMelViewBox : public VORIMelViewBox {
  VOR_TIE_BODY(VORIMelViewBox, TIEKind)
  HRESULT SetViewBoxFromStandard(VORBaseUnknown* iObject) override { return _Impl()->SetViewBoxFromStandard(iObject); }
  HRESULT SetViewBoxAxis(const VORMath3x3Matrix& iAxis) override { return _Impl()->SetViewBoxAxis(iAxis); }
  HRESULT SetViewBoxAxisPos(const VORMathPoint& iOrigin) override { return _Impl()->SetViewBoxAxisPos(iOrigin); }
  HRESULT SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double iValue) override {
    return _Impl()->SetViewBoxDim(iDim, iValue);
  }
  // Both parameters have the same type, so swapping them would still compile: keep the primary
  // view first and the top view second.
  HRESULT SetViewBoxRefViews(NuvViewType iPrimaryView, NuvViewType iTopView) override {
    return _Impl()->SetViewBoxRefViews(iPrimaryView, iTopView);
  }
  HRESULT SetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode iMode) override { return _Impl()->SetViewBoxMode(iMode); }
  HRESULT GetViewBoxRefViews(NuvViewType& oPrimaryView, NuvViewType& oTopView) override {
    return _Impl()->GetViewBoxRefViews(oPrimaryView, oTopView);
  }
  HRESULT GetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double& oValue) override {
    return _Impl()->GetViewBoxDim(iDim, oValue);
  }
  HRESULT GetViewBoxAxis(VORMath3x3Matrix& oAxis) override { return _Impl()->GetViewBoxAxis(oAxis); }
  HRESULT GetViewBoxAxisPos(VORMathPoint& oOrigin) override { return _Impl()->GetViewBoxAxisPos(oOrigin); }
  HRESULT GetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode& oMode) override { return _Impl()->GetViewBoxMode(oMode); }
};
