// Synchronisation of the universal links that features hold in their link attributes.
#pragma once
#include "VORISpecAttrAccess.h"

class VOR_EXPORT VOROsmExternalServices {
 public:
  // Sync statuses of a link.
  enum SyncStatus { OutOfDate = 0, UpToDate = 1, NoLink = 2, NotResolved = 3 };
  // The status of the link at the position; oStatus stays as it was when the attribute cannot be read.
  static HRESULT SynchronizeStatus(int& oStatus, VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey, int iPosition);
  // Brings the link up to date: an out-of-date link first lets the feature's VORISynchronizeExternal react, and
  // the answer is the reaction's. E_FAIL when there is no link.
  static HRESULT Synchronize(VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey, int iPosition);
  // What the feature modeler does when the object behind a link changed: the link goes out of date and is
  // synchronised. S_FALSE when there is no link.
  static HRESULT LinkedObjectChanged(VORBaseUnknown* iFeature, const char* iAttributeName, int iPosition);
};
