// One notice of a view's filter link, handed to each listener: the event is the listener method it calls.
#pragma once
#include "VORIPlxViewVisuFilterListener.h"
#include "VORObservable.h"

class VORViewVisuFilterOperation : public VORMelInvokeOperation {
 public:
  typedef HRESULT (VORIPlxViewVisuFilterListener::*Method)(VORBaseUnknown* iSender, VORBaseUnknown* iFilter);
  VORViewVisuFilterOperation(VORBaseUnknown* iSender, VORBaseUnknown* iFilter, Method iMethod)
      : _sender(iSender), _filter(iFilter), _method(iMethod) {}
  HRESULT Invoke(VORBaseUnknown* iListener) override;

 private:
  VORBaseUnknown* _sender;
  VORBaseUnknown* _filter;
  Method _method;
};
