// Sends the modification notices of breakouts.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelBreakoutModificationSender;

class VOR_EXPORT VORIMelBreakoutModificationSender : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBreakoutModificationSender)
 public:
  // Tells the observers of the 3D clipping that its breakouts changed.
  virtual HRESULT FireBreakoutModifEvent() = 0;
};
VOR_DECLARE_HANDLE(VORIMelBreakoutModificationSender)

template <class T>
class TIEVORIMelBreakoutModificationSender : public VORIMelBreakoutModificationSender {
  VOR_TIE_BODY(VORIMelBreakoutModificationSender, TIEKind)
  HRESULT FireBreakoutModifEvent() override { return _Impl()->FireBreakoutModifEvent(); }
};
