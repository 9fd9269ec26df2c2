// Base of the view filter links that host modules derive for their view types: the view's filter kept in one
// feature attribute, checked before it is stored, and listeners told before and after every change.
#pragma once
#include "VORIPlxViewVisuFilter.h"

class VORMelObservable;
class VORIPlxViewVisuFilterListener;

class VOR_EXPORT VOREViewVisuFilterAdapter : public VORIPlxViewVisuFilter {
  VOR_DECLARE_CLASS(VOREViewVisuFilterAdapter)
 public:
  VOREViewVisuFilterAdapter();
  ~VOREViewVisuFilterAdapter() override;
  VOREViewVisuFilterAdapter(const VOREViewVisuFilterAdapter&) = delete;
  VOREViewVisuFilterAdapter& operator=(const VOREViewVisuFilterAdapter&) = delete;

  HRESULT GetFilter(const IID& iInterfaceId, void** oFilter) override;
  HRESULT SetFilter(VORBaseUnknown* iFilter) override;
  HRESULT UpdateFilter() override;
  HRESULT AddListener(VORBaseUnknown* iListener) override;
  HRESULT RemoveListener(VORBaseUnknown* iListener) override;
  // Every filter is accepted here; a view type that accepts fewer redefines it.
  bool IsFilterValid(const VORIPlxVisuFilterAccess_var& iFilter) override;

 protected:
  // The view's attribute that refers to the filter.
  virtual const char* GetAttributFilterName();
  virtual HRESULT SetFilterBasic(const VORBaseUnknown_var& iFilter);
  VORBaseUnknown_var GetFilterBasic();

  HRESULT FireBeforeAdd(VORBaseUnknown* iFilter);
  HRESULT FireAfterAdd(VORBaseUnknown* iFilter);
  HRESULT FireBeforeRemove(VORBaseUnknown* iFilter);
  HRESULT FireAfterRemove(VORBaseUnknown* iFilter);
  HRESULT FireUpdate(VORBaseUnknown* iFilter);

 private:
  typedef HRESULT (VORIPlxViewVisuFilterListener::*ListenerMethod)(VORBaseUnknown*, VORBaseUnknown*);
  HRESULT _Fire(const char* iName, ListenerMethod iMethod, VORBaseUnknown* iFilter);

  void _DropEmptyRegistry();

  // Exists only while there is a listener or a dispatch.
  VORMelObservable* _listeners = nullptr;
  int _dispatching = 0;
};
