// The notice of one view clipping change: Invoke calls the observer operation of its kind on each listener.
#pragma once
#include "VORMelClipChangeKind.h"
#include "VORObservable.h"

class VOR_EXPORT VORMelClipChangeOperation : public VORMelInvokeOperation {
 public:
  // The sender is not counted: the sending operation holds it for the dispatch.
  VORMelClipChangeOperation(VORBaseUnknown* iSender, int iKind);
  ~VORMelClipChangeOperation() override;
  VORMelClipChangeOperation(const VORMelClipChangeOperation&) = delete;
  VORMelClipChangeOperation& operator=(const VORMelClipChangeOperation&) = delete;

  HRESULT Invoke(VORBaseUnknown* iListener) override;
  VORBaseUnknown* GetSender() const { return _sender; }
  int GetKind() const { return _kind; }

 private:
  VORBaseUnknown* _sender = nullptr;
  int _kind = 0;
};
