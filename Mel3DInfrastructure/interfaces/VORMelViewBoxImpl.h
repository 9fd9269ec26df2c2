// The view box as a component: one VORMelViewBox held by value, answering VORIMelViewBox through a TIE.
// Made by VORMelViewBoxToolbox::CreateOvoViewBoxParam; the runtime cannot create it by name.
#pragma once
#include "VORIMelViewBox.h"
#include "VORMelViewBox.h"

class VOR_EXPORT VORMelViewBoxImpl : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORMelViewBoxImpl)
 public:
  VORMelViewBoxImpl();
  VORMelViewBoxImpl(const VORMelViewBoxImpl& iOther);
  VORMelViewBoxImpl& operator=(const VORMelViewBoxImpl& iOther);
  ~VORMelViewBoxImpl() override;

  // Every operation checks before it writes: a refused call leaves the box as it was.
  HRESULT SetViewBoxFromStandard(VORBaseUnknown* iObject);
  HRESULT SetViewBoxAxis(const VORMath3x3Matrix& iAxis);
  HRESULT SetViewBoxAxisPos(const VORMathPoint& iOrigin);
  HRESULT SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double iValue);
  HRESULT SetViewBoxRefViews(NuvViewType iPrimaryView, NuvViewType iTopView);
  HRESULT SetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode iMode);
  HRESULT GetViewBoxRefViews(NuvViewType& oPrimaryView, NuvViewType& oTopView);
  HRESULT GetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double& oValue);
  HRESULT GetViewBoxAxis(VORMath3x3Matrix& oAxis);
  HRESULT GetViewBoxAxisPos(VORMathPoint& oOrigin);
  HRESULT GetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode& oMode);

 private:
  VORMelViewBox _box;
};
