// What a client hears of a view's filter link: before and after a filter is added or removed, and its updates.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPlxViewVisuFilterListener : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxViewVisuFilterListener)
 public:
  virtual HRESULT OnBeforeAdd(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) = 0;
  virtual HRESULT OnAfterAdd(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) = 0;
  virtual HRESULT OnBeforeRemove(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) = 0;
  virtual HRESULT OnAfterRemove(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) = 0;
  virtual HRESULT OnUpdate(VORBaseUnknown* iSender, VORBaseUnknown* iFilter) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxViewVisuFilterListener)
