// Base of the notifications of the model-notification channel: who sent it, and a copy for handing it on.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORModelNotification : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORModelNotification)
 public:
  explicit VORModelNotification(VORBaseUnknown* iSender = nullptr) : _sender(iSender) {}
  ~VORModelNotification() override;
  // Null once the sender is gone: a notification never keeps its sender alive.
  VORBaseUnknown_var GetSender() const { return _sender.Get(); }
  // A new notification of the same class and content with one reference for the caller, or null.
  virtual VORModelNotification* Clone() const;

 private:
  VORBaseUnknown_WR _sender;
};
