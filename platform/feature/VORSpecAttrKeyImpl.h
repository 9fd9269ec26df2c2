// The key of one attribute of a startup's layout: its name, type and slot. Shared by the features of the startup,
// and valid on the features of its subtypes, whose layouts begin with it.
#pragma once
#include "VORISpecAttrKey.h"

class VORSpecStartupType;

class VORSpecAttrKeyImpl : public VORISpecAttrKey {
  VOR_DECLARE_CLASS(VORSpecAttrKeyImpl)
 public:
  VORSpecAttrKeyImpl(const VORSpecStartupType* iStartup, int iSlot);

  const char* GetName() override;
  VORSpecAttrType GetType() override;
  int IsList() override;

  const VORSpecStartupType* _Startup() const { return _startup; }
  int _Slot() const { return _slot; }
  // The key behind an interface pointer, null for a key of another implementation.
  static VORSpecAttrKeyImpl* _From(VORISpecAttrKey* iKey);

 private:
  const VORSpecStartupType* _startup;
  int _slot;
};
