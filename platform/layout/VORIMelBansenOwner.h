// A layout view that owns the grid of a 3D working support (WOS): the grid's working support, shown flag and
// display properties, the view and WOS planes, and the notices of every change to the view's grid observers.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIMelBansenProperties.h"
#include "VORMathPlane.h"

class VOR_EXPORT VORIMelBansenOwner : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansenOwner)
 public:
  // The three view-positioning changes that move a grid; NoTransfo for the notices that move nothing.
  enum BansenTransfoKind { TransfoKind0 = 0, TransfoKind1 = 1, TransfoKind2 = 2, NoTransfo = 3 };

  virtual HRESULT SetWOS(const VORBaseUnknown_var& iWOS) = 0;
  virtual VORBaseUnknown_var GetWOS(unsigned char iResolve) = 0;
  virtual HRESULT RemoveWOS() = 0;
  virtual HRESULT SetBansenShowMode(unsigned char iShown) = 0;
  virtual bool GetBansenShowMode() = 0;
  virtual HRESULT GetViewPlane(VORMathPlane& oPlane) = 0;
  virtual HRESULT GetWOSPlane(VORMathPlane& oPlane) = 0;
  virtual bool IsBansenEnabled() = 0;
  virtual HRESULT UpdateBansen() = 0;
  virtual PLMIOmbVirtualObjectDescriptor_var DuplicateExternalWOS() = 0;
  virtual bool HasBansen() = 0;
  virtual HRESULT MoveBansen(BansenTransfoKind iKind) = 0;
  // The grid's display properties, in the order of VORIMelBansenProperties.
  virtual HRESULT SetHLabelPosition(int iPosition) = 0;
  virtual HRESULT GetHLabelPosition(int& oPosition) = 0;
  virtual HRESULT SetVLabelPosition(int iPosition) = 0;
  virtual HRESULT GetVLabelPosition(int& oPosition) = 0;
  virtual HRESULT SetLabelPositioningMode(int iMode) = 0;
  virtual HRESULT GetLabelPositioningMode(int& oMode) = 0;
  virtual HRESULT SetLabelGAS(const VORMelBansenLabelGAS& iGAS) = 0;
  virtual void UnsetLabelGAS() = 0;
  virtual HRESULT GetLabelGAS(VORMelBansenLabelGAS& oGAS) = 0;
  virtual HRESULT SetLabelFontName(const VORUnicodeString& iName) = 0;
  virtual HRESULT GetLabelFontName(VORUnicodeString& oName) = 0;
  virtual HRESULT SetLabelHeight(double iHeight) = 0;
  virtual HRESULT SetLabelHeight(int iHeight) = 0;
  virtual HRESULT GetLabelHeight(double& oHeight) = 0;
  virtual HRESULT GetLabelHeight(int& oHeight) = 0;
  virtual HRESULT SetAxisShown(unsigned char iShown) = 0;
  virtual HRESULT GetAxisShown(unsigned char& oShown) = 0;
  virtual HRESULT Set2DBoxAutoMode(unsigned char iAuto) = 0;
  virtual HRESULT Get2DBoxAutoMode(unsigned char& oAuto) = 0;
  virtual HRESULT Set2DBox(const VORMathPoint2D& iMin, const VORMathPoint2D& iMax) = 0;
  virtual HRESULT Unset2DBox() = 0;
  virtual HRESULT Get2DBox(VORMathPoint2D& oMin, VORMathPoint2D& oMax) = 0;
  virtual HRESULT Set2DBoxOverrun(double iOverrun) = 0;
  virtual HRESULT Get2DBoxOverrun(double& oOverrun) = 0;
  // The grid feature, bound to this owner; created first when iCreate is not 0.
  virtual VORBaseUnknown_var GetBansen(int iCreate) = 0;
};
VOR_DECLARE_HANDLE(VORIMelBansenOwner)
