// One notice of a 3D clipping: its kind, three integer arguments and the host object, held for the notice's life.
#pragma once
#include "VORMel3DClippingNoticeKind.h"
#include "VORObservable.h"

class VOR_EXPORT VORMel3DClippingNotification : public VORMelInvokeOperation {
 public:
  VORMel3DClippingNotification(int iKind, int iFirst, int iSecond, int iThird, VORBaseUnknown* iHost);
  ~VORMel3DClippingNotification() override;
  VORMel3DClippingNotification(const VORMel3DClippingNotification&) = delete;
  VORMel3DClippingNotification& operator=(const VORMel3DClippingNotification&) = delete;

  // Calls the observer operation of the kind; E_FAIL for a kind outside 1 to 9.
  HRESULT Invoke(VORBaseUnknown* iListener) override;

 private:
  int _kind;
  int _first;
  int _second;
  int _third;
  VORBaseUnknown_var _host;
};
