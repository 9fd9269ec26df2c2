// The display properties of a grid of either type, kept in the grid feature's attributes; a grid without a
// stored 2D box gets one computed from its working support's grid and the view and WOS planes.
#pragma once
#include "VORIMelBansenProperties.h"
#include "VORISpecAttrAccess.h"

class VORENuvBansenProperties : public VORIMelBansenProperties {
  VOR_DECLARE_CLASS(VORENuvBansenProperties)
 public:
  VORENuvBansenProperties();
  ~VORENuvBansenProperties() override;

  HRESULT SetHLabelPosition(int iPosition) override;
  HRESULT GetHLabelPosition(int& oPosition) override;
  HRESULT SetVLabelPosition(int iPosition) override;
  HRESULT GetVLabelPosition(int& oPosition) override;
  HRESULT SetLabelPositioningMode(int iMode) override;
  HRESULT GetLabelPositioningMode(int& oMode) override;
  HRESULT SetLabelGAS(const VORMelBansenLabelGAS& iGAS) override;
  void UnsetLabelGAS() override;
  HRESULT GetLabelGAS(VORMelBansenLabelGAS& oGAS) override;
  HRESULT SetLabelFontName(const VORUnicodeString& iName) override;
  HRESULT GetLabelFontName(VORUnicodeString& oName) override;
  HRESULT SetLabelHeight(double iHeight) override;
  HRESULT SetLabelHeight(int iHeight) override;
  HRESULT GetLabelHeight(double& oHeight) override;
  HRESULT GetLabelHeight(int& oHeight) override;
  HRESULT SetAxisShown(unsigned char iShown) override;
  HRESULT GetAxisShown(unsigned char& oShown) override;
  HRESULT Set2DBoxAutoMode(unsigned char iAuto) override;
  HRESULT Get2DBoxAutoMode(unsigned char& oAuto) override;
  HRESULT Set2DBox(const VORMathPoint2D& iMin, const VORMathPoint2D& iMax) override;
  HRESULT Unset2DBox() override;
  // 0 for the stored box, 2 for a computed default, 1 when no default can be computed.
  HRESULT Get2DBox(VORMathPoint2D& oMin, VORMathPoint2D& oMax) override;
  HRESULT Set2DBoxOverrun(double iOverrun) override;
  HRESULT Get2DBoxOverrun(double& oOverrun) override;

 private:
  bool _Attribute(const char* iName, VORISpecAttrAccess_var& oAttributes, VORISpecAttrKey_var& oKey);
  HRESULT _SetLabelPosition(const char* iName, int iPosition);
  HRESULT _GetLabelPosition(const char* iName, int& oPosition);
  HRESULT _SetBoolean(const char* iName, unsigned char iValue);
  HRESULT _GetBoolean(const char* iName, unsigned char& oValue);
  HRESULT _SetDouble(const char* iName, double iValue);
  HRESULT _GetDouble(const char* iName, double& oValue);
  HRESULT _ComputeDefault2DBox(VORMathPoint2D& oMin, VORMathPoint2D& oMax);
};
