// Static services on a view box component: its creation, and every geometric question answered by a value
// box rebuilt from the component's fields; also the turn of the box that makes a neighbour the primary view.
#pragma once
#include "VORIMelViewBox.h"
#include "VORMelViewBox.h"

class VOR_EXPORT VORMelViewBoxToolbox {
 public:
  // A new component with the default box, as VORIMelViewBox with a reference for the caller.
  static HRESULT CreateOvoViewBoxParam(VORIMelViewBox** oViewBox);
  static HRESULT GetPlaneFromProjectionType(VORIMelViewBox* iViewBox, NuvViewType iType, VORMathPlane& oPlane);
  static HRESULT GetPrimaryViewProp(VORIMelViewBox* iViewBox, NuvViewType& oType, VORMathPlane& oPlane);
  static HRESULT GetRelatedViewProp(VORIMelViewBox* iViewBox, NuvViewType iType, VORNuvViewEnum::NuvViewSide iSide,
                                    NuvViewType& oType, VORMathPlane& oPlane);
  static HRESULT GetRelatedViewType(VORIMelViewBox* iViewBox, NuvViewType iType, VORNuvViewEnum::NuvViewSide iSide,
                                    NuvViewType& oType);
  // Makes the view on a side (0 to 3) of the primary view the new primary view.
  static HRESULT SelectPrimaryView(VORIMelViewBox* iViewBox, VORNuvViewEnum::NuvViewSide iSide);

 private:
  static HRESULT ExtractViewBox(VORIMelViewBox* iViewBox, VORMelViewBox& oBox);
};
