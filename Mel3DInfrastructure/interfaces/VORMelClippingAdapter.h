// Base of a layout view's VORIPlxClipping: the clipping lives only in attributes of the feature that the derived
// class names, so every adapter on one feature sees the same clipping, and each change is told to the observers.
#pragma once
#include "VORIPlxClipping.h"
#include "VORISpecAttrAccess.h"
#include "VORObservable.h"

class VOR_EXPORT VORMelClippingAdapter : public VORIPlxClipping {
 public:
  VORMelClippingAdapter();
  ~VORMelClippingAdapter() override;
  VORMelClippingAdapter(const VORMelClippingAdapter&) = delete;
  VORMelClippingAdapter& operator=(const VORMelClippingAdapter&) = delete;

  HRESULT SetClipProfileMode(ClippingProfileMode iMode) override;
  HRESULT GetClipProfileMode(ClippingProfileMode& oMode) override;
  HRESULT SetClipCircle(const VORMathPoint2D& iCenter, double iRadius) override;
  HRESULT IsClipCircleDefined(bool& oDefined) override;
  HRESULT GetClipCircle(VORMathPoint2D& oCenter, double& oRadius) override;
  HRESULT SetClipPolygon(const VORListValVORMathPoint2D& iPoints) override;
  HRESULT IsClipPolygonDefined(bool& oDefined) override;
  HRESULT GetClipPolygon(VORListValVORMathPoint2D& oPoints) override;
  HRESULT SetClipRectangle(double iLeft, double iRight, double iBottom, double iTop) override;
  HRESULT IsClipRectangleDefined(bool& oDefined) override;
  HRESULT GetClipRectangle(double& oLeft, double& oRight, double& oBottom, double& oTop) override;
  HRESULT SetClipProfileVP(const VORPlxClipProfileVP& iProperties) override;
  HRESULT GetClipProfileVP(VORPlxClipProfileVP& oProperties) override;
  HRESULT SetBackClippingOffset(double iOffset) override;
  HRESULT IsBackClippingOffsetDefined(bool& oDefined) override;
  HRESULT GetBackClippingOffset(double& oOffset) override;
  HRESULT SetBackClippingActivation(bool iActive) override;
  HRESULT GetBackClippingActivation(bool& oActive) override;
  HRESULT SetFrontClippingOffset(double iOffset) override;
  HRESULT IsFrontClippingOffsetDefined(bool& oDefined) override;
  HRESULT GetFrontClippingOffset(double& oOffset) override;
  HRESULT SetFrontClippingActivation(bool iActive) override;
  HRESULT GetFrontClippingActivation(bool& oActive) override;
  HRESULT AddClipObserver(VORIPlxClippingObserver* iObserver) override;
  HRESULT RemoveClipObserver(VORIPlxClippingObserver* iObserver) override;
  // GetFrontPlanesFlag and GetAllPlanesFlag are the derived class's.

 protected:
  // The feature that carries the clipping attributes; readers pass false, writers true. The adapter itself here.
  virtual VORBaseUnknown_var GetFeature(bool iForWriting);
  // False makes every operation but the observer registration answer S_FALSE untouched.
  virtual bool IsAuthorized();
  // The object asked for VORIMelTolerancesManager by the setters. The adapter itself here.
  virtual VORBaseUnknown_var GetToleranceManager();
  // The sender the observers are given. The adapter itself here.
  virtual VORBaseUnknown_var GetEventSenderObject();

 private:
  HRESULT ReadIntegerAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey, int& oValue);
  HRESULT WriteIntegerAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey, int iValue);
  HRESULT ReadDoubleListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey, int iCount,
                                  double* oValues);
  HRESULT ReadIntegerListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey, int iCount,
                                   int* oValues);
  HRESULT WriteDoubleListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey, int iCount,
                                   const double* iValues);
  HRESULT WriteIntegerListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey, int iCount,
                                    const int* iValues);
  HRESULT ReadClipStates(const VORBaseUnknown_var& iFeature, int& oInitialized, int& oActive);
  HRESULT ReadClipOffsets(const VORBaseUnknown_var& iFeature, int& oInitialized, double* oOffsets);
  HRESULT AdjustClipPlanePair(int iClipId, int iRequestedMask, const double* iRequestedOffsets, int& ioInitialized,
                              int& ioActive, double* ioOffsets, int& ioChanged);
  // The stored planes as the offset setters see them: keys, offsets, initialised and active masks.
  struct _PlaneModel {
    VORISpecAttrKey_var offsetsKey, initKey, statesKey;
    double offsets[6] = {0, 0, 0, 0, 0, 0};
    int initialized = 0;
    int active = 0;
  };
  // The common prologue of the offset setters: checks, reads and the trace of what is stored.
  HRESULT _ReadPlaneModel(const VORBaseUnknown_var& iFeature, const double* iRequestedOffsets, const char* iPad,
                          _PlaneModel& oModel);
  HRESULT SetClipOffsets(const VORBaseUnknown_var& iFeature, int iRequestedMask, const double* iRequestedOffsets);
  // Writes the offsets, then the mask; when the mask cannot be written the stored offsets are put back.
  HRESULT _WritePlaneModel(const VORBaseUnknown_var& iFeature, const _PlaneModel& iModel,
                           const double* iStoredOffsets);
  HRESULT CheckDepthPlanePair(const VORBaseUnknown_var& iFeature, int iRequestedMask,
                              const double* iRequestedOffsets);
  HRESULT __SetClipActivations(const VORBaseUnknown_var& iFeature, int iPlanes, int iStates);
  // Writes the display, line type and width, then the colour; a failed write puts back those written before it.
  HRESULT _WriteClipProfileVP(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* const iSingleKeys[3],
                              const int iSingles[3], VORISpecAttrKey* iColorKey, const int iColor[3]);
  // Tells the observers of a change of the kind; E_UNEXPECTED when it could not.
  HRESULT _NotifyClipChange(int iKind);
  // The box clipping of the view excludes the rectangle profile and the depth planes.
  bool _IsBoxClippingActive(const VORBaseUnknown_var& iFeature);
  bool _GetTolerances(double& oBound, double& oLength);
  HRESULT _SetDepthOffset(int iPlane, double iStoredValue, double iOffset, int iKind);
  HRESULT _SetDepthActivation(int iPlane, bool iActive, int iKind);
  HRESULT _IsDepthOffsetDefined(int iPlane, bool& oDefined);
  HRESULT _GetDepthOffset(int iPlane, double& oOffset);
  HRESULT _GetDepthActivation(int iPlane, bool& oActive);
  HRESULT _IsProfileDataDefined(const char* iAttribute, bool& oDefined);

  VORMelObservable _observable;
};
