// The notice of a filterable's status change, handed to each of its listeners.
#pragma once
#include "VORObservable.h"
#include "VORPlxFilterTypes.h"

class VORPlxFilterableStatusChangeOperation : public VORMelInvokeOperation {
 public:
  VORPlxFilterableStatusChangeOperation(VORBaseUnknown* iSender, VORPlxFilterableStatus iOld,
                                        VORPlxFilterableStatus iNew)
      : _sender(iSender), _old(iOld), _new(iNew) {}
  HRESULT Invoke(VORBaseUnknown* iListener) override;

 private:
  VORBaseUnknown* _sender;
  VORPlxFilterableStatus _old;
  VORPlxFilterableStatus _new;
};
