// A layout view's visualization filter as host modules read and change it: its mode, the per-object filter
// info (flags, colour, transparency, matrix), the held objects, the sorted objects and the listeners.
#pragma once
#include "VOR4x4Matrix.h"
#include "VORClassMacros.h"
#include "VORIUnknownList.h"
#include "VORLists.h"
#include "VORPlxFilterTypes.h"

// Objects are reached in two ways: by pointer for their filter info, or by index for a walk over
// the held objects. The sorted list has positions of its own.
class VOR_EXPORT VORIPlxVisuFilterAccess : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxVisuFilterAccess)
 public:
  // 0 to 4 are on/off flags of an object; 5 stands for the object matrix in set-info notices.
  enum FilterType : int { FilterFlag0 = 0, FilterFlag1 = 1, FilterFlag2 = 2, FilterFlag3 = 3, FilterFlag4 = 4,
                          FilterMatrix = 5 };

  // The mode comes back directly, with no HRESULT beside it to report a failure.
  virtual VORPlxFilterMode GetMode() = 0;
  // Two answers come back: the HRESULT says whether the lookup worked, oFlag what it found. Test
  // the HRESULT first, or a failed lookup may pass for a flag that is off.
  virtual HRESULT GetFilterInfo(VORBaseUnknown* iObject, FilterType iType, bool& oFlag) = 0;
  virtual HRESULT SetFilterInfo(VORBaseUnknown* iObject, FilterType iType, bool iFlag) = 0;
  virtual HRESULT RemoveObjectList(VORIUnknownList* iObjects) = 0;
  virtual HRESULT GetObjectCount(unsigned int& oCount) = 0;
  // This overload returns a handle and two statuses, so the caller must supply both int variables
  // even when it needs just the object.
  virtual VORBaseUnknown_var GetObject(unsigned int iIndex, int& oLinkStatus, int& oFilterableStatus) = 0;
  // The pointer behind oObject must be of the interface that iInterfaceId names; void** hides a
  // mismatch from the compiler. No statuses are given here.
  virtual HRESULT GetObject(unsigned int iIndex, const IID& iInterfaceId, void** oObject) = 0;
  // The listener is typed as the base interface, so the compiler accepts any object and can't
  // check that it understands the notices.
  virtual HRESULT AddListener(VORBaseUnknown* iListener) = 0;
  virtual HRESULT RemoveListener(VORBaseUnknown* iListener) = 0;
  virtual HRESULT GetFilterSpec(const IID& iInterfaceId, void** oObject) = 0;
  // The answer is an HRESULT, not a bool: S_OK is 0, so using it directly as a condition reads
  // backwards, and SUCCEEDED also accepts S_FALSE, which is 1. Compare with the exact code.
  virtual HRESULT IsCaptureFree() = 0;
  // Neither this nor UnlockDispatchEvents returns a state, so code that locks must reach its
  // unlock on each way out, early returns included.
  virtual void LockDispatchEvents() = 0;
  virtual void UnlockDispatchEvents() = 0;
  virtual void DispatchRefresh() = 0;
  // Sorted positions are signed ints, unlike the unsigned index of GetObject. Nothing here
  // converts one into the other, so don't pass a sorted position to GetObject.
  virtual HRESULT AddSortedFilterable(const VORBaseUnknown_var& iObject, int iPosition) = 0;
  virtual HRESULT GetSortedFilterableList(VORListValVORBaseUnknown_var& oObjects) = 0;
  virtual HRESULT GetSortedFilterableIndex(const VORBaseUnknown_var& iObject, int& oPosition) = 0;
  // Both positions are plain ints, so swapped arguments compile and ask for a different move.
  virtual HRESULT ReorderSortedFilterable(int iFrom, int iTo) = 0;
  // The mode is an unsigned char after three ints: a value of 256 passed there narrows to 0
  // instead of failing.
  virtual HRESULT SetFilterColor(VORBaseUnknown* iObject, int iRed, int iGreen, int iBlue, unsigned char iMode) = 0;
  // Value and mode convert silently into each other's type. Swapped arguments compile, and a value
  // of 300 landing in the mode becomes 44 (300 - 256).
  virtual HRESULT SetFilterTransparency(VORBaseUnknown* iObject, int iValue, unsigned char iMode) = 0;
  virtual HRESULT GetFilterColor(VORBaseUnknown* iObject, int& oRed, int& oGreen, int& oBlue,
                                 unsigned char& oMode) = 0;
  virtual HRESULT GetFilterTransparency(VORBaseUnknown* iObject, int& oValue, unsigned char& oMode) = 0;
  // The matrix has its own pair of methods because the bool of SetFilterInfo can't carry one, even
  // though FilterMatrix is a valid FilterType there.
  virtual HRESULT SetFilterMatrix(VORBaseUnknown* iObject, VOR4x4Matrix iMatrix) = 0;
  virtual HRESULT GetFilterMatrix(VORBaseUnknown* iObject, VOR4x4Matrix& oMatrix) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxVisuFilterAccess)

