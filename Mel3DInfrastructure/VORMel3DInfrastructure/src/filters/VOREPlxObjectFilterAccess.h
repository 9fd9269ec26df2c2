// The object-filter record of one held object ("ObjectFilterPlx"): its link to the object, flags and values.
#pragma once
#include "VORIPlxFilterableAccess.h"
#include "VORIPlxVisuFilterable.h"

// Where a record's object came from, and how its link resolved.
enum FilteredLinkKind : int { FilteredFromObject = 0, FilteredFromASMLink = 1, FilteredFromPVSFilter = 2,
                              FilteredFromNone = 3 };
enum FilteredLinkStatus : int { FilteredLinkInitial = 0, FilteredLinkResolved = 1, FilteredLinkNotLoaded = 2,
                                FilteredLinkDeleted = 3, FilteredLinkNone = 4, FilteredLinkFailed = 5 };
// The kinds of value triplets of "FilterValueList".
enum FilterValueEntryType : int { FilterValueColor = 1, FilterValueTransparency = 2 };

class VOREPlxObjectFilterAccess : public VORIPlxFilterableAccess {
  VOR_DECLARE_CLASS(VOREPlxObjectFilterAccess)
 public:
  VOREPlxObjectFilterAccess();
  ~VOREPlxObjectFilterAccess() override;

  HRESULT ChangeComponentState(ComponentState iFromState, ComponentState iToState,
                               const VORSysChangeComponentStateContext* iContext = nullptr) override;
  HRESULT GetFilteredObject(VORBaseUnknown_var& oObject, int& oLinkStatus, int& oLinkKind) override;
  HRESULT GetFlag(VORIPlxVisuFilterAccess::FilterType iType, bool& oFlag) override;
  HRESULT SetFlag(VORIPlxVisuFilterAccess::FilterType iType, bool iFlag) override;
  HRESULT SetColor(int iRed, int iGreen, int iBlue, unsigned char iMode) override;
  HRESULT SetTransparency(int iValue, unsigned char iMode) override;
  HRESULT GetColor(int& oRed, int& oGreen, int& oBlue, unsigned char& oMode) override;
  HRESULT GetTransparency(int& oValue, unsigned char& oMode) override;
  HRESULT SetObjectMatrix(VOR4x4Matrix iMatrix) override;
  HRESULT GetObjectMatrix(VOR4x4Matrix& oMatrix) override;

  // A record of the object in the filter's list (position -1 or beyond the size: appended).
  static VORBaseUnknown_var CreateObjectFilterRecord(VORBaseUnknown* iFilter, VORBaseUnknown* iObject,
                                                     const char* iListName, unsigned int iPosition);
  // The packed colour of a value entry, as stored.
  static int PackColor(int iRed, int iGreen, int iBlue);
  static void UnpackColor(int iValue, int& oRed, int& oGreen, int& oBlue);

 private:
  VORBaseUnknown_var GetFilteredLinkTarget(const char* iAttributeName, int& oStatus, bool iDescriptorMode);
  HRESULT GetFilteredLinkDescriptor(const char* iAttributeName, VORBaseUnknown_var& oDescriptor, int& oStatus);
  HRESULT GetFilterValue(int iEntryType, unsigned char& oMode, int& oValue);
  HRESULT SetFilterValue(int iEntryType, unsigned char iMode, int iValue);

  VORIPlxVisuFilterable_var _object;
  int _linkKind = FilteredFromNone;
  int _linkStatus = FilteredLinkInitial;
};
