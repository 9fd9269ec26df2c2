// The feature modeler's synchronisation of external links: whether a link can follow its target, and the
// synchronisation itself, which the feature's VORISynchronizeExternal carries out.
#pragma once
#include "VORISpecAttrAccess.h"
#include "VORISpecAttrKey.h"

class VOR_EXPORT VOROsmExternalServices {
 public:
  enum SyncStatus { Synchronizable = 0, TargetDeleted = 1, NoLink = 2 };
  // ioStatus: what a synchronisation of the link at the position would meet. E_FAIL for missing arguments.
  static HRESULT SynchronizeStatus(int& ioStatus, VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey, int iPosition);
  // Asks the feature to follow its target; its answer, or E_NOINTERFACE when it cannot synchronise.
  static HRESULT Synchronize(VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey, int iPosition);
};