template <class T>
class TIEVORIPlxVisuFilterAccess : public VORIPlxVisuFilterAccess {
  // FilterType needs no qualification in the forwards because the base class doesn't depend on T.
  VOR_TIE_BODY(VORIPlxVisuFilterAccess, TIEKind)
  VORPlxFilterMode GetMode() override { return _Impl()->GetMode(); }
  HRESULT GetFilterInfo(VORBaseUnknown* iObject, FilterType iType, bool& oFlag) override {
    return _Impl()->GetFilterInfo(iObject, iType, oFlag);
  }
  HRESULT SetFilterInfo(VORBaseUnknown* iObject, FilterType iType, bool iFlag) override {
    return _Impl()->SetFilterInfo(iObject, iType, iFlag);
  }
  HRESULT RemoveObjectList(VORIUnknownList* iObjects) override { return _Impl()->RemoveObjectList(iObjects); }
  HRESULT GetObjectCount(unsigned int& oCount) override { return _Impl()->GetObjectCount(oCount); }
  VORBaseUnknown_var GetObject(unsigned int iIndex, int& oLinkStatus, int& oFilterableStatus) override {
    return _Impl()->GetObject(iIndex, oLinkStatus, oFilterableStatus);
  }
  HRESULT GetObject(unsigned int iIndex, const IID& iInterfaceId, void** oObject) override {
    // Both GetObject forwards rely on the implementation having both overloads under that name;
    // their parameter lists are too different for one to stand in for the other.
    return _Impl()->GetObject(iIndex, iInterfaceId, oObject);
  }
  HRESULT AddListener(VORBaseUnknown* iListener) override { return _Impl()->AddListener(iListener); }
  HRESULT RemoveListener(VORBaseUnknown* iListener) override { return _Impl()->RemoveListener(iListener); }
  HRESULT GetFilterSpec(const IID& iInterfaceId, void** oObject) override {
    return _Impl()->GetFilterSpec(iInterfaceId, oObject);
  }
  HRESULT IsCaptureFree() override { return _Impl()->IsCaptureFree(); }
  // Lock and unlock go straight to the implementation, and these forwards add no counting. A lock
  // taken through the tie must therefore be released just as one taken on the implementation.
  void LockDispatchEvents() override { _Impl()->LockDispatchEvents(); }
  void UnlockDispatchEvents() override { _Impl()->UnlockDispatchEvents(); }
  void DispatchRefresh() override { _Impl()->DispatchRefresh(); }
  HRESULT AddSortedFilterable(const VORBaseUnknown_var& iObject, int iPosition) override {
    return _Impl()->AddSortedFilterable(iObject, iPosition);
  }
  HRESULT GetSortedFilterableList(VORListValVORBaseUnknown_var& oObjects) override {
    // The list isn't cleared on the way through, so whether entries already in it survive depends
    // on the implementation.
    return _Impl()->GetSortedFilterableList(oObjects);
  }
  HRESULT GetSortedFilterableIndex(const VORBaseUnknown_var& iObject, int& oPosition) override {
    return _Impl()->GetSortedFilterableIndex(iObject, oPosition);
  }
  HRESULT ReorderSortedFilterable(int iFrom, int iTo) override { return _Impl()->ReorderSortedFilterable(iFrom, iTo); }
  HRESULT SetFilterColor(VORBaseUnknown* iObject, int iRed, int iGreen, int iBlue, unsigned char iMode) override {
    return _Impl()->SetFilterColor(iObject, iRed, iGreen, iBlue, iMode);
  }
  HRESULT SetFilterTransparency(VORBaseUnknown* iObject, int iValue, unsigned char iMode) override {
    return _Impl()->SetFilterTransparency(iObject, iValue, iMode);
  }
  HRESULT GetFilterColor(VORBaseUnknown* iObject, int& oRed, int& oGreen, int& oBlue, unsigned char& oMode) override {
    return _Impl()->GetFilterColor(iObject, oRed, oGreen, oBlue, oMode);
  }
  HRESULT GetFilterTransparency(VORBaseUnknown* iObject, int& oValue, unsigned char& oMode) override {
    return _Impl()->GetFilterTransparency(iObject, oValue, oMode);
  }
  HRESULT SetFilterMatrix(VORBaseUnknown* iObject, VOR4x4Matrix iMatrix) override {
    return _Impl()->SetFilterMatrix(iObject, iMatrix);
  }
  HRESULT GetFilterMatrix(VORBaseUnknown* iObject, VOR4x4Matrix& oMatrix) override {
    // The HRESULT passes back unchanged, so a caller should test it before using oMatrix.
    return _Impl()->GetFilterMatrix(iObject, oMatrix);
  }
};
