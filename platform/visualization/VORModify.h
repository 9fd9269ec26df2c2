// A model notification that something of an object was modified: the interface concerned and a kind.
#pragma once
#include "VORModelNotification.h"

class VOR_EXPORT VORModify : public VORModelNotification {
  VOR_DECLARE_CLASS(VORModify)
 public:
  VORModify(VORBaseUnknown* iSender, const IID& iInterfaceId, int iKind)
      : VORModelNotification(iSender), _interfaceId(iInterfaceId), _kind(iKind) {}
  ~VORModify() override;
  const IID& GetInterfaceId() const { return _interfaceId; }
  int GetKind() const { return _kind; }

 private:
  IID _interfaceId;
  int _kind;
};
