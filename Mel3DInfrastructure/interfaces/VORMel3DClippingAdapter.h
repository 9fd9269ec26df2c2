// Base through which a host object (a layout view) answers the 3D clipping interfaces: it finds the host's
// "Clipping3DInfo" feature under the host's key, creates it only for a changing operation, answers defaults
// while there is none, forwards everything else, and keeps early observers until the feature exists.
#pragma once
#include "VORIMel3DBoxClipping.h"
#include "VORIMel3DClipping.h"
#include "VORIMel3DClippingObserver.h"
#include "VORIMelBreakoutDescription.h"
#include "VORListPtrVORMathPoint2D.h"
#include "VORLists.h"
#include "VORMathPlane.h"

class VOR_EXPORT VORMel3DClippingAdapter : public VORIMel3DClipping {
  VOR_DECLARE_CLASS(VORMel3DClippingAdapter)
 public:
  VORMel3DClippingAdapter();
  ~VORMel3DClippingAdapter() override;
  VORMel3DClippingAdapter(const VORMel3DClippingAdapter&) = delete;
  VORMel3DClippingAdapter& operator=(const VORMel3DClippingAdapter&) = delete;

  HRESULT SetActivation(bool iActive) override;
  bool GetActivation() override;
  HRESULT SetClipINorOUT(bool iClipIn) override;
  bool GetClipINorOUT() override;
  HRESULT SetSAG3D(double iSag) override;
  double GetSAG3D() override;
  HRESULT CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var& iLink) override;
  HRESULT CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var& iLink) override;
  HRESULT AddSpaceObjectLink(const VORBaseUnknown_var& iLink, int& oIndex) override;
  int GetSpaceObjectLinkCount() override;
  HRESULT GetSpaceObjectLink(int iIndex, VORBaseUnknown_var& oObject) override;
  HRESULT GetSpaceObjectLinkStatus(int iIndex) override;
  HRESULT RemoveSpaceObjectLink(int iIndex) override;
  HRESULT RemoveAllSpaceObjectLink() override;

  // The attribute of the master feature that holds the "Clipping3DInfo" feature.
  virtual const char* GetClipObjKey() = 0;
  // The host's master feature.
  virtual VORBaseUnknown_var GetMasterObject() = 0;
  // Whether the host draws the outline of its box: the host's own affair, never called here.
  virtual HRESULT SetBoxOutlineShown(bool iShown) = 0;
  virtual bool GetBoxOutlineShown() = 0;

  virtual HRESULT SetBoxObject(const VORMathPoint& iP0, const VORMathPoint& iP1, const VORMathPoint& iP2,
                               const VORMathPoint& iP3, VORIMel3DBoxClipping::VORMel3DBoxClippingType iType);
  // S_FALSE with four zero points and type 0 when there is no box.
  virtual HRESULT GetBoxObject(VORMathPoint& oP0, VORMathPoint& oP1, VORMathPoint& oP2, VORMathPoint& oP3,
                               VORIMel3DBoxClipping::VORMel3DBoxClippingType& oType);
  virtual HRESULT SetBoxActivation(bool iActive);
  virtual bool GetBoxActivation();

  virtual HRESULT GetSpaceObjectDescription(int iIndex, VORBaseUnknown_var& oDescription);
  virtual HRESULT SetVolumeResultErrorStatus(int iSpaceObjectIndex, int iVolumeResultIndex, int iStatus);
  virtual HRESULT SetMasterObj(const VORBaseUnknown_var& iHost);
  virtual HRESULT IsolateFromVolumeLink();
  virtual HRESULT IsIsolatedFromVolumeLink();
  virtual HRESULT RemoveAllVolumeResults();

  virtual HRESULT AddObserver(const VORIMel3DClippingObserver_var& iObserver);
  virtual HRESULT RemoveObserver(const VORIMel3DClippingObserver_var& iObserver);

  virtual VORIMelBreakoutDescription_var CreateBreakout(const VORMathPlane& iPlane,
                                                        const VORListPtrVORMathPoint2D& iPoints);
  virtual HRESULT AddBreakout(const VORIMelBreakoutDescription_var& iBreakout);
  virtual HRESULT RemoveBreakout(const VORIMelBreakoutDescription_var& iBreakout);
  virtual HRESULT GetBreakoutDescriptions(VORListValVORBaseUnknown_var& oBreakouts);

  virtual HRESULT FireBreakoutModifEvent();

 private:
  VORBaseUnknown_var _GetClipObj(bool iCreate);
  VORBaseUnknown_var _CreateClipObj();
  void _StoreObs(const VORIMel3DClippingObserver_var& iObserver);
  void _TransferAllStoredObs();
  void _UnStoreObs(const VORIMel3DClippingObserver_var& iObserver);

  VORListValVORBaseUnknown_WR* _storedObservers = nullptr;
  VORBaseUnknown_WR _feature;
};
