// The grid owner side of a layout view: the view's one grid feature, created on demand through the host's
// owner-side adapter, bound and subscribed once, its properties forwarded, every change told to observers.
#pragma once
#include "VORIMelBansenOwner.h"
#include "VORMelBansenOwnerDeleteSubscriber.h"
#include "VORObservable.h"

class VOREMelBansenOwner : public VORIMelBansenOwner {
  VOR_DECLARE_CLASS(VOREMelBansenOwner)
 public:
  VOREMelBansenOwner();
  ~VOREMelBansenOwner() override;

  HRESULT SetWOS(const VORBaseUnknown_var& iWOS) override;
  VORBaseUnknown_var GetWOS(unsigned char iResolve) override;
  HRESULT RemoveWOS() override;
  HRESULT SetBansenShowMode(unsigned char iShown) override;
  bool GetBansenShowMode() override;
  HRESULT GetViewPlane(VORMathPlane& oPlane) override;
  HRESULT GetWOSPlane(VORMathPlane& oPlane) override;
  bool IsBansenEnabled() override;
  HRESULT UpdateBansen() override;
  PLMIOmbVirtualObjectDescriptor_var DuplicateExternalWOS() override;
  bool HasBansen() override;
  HRESULT MoveBansen(BansenTransfoKind iKind) override;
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
  HRESULT Get2DBox(VORMathPoint2D& oMin, VORMathPoint2D& oMax) override;
  HRESULT Set2DBoxOverrun(double iOverrun) override;
  HRESULT Get2DBoxOverrun(double& oOverrun) override;
  VORBaseUnknown_var GetBansen(int iCreate) override;

  // Of VORIMelBansenOwnerObservable.
  HRESULT AddObserver(const VORBaseUnknown_var& iObserver);
  HRESULT RemoveObserver(const VORBaseUnknown_var& iObserver);

  // The view's feature is being deleted: its observers are told once that the grid is gone.
  void OnViewDeleted();

 private:
  void _Notify(int iKind, BansenTransfoKind iTransfo = NoTransfo);
  // A view whose feature is gone has no grid to show: every operation then fails as with a missing adapter.
  bool _ViewGone() const;
  void _WatchViewDeletion();

  // The grid feature lives in the view's model: the owner only finds it again.
  VORBaseUnknown_WR _bansen;
  VOROvoObservable _observers;
  VORVar<VORMelBansenOwnerDeleteSubscriber> _deleteSubscriber;
  int _deleteCallback = 0;
  bool _viewDeleted = false;
};
