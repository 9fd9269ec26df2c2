// The extension of a "FilterPlx" feature through which the whole filter model works: its object table, its
// contexts, the filterability of its objects, its listeners, the filter info of its objects and its iterators.
#pragma once
#include "VOREventSubscriber.h"
#include "VORIPlxFilterAppliContext.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORPlxFilterTypes.h"

// A forward declaration is enough for the pointers and references used below. A source that calls
// into the table or an iterator, or deletes one, needs the full class first.
class VORPlxFilteredObjectTable;
class VORPlxFilterIterator;
class VORPathElement;
class VORIVisitor;

// What a filter-info write or read concerns.
enum FilterInfoKind : int { FilterInfoFlag = 1, FilterInfoColor = 2, FilterInfoTransparency = 3,
                            // The kinds start at 1, so a zero-initialised value matches none of
                            // them.
                            FilterInfoMatrix = 4 };

class VOREFilterPlxVisuFilterAccessBase : public VOREventSubscriber {
  VOR_DECLARE_CLASS(VOREFilterPlxVisuFilterAccessBase)
 public:
  // The alias is the interface's own type, so a value passes unconverted to GetFlag and SetFlag of
  // a record (VOREPlxObjectFilterAccess), which take 0 to 4 and answer E_UNEXPECTED outside that
  // range.
  typedef VORIPlxVisuFilterAccess::FilterType FilterType;
  VOREFilterPlxVisuFilterAccessBase();
  ~VOREFilterPlxVisuFilterAccessBase() override;

  // VORIPlxVisuFilterAccess
  VORPlxFilterMode GetMode();
  HRESULT GetFilterInfo(VORBaseUnknown* iObject, FilterType iType, bool& oFlag);
  HRESULT SetFilterInfo(VORBaseUnknown* iObject, FilterType iType, bool iFlag);
  HRESULT RemoveObjectList(VORIUnknownList* iObjects);
  HRESULT GetObjectCount(unsigned int& oCount);
  VORBaseUnknown_var GetObject(unsigned int iIndex, int& oLinkStatus, int& oFilterableStatus);
  HRESULT GetObject(unsigned int iIndex, const IID& iInterfaceId, void** oObject);
  HRESULT AddListener(VORBaseUnknown* iListener);
  HRESULT RemoveListener(VORBaseUnknown* iListener);
  HRESULT GetFilterSpec(const IID& iInterfaceId, void** oObject);
  // The answer is an HRESULT, not a bool. S_OK is 0, so using the call directly as a condition
  // would take the opposite branch, and S_FALSE still passes SUCCEEDED. Compare with S_OK; the
  // same goes for IsObjectFilterable.
  HRESULT IsCaptureFree();
  void LockDispatchEvents();
  void UnlockDispatchEvents();
  void DispatchRefresh();
  HRESULT AddSortedFilterable(const VORBaseUnknown_var& iObject, int iPosition);
  HRESULT GetSortedFilterableList(VORListValVORBaseUnknown_var& oObjects);
  HRESULT GetSortedFilterableIndex(const VORBaseUnknown_var& iObject, int& oPosition);
  HRESULT ReorderSortedFilterable(int iFrom, int iTo);
  // When a record packs a colour it limits the channels to 0 to 255: 300 is kept as 255 and -5 as
  // 0. A channel of -1 is therefore stored as 0 and cannot mean "unset".
  HRESULT SetFilterColor(VORBaseUnknown* iObject, int iRed, int iGreen, int iBlue, unsigned char iMode);
  // A record stores the transparency as it is given, without the clamping that colour channels
  // get.
  HRESULT SetFilterTransparency(VORBaseUnknown* iObject, int iValue, unsigned char iMode);
  // A record that has its flags but no colour entry reads 255, 255, 255 with S_OK and leaves the
  // mode argument untouched. White alone does not prove that a colour was set, and the mode needs
  // a value before the call.
  HRESULT GetFilterColor(VORBaseUnknown* iObject, int& oRed, int& oGreen, int& oBlue, unsigned char& oMode);
  HRESULT GetFilterTransparency(VORBaseUnknown* iObject, int& oValue, unsigned char& oMode);
  HRESULT SetFilterMatrix(VORBaseUnknown* iObject, VOR4x4Matrix iMatrix);
  // At record level an empty matrix list answers S_OK and leaves the output alone, so start from a
  // matrix that is acceptable as the result.
  HRESULT GetFilterMatrix(VORBaseUnknown* iObject, VOR4x4Matrix& oMatrix);

  // VORIPlxVisuFilterAccess2
  HRESULT GetDisplayingIterator(VORPlxFilterIterator*& oIterator, unsigned char iReturnAll, VORBaseUnknown* iStrategy);
  HRESULT GetConcealingIterator(VORPlxFilterIterator*& oIterator, unsigned char iReturnAll, VORBaseUnknown* iStrategy);
  HRESULT GetInvalidObjectIterator(VORPlxFilterIterator*& oIterator, VORBaseUnknown* iStrategy);

