// One notice of a filter owner, handed to each observer: a filter added (0), deleted (1) or the list reordered (2).
#pragma once
#include "VORLists.h"
#include "VORObservable.h"

class VORVisuFilterFactoryOperation : public VOROvoInvokeOperation {
 public:
  VORVisuFilterFactoryOperation(const VORListValVORBaseUnknown_var& iFilters, VORBaseUnknown* iSender, int iKind,
                                int iValue)
      : _filters(iFilters), _sender(iSender), _kind(iKind), _value(iValue) {}
  HRESULT Invoke(VORBaseUnknown* iListener) override;

 private:
  VORListValVORBaseUnknown_var _filters;
  VORBaseUnknown* _sender;
  int _kind;
  int _value;
};
