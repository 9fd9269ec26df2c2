// The behaviour of a "Clipping3DInfo" feature: the 3D clipping of a host object (activation, clip in or out,
// sag, box, space objects and breakouts), every change validated against the host and told to the observers.
#pragma once
#include <vector>

#include "VORIMel3DBoxClipping.h"
#include "VORIMel3DClipping.h"
#include "VORIMel3DClippingObserver.h"
#include "VORIMelBreakoutDescription.h"
#include "VORListPtrVORMathPoint2D.h"
#include "VORLists.h"
#include "VORMathPlane.h"
#include "VORObservable.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class VOREMel3DClippingBase : public VORIMel3DClipping {
  VOR_DECLARE_CLASS(VOREMel3DClippingBase)
 public:
  VOREMel3DClippingBase();
  ~VOREMel3DClippingBase() override;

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

  virtual HRESULT SetBoxObject(const VORMathPoint& iP0, const VORMathPoint& iP1, const VORMathPoint& iP2,
                               const VORMathPoint& iP3, VORIMel3DBoxClipping::VORMel3DBoxClippingType iType);
  virtual HRESULT SetBoxActivation(bool iActive);
  virtual bool GetBoxActivation();
  virtual HRESULT GetBoxObjectDescription(VORBaseUnknown_var& oDescription);
  virtual HRESULT GetSpaceObjectDescription(int iIndex, VORBaseUnknown_var& oDescription);
  virtual HRESULT SetVolumeResultErrorStatus(int iSpaceObjectIndex, int iVolumeResultIndex, int iStatus);
  virtual HRESULT SetMasterObj(const VORBaseUnknown_var& iHost);
  virtual HRESULT GetClippingContext(VORBaseUnknown_var& oContext);
  virtual HRESULT IsolateFromVolumeLink();
  virtual HRESULT IsIsolatedFromVolumeLink();
  virtual HRESULT RemoveAllVolumeResults();
  virtual HRESULT AddObserver(const VORIMel3DClippingObserver_var& iObserver);
  virtual HRESULT RemoveObserver(const VORIMel3DClippingObserver_var& iObserver);
  virtual HRESULT Isolate(VORListValVORBaseUnknown_var* ioIsolated);
  virtual VORIMelBreakoutDescription_var CreateBreakout(const VORMathPlane& iPlane,
                                                        const VORListPtrVORMathPoint2D& iPoints);
  virtual HRESULT AddBreakout(const VORIMelBreakoutDescription_var& iBreakout);
  virtual HRESULT RemoveBreakout(const VORIMelBreakoutDescription_var& iBreakout);
  virtual HRESULT GetBreakoutDescriptions(VORListValVORBaseUnknown_var& oBreakouts);
  virtual bool IsBreakoutAllowed();
  virtual HRESULT FireBreakoutModifEvent();

 private:
  HRESULT _CheckSpaceObjectInContext(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor,
                                     const VORBaseUnknown_var& iContext);
  // The members of "VolumeDescriptionList", in order; asserts and answers E_UNEXPECTED when it cannot be read.
  HRESULT _VolumeMembers(VORListValVORBaseUnknown_var& oMembers);
  // Every space-object description, in index order, from one walk of the mixed list.
  HRESULT _SpaceObjects(std::vector<VORBaseUnknown_var>& oDescriptions);
  // Whether a breakout is active; fails when its activation cannot be read.
  HRESULT _IsBreakoutActive(const VORBaseUnknown_var& iBreakout, bool& oActive);
  // Gives a new breakout its plane and profile and activates it.
  HRESULT _DefineBreakout(const VORIMelBreakoutDescription_var& iBreakout, const VORMathPlane& iPlane,
                          const VORListPtrVORMathPoint2D& iPoints);
  // Gives a breakout copied into this clipping a volume result of its own with no prism, to be computed for this
  // view: its copied result emptied, or a new one when it came without.
  HRESULT _GiveCopyItsResult(const VORBaseUnknown_var& iCopy);
  // Stores the tessellation status of a volume result.
  HRESULT _SetErrorTesselStatus(const VORBaseUnknown_var& iResult, int iStatus);
  HRESULT _RemoveMember(const VORBaseUnknown_var& iMember);
  bool _ReadBoolean(const char* iName);
  void _FireNotice(int iKind, int iFirst = 0, int iSecond = 0, int iThird = 0);

  VORBaseUnknown_WR _host;
  VORMelObservable _observable;
};
