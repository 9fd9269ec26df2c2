// The breakouts of a 3D clipping: profiles cut down to a depth, created, added, removed and listed.
#pragma once
#include "VORClassMacros.h"
#include "VORIMelBreakoutDescription.h"
#include "VORListPtrVORMathPoint2D.h"
#include "VORLists.h"
#include "VORMathPlane.h"

// Splits the calling side from the implementing side: clients work through an abstract interface,
// and a tie template passes each call unchanged to the object returned by _Impl(). Creating and
// adding a breakout are separate calls, linked by the description handle that the first returns
// and the second takes.
extern VOR_EXPORT const IID IID_VORIMelBreakoutClippingManager;

class VOR_EXPORT VORIMelBreakoutClippingManager : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBreakoutClippingManager)
 public:
  // A new breakout of the closed profile in the plane; empty on failure.
  virtual VORIMelBreakoutDescription_var CreateBreakout(const VORMathPlane& iPlane,
                                                        const VORListPtrVORMathPoint2D& iPoints) = 0;
  // CreateBreakout can return an empty handle, so test its result before passing it here.
  virtual HRESULT AddBreakout(const VORIMelBreakoutDescription_var& iBreakout) = 0;
  virtual HRESULT RemoveBreakout(const VORIMelBreakoutDescription_var& iBreakout) = 0;
  // The elements are base handles, so a caller must obtain the breakout interface from each one
  // before using it as a breakout.
  virtual HRESULT GetBreakoutDescriptions(VORListValVORBaseUnknown_var& oBreakouts) = 0;
  virtual bool IsBreakoutAllowed() = 0;
};
VOR_DECLARE_HANDLE(VORIMelBreakoutClippingManager)

template <class T>
class TIEVORIMelBreakoutClippingManager : public VORIMelBreakoutClippingManager {
  // Each pure virtual of the interface needs an override below; one left out keeps the tie
  // abstract, and it can't be instantiated.
  VOR_TIE_BODY(VORIMelBreakoutClippingManager, TIEKind)
  VORIMelBreakoutDescription_var CreateBreakout(const VORMathPlane& iPlane,
                                                const VORListPtrVORMathPoint2D& iPoints) override {
    return _Impl()->CreateBreakout(iPlane, iPoints);
  }
  HRESULT AddBreakout(const VORIMelBreakoutDescription_var& i) override { return _Impl()->AddBreakout(i); }
  HRESULT RemoveBreakout(const VORIMelBreakoutDescription_var& i) override { return _Impl()->RemoveBreakout(i); }
  HRESULT GetBreakoutDescriptions(VORListValVORBaseUnknown_var& o) override {
    return _Impl()->GetBreakoutDescriptions(o);
  }
  bool IsBreakoutAllowed() override { return _Impl()->IsBreakoutAllowed(); }
};
