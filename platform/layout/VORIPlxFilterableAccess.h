// One object-filter record of a visualization filter: the filtered object, its flags, colour, transparency
// and matrix.
#pragma once
#include "VOR4x4Matrix.h"
#include "VORIPlxVisuFilterAccess.h"

class VOR_EXPORT VORIPlxFilterableAccess : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxFilterableAccess)
 public:
  // S_OK with the object (its VORIPlxVisuFilterable), S_FALSE with none; the statuses are written only with one.
  virtual HRESULT GetFilteredObject(VORBaseUnknown_var& oObject, int& oLinkStatus, int& oLinkKind) = 0;
  virtual HRESULT GetFlag(VORIPlxVisuFilterAccess::FilterType iType, bool& oFlag) = 0;
  virtual HRESULT SetFlag(VORIPlxVisuFilterAccess::FilterType iType, bool iFlag) = 0;
  virtual HRESULT SetColor(int iRed, int iGreen, int iBlue, unsigned char iMode) = 0;
  virtual HRESULT SetTransparency(int iValue, unsigned char iMode) = 0;
  virtual HRESULT GetColor(int& oRed, int& oGreen, int& oBlue, unsigned char& oMode) = 0;
  virtual HRESULT GetTransparency(int& oValue, unsigned char& oMode) = 0;
  virtual HRESULT SetObjectMatrix(VOR4x4Matrix iMatrix) = 0;
  virtual HRESULT GetObjectMatrix(VOR4x4Matrix& oMatrix) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxFilterableAccess)
