// Graphic properties with which a view's clip profile is drawn: shown or not, line type, line width, colour.
#pragma once
#include "VORTypes.h"

class VOR_EXPORT VORPlxClipProfileVP {
 public:
  // Drawn, line type 4, line width 1, white.
  VORPlxClipProfileVP() = default;
  // Takes the values as they are, checked or not: a copy of properties kept elsewhere.
  VORPlxClipProfileVP(bool iDisplay, int iLineType, int iLineWidth, int iRed, int iGreen, int iBlue)
      : _display(iDisplay), _lineType(iLineType), _lineWidth(iLineWidth), _color{iRed, iGreen, iBlue} {}

  void SetDisplay(bool iDisplay) { _display = iDisplay; }
  bool GetDisplay() const { return _display; }
  // 1 to 63; E_INVALIDARG leaves the value as it was.
  HRESULT SetLineType(int iLineType);
  int GetLineType() const { return _lineType; }
  // 1 to 55; E_INVALIDARG leaves the value as it was.
  HRESULT SetLineWidth(int iLineWidth);
  int GetLineWidth() const { return _lineWidth; }
  // Each component 0 to 255; E_INVALIDARG leaves the colour as it was.
  HRESULT SetColor(int iRed, int iGreen, int iBlue);
  void GetColor(int& oRed, int& oGreen, int& oBlue) const { oRed = _color[0], oGreen = _color[1], oBlue = _color[2]; }

  static constexpr int kMaxLineType = 63;
  static constexpr int kMaxLineWidth = 55;
  static constexpr int kMaxColorComponent = 255;

  friend bool operator==(const VORPlxClipProfileVP& iA, const VORPlxClipProfileVP& iB) {
    return iA._display == iB._display && iA._lineType == iB._lineType && iA._lineWidth == iB._lineWidth &&
           iA._color[0] == iB._color[0] && iA._color[1] == iB._color[1] && iA._color[2] == iB._color[2];
  }

 private:
  bool _display = true;
  int _lineType = 4;
  int _lineWidth = 1;
  int _color[3] = {255, 255, 255};
};