  // VORIPlxVisuFilterAccessPriv
  HRESULT GetFilterStrategy(VORBaseUnknown_var& oStrategy);
  // Record creation knows two list names, "ObjectFilterList" and "SortedObjectFilterList", and
  // compares them case-sensitively.
  HRESULT GetListSize(unsigned int& oCount, const char* iListName);
  HRESULT GetObjectAt(VORBaseUnknown_var& oObject, unsigned int iIndex, const char* iListName, int& oLinkStatus);
  VORListValVORBaseUnknown_var* GetObjectFilterList();
  VORListValVORBaseUnknown_var* GetSortedObjectFilterList();
  VORListValVORBaseUnknown_var* GetListByName(const char* iListName);
  void RemoveHT();
  void InitHT();
  HRESULT SetObjectList(VORIUnknownList* iObjects, VORBaseUnknown* iHint);
  void GetObjectList(VORIUnknownList* ioObjects);
  void SetObjectListFilterInfo(VORIUnknownList* iObjects, VORBaseUnknown* iHint);
  // The same, answering E_FAIL when the record of an object could not be written.
  HRESULT _SetObjectListFilterInfo(VORIUnknownList* iObjects, VORBaseUnknown* iHint);
  void SetObjectListFilterInfoMasked(VORIUnknownList* iObjects, VORBaseUnknown* iHint,
                                     const std::vector<unsigned char>& iMask);
  void SetCaptureFree(bool iFree);
  unsigned char GetOccurrenceWalkFlag();
  void SetOccurrenceWalkFlag(unsigned char iFlag);
  HRESULT AddFilterableListening(VORBaseUnknown* iObject);
  HRESULT RemoveFilterableListening(VORBaseUnknown* iObject);
  HRESULT ResetApplicationContext();

  // VORIPlxVisuFilterableListener
  void OnFilterableStatusChange(VORBaseUnknown* iSender, VORPlxFilterableStatus iOldStatus,
                                VORPlxFilterableStatus iNewStatus);

  // Used by the other parts of the filter model.
  void EnsureApplicationContext();
  HRESULT GetContext(VORBaseUnknown_var& o2DContext, VORBaseUnknown_var& o3DContext);
  HRESULT IsObjectFilterable(VORBaseUnknown* iObject);
  VORBaseUnknown* UpdateHT(VORBaseUnknown* iObject);
  void _SetSpecForExternalInHT(VORBaseUnknown* iObject, VORBaseUnknown* iRecord);
  HRESULT _RemoveInternalObject(VORBaseUnknown* iObject);
  // Hands every object of the named record list to the visitor, in list order; an object the visitor answers
  // S_FALSE for leaves the filter. S_FALSE when something was removed.
  HRESULT _VisitAndCleanFilteredObjects(VORIVisitor* iVisitor, const char* iListName);
  // The index is signed here but unsigned in GetObjectAt: a -1 handed from one to the other turns
  // into the largest unsigned value, so check the lower bound first.
  VORBaseUnknown_var GetRecordAt(int iIndex, const char* iListName);
  int GetSortedPosition(VORBaseUnknown* iRecord);

  HRESULT FireAddObject(VORBaseUnknown* iObject);
  HRESULT FireRemoveObject(VORBaseUnknown* iObject);
  HRESULT FireSetFilterInfo(VORBaseUnknown* iObject, int iFilterType, unsigned char iValue);
  HRESULT FireRefresh();
  HRESULT FireAddSortedObject(VORBaseUnknown* iObject);
  HRESULT FireReorder();

 private:
  // One parameter list carries the data of the four kinds, and iKind says which is concerned. A
  // further kind needs a FilterInfoKind value and room for its data both here and in
  // localGetFilterInfo.
  HRESULT localSetFilterInfo(VORBaseUnknown* iObject, FilterType iType, unsigned char iValue, int iRed, int iGreen,
                             int iBlue, int iTransparency, FilterInfoKind iKind, VOR4x4Matrix iMatrix);
  HRESULT localGetFilterInfo(VORBaseUnknown* iObject, FilterType iType, int& oRed, int& oGreen, int& oBlue,
                             int& oTransparency, unsigned char& oValue, FilterInfoKind iKind, VOR4x4Matrix& oMatrix);
  HRESULT localRemoveObjectList(VORIUnknownList* iObjects, bool iNotify);
  HRESULT _Send(const char* iSender, int iKind, VORBaseUnknown* iObject, int iFilterType, unsigned char iValue);
  HRESULT _MakeIterator(VORPlxFilterIterator*& oIterator, VORPlxFilterMode iMode, unsigned char iReturnAll,
                        VORBaseUnknown* iStrategy);
  void _ReleaseApplicationContext(bool iReset);
  // The filter's own deletion ends its subscriptions to its objects, which hold it as their listener.
  void _WatchOwnDeletion();
  void OnOwnDelete(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification, void* iData,
                   int iCallbackId);

  unsigned char _contextGuard = 0;
  VORBaseUnknown_WR _2DContext;
  VORBaseUnknown_WR _3DContext;
  unsigned char _contextsFetched = 0;
  VORListValVORBaseUnknown_WR _listeners;
  // The start value -1 is neither of the values a bool converts to (0 and 1), so it stays distinct
  // from a flag that was set.
  int _captureFlag = -1;
  unsigned char _dispatchLock = 0;
  // A raw pointer, null from construction: nothing frees it automatically, and a reader must allow
  // for null. The class is incomplete in this header, so a delete belongs in a source that
  // includes its definition, or its destructor may not run.
  VORPlxFilteredObjectTable* _table = nullptr;
  VORIPlxFilterAppliContext_var _appliContext;
  int _ownDeleteCallback = 0;
};
