// A universal link: the persistent form of a virtual object descriptor, stored in a link attribute.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"

class VOR_EXPORT VOROmbCuteUniversalLink : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VOROmbCuteUniversalLink)
 public:
  VOROmbCuteUniversalLink();
  ~VOROmbCuteUniversalLink() override;
  // A new link designating what the descriptor designates; the three further arguments are unused (null).
  static HRESULT Create(VORBaseUnknown* iDescriptor, VORBaseUnknown_var& oLink, void* iReserved1,
                        void* iReserved2, void* iReserved3);
  // A new descriptor of what the link designates (resolved or not), with a reference for the caller.
  HRESULT GetDescriptor(VORBaseUnknown_var& oDescriptor) const;
  // Whether what the link designates changed since the link was last synchronised.
  bool IsOutOfDate() const { return _outOfDate; }
  void SetOutOfDate(bool iOutOfDate) { _outOfDate = iOutOfDate; }
  // Set while the holder reacts to a synchronisation, so that a reaction asking for one again does not loop.
  bool IsSynchronizing() const { return _synchronizing; }
  void SetSynchronizing(bool iSynchronizing) { _synchronizing = iSynchronizing; }

 private:
  VORBaseUnknown_var _descriptor;
  bool _outOfDate = false;
  bool _synchronizing = false;
};
