// Reads a layout object's background display settings: its background display mode and its 2D background flag.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPlxBckgndVisuGet : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxBckgndVisuGet)
 public:
  // The stored modes that can be read back; any other stored value is a corrupt model.
  enum VORPlxBckgndDisplayMode : int {
    BckgndDisplayMode0 = 0,
    BckgndDisplayMode1 = 1,
    BckgndDisplayMode2 = 2,
    BckgndDisplayMode3 = 3,
    BckgndDisplayMode4 = 4
  };
  virtual HRESULT GetBckgndDisplayMode(VORPlxBckgndDisplayMode& oMode) = 0;
  virtual HRESULT GetBckgnd2DMode(unsigned char& oMode) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxBckgndVisuGet)

template <class T>
class TIEVORIPlxBckgndVisuGet : public VORIPlxBckgndVisuGet {
  VOR_TIE_BODY(VORIPlxBckgndVisuGet, TIEKind)
  HRESULT GetBckgndDisplayMode(VORPlxBckgndDisplayMode& oMode) override { return _Impl()->GetBckgndDisplayMode(oMode); }
  HRESULT GetBckgnd2DMode(unsigned char& oMode) override { return _Impl()->GetBckgnd2DMode(oMode); }
};
