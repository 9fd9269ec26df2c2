// Base of a view's VORIMelBansenOwnerPriv: finds the view's grid feature, creates and stores it from the
// drafting catalog, and hands its display to the module that draws grids. The host answers the rest.
#pragma once
#include "VORIMelBansenOwnerPriv.h"

class VOR_EXPORT VORMelBansenOwnerPrivAdapter : public VORIMelBansenOwnerPriv {
 public:
  VORMelBansenOwnerPrivAdapter();
  ~VORMelBansenOwnerPrivAdapter() override;
  VORMelBansenOwnerPrivAdapter(const VORMelBansenOwnerPrivAdapter&) = delete;
  VORMelBansenOwnerPrivAdapter& operator=(const VORMelBansenOwnerPrivAdapter&) = delete;

  VORBaseUnknown_var GetBansen() override;
  VORBaseUnknown_var CreateAndStoreBansen(const VORBaseUnknown_var& iWOS) override;
  HRESULT InitDisplayBansen(const VORBaseUnknown_var& iEditor) override;
  HRESULT DisplayBansen() override;
  HRESULT HideBansen() override;

  // Ready-made tests for a host's IsWoSValid: the WOS's plane fits the view's plane; a WOS of the document
  // must also have a cartesian grid.
  bool IsWoSSimpleValid(const VORBaseUnknown_var& iWOS);
  bool IsWoSVODValid(const VORBaseUnknown_var& iWOS);

 private:
  bool _FitsViewPlane(const VORBaseUnknown_var& iWOS, bool iThroughDescriptor);
  // The grid found last, looked up again once it is gone.
  virtual VORBaseUnknown_var _GetBansen();

  VORBaseUnknown_WR _bansen;
};
