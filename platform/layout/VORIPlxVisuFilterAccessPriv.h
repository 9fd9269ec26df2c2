// The private side of a visualization filter, for the layout application and the module itself: its strategy,
// its record lists, its object table, batch updates and the listening to its objects.
#pragma once
#include <vector>

#include "VORClassMacros.h"
#include "VORIUnknownList.h"
#include "VORLists.h"

// Pairs a set of pure virtual calls with a template that answers each one by passing the same
// arguments to what _Impl() returns and handing back its result. The forwarding adds no checks, so
// null pointers, indexes and list names reach the implementation exactly as the caller gave them.
// Results travel three ways: through reference parameters beside an HRESULT, as new lists that the
// caller deletes, or into a list that the caller supplies.
class VOR_EXPORT VORIPlxVisuFilterAccessPriv : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxVisuFilterAccessPriv)
 public:
  virtual HRESULT GetFilterStrategy(VORBaseUnknown_var& oStrategy) = 0;
  // The count holds for one name at one moment: a loop that reads with GetObjectAt has to pass the
  // same name, and count again after anything that changes the list.
  virtual HRESULT GetListSize(unsigned int& oCount, const char* iListName) = 0;
  // Success, object and link status come back separately, so a caller has to supply variables for
  // both outputs even when it wants just one.
  virtual HRESULT GetObjectAt(VORBaseUnknown_var& oObject, unsigned int iIndex, const char* iListName,
                              int& oLinkStatus) = 0;
  // New lists of the record features, deleted by the caller; null on failure.
  virtual VORListValVORBaseUnknown_var* GetObjectFilterList() = 0;
  virtual VORListValVORBaseUnknown_var* GetSortedObjectFilterList() = 0;
  virtual VORListValVORBaseUnknown_var* GetListByName(const char* iListName) = 0;
  virtual void RemoveHT() = 0;
  virtual void InitHT() = 0;
  virtual HRESULT SetObjectList(VORIUnknownList* iObjects, VORBaseUnknown* iHint) = 0;
  virtual void GetObjectList(VORIUnknownList* ioObjects) = 0;
  // Unlike SetObjectList this returns nothing, so the caller cannot learn from the call itself
  // whether it failed.
  virtual void SetObjectListFilterInfo(VORIUnknownList* iObjects, VORBaseUnknown* iHint) = 0;
  // The mask crosses the interface as a standard vector, so caller and implementation have to be
  // built with the same vector layout.
  virtual void SetObjectListFilterInfoMasked(VORIUnknownList* iObjects, VORBaseUnknown* iHint,
                                             const std::vector<unsigned char>& iMask) = 0;
  virtual void SetCaptureFree(bool iFree) = 0;
  virtual unsigned char GetOccurrenceWalkFlag() = 0;
  virtual void SetOccurrenceWalkFlag(unsigned char iFlag) = 0;
  virtual HRESULT AddFilterableListening(VORBaseUnknown* iObject) = 0;
  virtual HRESULT RemoveFilterableListening(VORBaseUnknown* iObject) = 0;
  virtual HRESULT ResetApplicationContext() = 0;
};
VOR_DECLARE_HANDLE(VORIPlxVisuFilterAccessPriv)

template <class T>
class TIEVORIPlxVisuFilterAccessPriv : public VORIPlxVisuFilterAccessPriv {
  // The implementation needs no common base with the interface, just methods that fit these calls
  // by name and arguments. A pure virtual added to the interface needs a forwarder here too, or
  // the tie stays abstract and cannot be instantiated.
  VOR_TIE_BODY(VORIPlxVisuFilterAccessPriv, TIEKind)
  HRESULT GetFilterStrategy(VORBaseUnknown_var& oStrategy) override { return _Impl()->GetFilterStrategy(oStrategy); }
  HRESULT GetListSize(unsigned int& oCount, const char* iListName) override {
    return _Impl()->GetListSize(oCount, iListName);
  }
  HRESULT GetObjectAt(VORBaseUnknown_var& oObject, unsigned int iIndex, const char* iListName,
                      int& oLinkStatus) override {
    return _Impl()->GetObjectAt(oObject, iIndex, iListName, oLinkStatus);
  }
  VORListValVORBaseUnknown_var* GetObjectFilterList() override { return _Impl()->GetObjectFilterList(); }
  VORListValVORBaseUnknown_var* GetSortedObjectFilterList() override { return _Impl()->GetSortedObjectFilterList(); }
  VORListValVORBaseUnknown_var* GetListByName(const char* iListName) override {
    return _Impl()->GetListByName(iListName);
  }
  void RemoveHT() override { _Impl()->RemoveHT(); }
  void InitHT() override { _Impl()->InitHT(); }
  HRESULT SetObjectList(VORIUnknownList* iObjects, VORBaseUnknown* iHint) override {
    return _Impl()->SetObjectList(iObjects, iHint);
  }
  void GetObjectList(VORIUnknownList* ioObjects) override { _Impl()->GetObjectList(ioObjects); }
  void SetObjectListFilterInfo(VORIUnknownList* iObjects, VORBaseUnknown* iHint) override {
    _Impl()->SetObjectListFilterInfo(iObjects, iHint);
  }
  void SetObjectListFilterInfoMasked(VORIUnknownList* iObjects, VORBaseUnknown* iHint,
                                     const std::vector<unsigned char>& iMask) override {
    _Impl()->SetObjectListFilterInfoMasked(iObjects, iHint, iMask);
  }
  void SetCaptureFree(bool iFree) override { _Impl()->SetCaptureFree(iFree); }
  unsigned char GetOccurrenceWalkFlag() override { return _Impl()->GetOccurrenceWalkFlag(); }
  void SetOccurrenceWalkFlag(unsigned char iFlag) override { _Impl()->SetOccurrenceWalkFlag(iFlag); }
  HRESULT AddFilterableListening(VORBaseUnknown* iObject) override { return _Impl()->AddFilterableListening(iObject); }
  HRESULT RemoveFilterableListening(VORBaseUnknown* iObject) override {
    return _Impl()->RemoveFilterableListening(iObject);
  }
  HRESULT ResetApplicationContext() override { return _Impl()->ResetApplicationContext(); }
};
