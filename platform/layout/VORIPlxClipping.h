// A layout view's clipping: its clip profile in the view plane (rectangle, circle or polygon), its back and
// front depth planes, the graphic properties of the drawn profile, and the observers of their changes.
#pragma once
#include "VORClassMacros.h"
#include "VORIPlxClippingObserver.h"
#include "VORListValVORMathPoint2D.h"
#include "VORPlxClipProfileVP.h"

class VOR_EXPORT VORIPlxClipping : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxClipping)
 public:
  enum ClippingProfileMode : int { None = 0, Rectangle = 1, Circle = 2, Polygon = 3 };

  virtual HRESULT SetClipProfileMode(ClippingProfileMode iMode) = 0;
  virtual HRESULT GetClipProfileMode(ClippingProfileMode& oMode) = 0;
  virtual HRESULT SetClipCircle(const VORMathPoint2D& iCenter, double iRadius) = 0;
  virtual HRESULT IsClipCircleDefined(bool& oDefined) = 0;
  virtual HRESULT GetClipCircle(VORMathPoint2D& oCenter, double& oRadius) = 0;
  virtual HRESULT SetClipPolygon(const VORListValVORMathPoint2D& iPoints) = 0;
  virtual HRESULT IsClipPolygonDefined(bool& oDefined) = 0;
  virtual HRESULT GetClipPolygon(VORListValVORMathPoint2D& oPoints) = 0;
  virtual HRESULT SetClipRectangle(double iLeft, double iRight, double iBottom, double iTop) = 0;
  virtual HRESULT IsClipRectangleDefined(bool& oDefined) = 0;
  virtual HRESULT GetClipRectangle(double& oLeft, double& oRight, double& oBottom, double& oTop) = 0;
  virtual HRESULT SetClipProfileVP(const VORPlxClipProfileVP& iProperties) = 0;
  virtual HRESULT GetClipProfileVP(VORPlxClipProfileVP& oProperties) = 0;
  virtual HRESULT SetBackClippingOffset(double iOffset) = 0;
  virtual HRESULT IsBackClippingOffsetDefined(bool& oDefined) = 0;
  virtual HRESULT GetBackClippingOffset(double& oOffset) = 0;
  virtual HRESULT SetBackClippingActivation(bool iActive) = 0;
  virtual HRESULT GetBackClippingActivation(bool& oActive) = 0;
  virtual HRESULT SetFrontClippingOffset(double iOffset) = 0;
  virtual HRESULT IsFrontClippingOffsetDefined(bool& oDefined) = 0;
  virtual HRESULT GetFrontClippingOffset(double& oOffset) = 0;
  virtual HRESULT SetFrontClippingActivation(bool iActive) = 0;
  virtual HRESULT GetFrontClippingActivation(bool& oActive) = 0;
  virtual HRESULT AddClipObserver(VORIPlxClippingObserver* iObserver) = 0;
  virtual HRESULT RemoveClipObserver(VORIPlxClippingObserver* iObserver) = 0;
  // How the view's depth planes are to be drawn: the front and section planes, and every plane.
  virtual HRESULT GetFrontPlanesFlag(bool& oFlag) = 0;
  virtual HRESULT GetAllPlanesFlag(bool& oFlag) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxClipping)
