/*
 * Setters that test their whole input before storing anything, so a refused call changes nothing.
 */
#include "VORPlxClipProfileVP.h"

#include <initializer_list>

HRESULT VORPlxClipProfileVP::SetLineType(int iLineType) {
  if (iLineType < 1 || iLineType > kMaxLineType) return E_INVALIDARG;
  _lineType = iLineType;
  return S_OK;
}

HRESULT VORPlxClipProfileVP::SetLineWidth(int iLineWidth) {
  if (iLineWidth < 1 || iLineWidth > kMaxLineWidth) return E_INVALIDARG;
  _lineWidth = iLineWidth;
  return S_OK;
}

HRESULT VORPlxClipProfileVP::SetColor(int iRed, int iGreen, int iBlue) {
  // With (10, 300, 0) the loop returns at 300, before the red component 10 could be stored.
  for (int component : {iRed, iGreen, iBlue})
    if (component < 0 || component > kMaxColorComponent) return E_INVALIDARG;
  _color[0] = iRed, _color[1] = iGreen, _color[2] = iBlue;
  return S_OK;
}
