// Attributes of a feature by key. Lists are 1-based: a read at 1..size, a write at 1..size replaces, a write at
// 0 or size + 1 appends. A single value is at position 0 (1 also reaches it). A read outside answers E_FAIL and
// leaves the output untouched; a missing key, a wrong type or an injected fault answers E_FAIL too.
// An unset single feature reference, external link or link object reads as S_FALSE with an empty handle.
// A deleted feature has no attribute left: every access answers E_FAIL (or 0, or a null key).
#pragma once
#include "VORISpecAttrKey.h"
#include "VORLists.h"
#include "VORRawColl.h"
#include "VORString.h"

// GetExternalObject: the link is there, but its target is gone or deleted.
constexpr HRESULT VOR_E_LINK_NOT_RESOLVED = static_cast<HRESULT>(0x80040E01u);

class VOR_EXPORT VORISpecAttrAccess : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISpecAttrAccess)
 public:
  // The key of a name, with a reference for the caller; null when the feature has no such attribute.
  virtual VORISpecAttrKey* GetAttrKey(const char* iName) = 0;
  virtual int HasAttribute(VORISpecAttrKey* iKey) = 0;
  // 1 when the attribute holds a value (a list: at least one entry) at the position.
  virtual int TestAttributeValue(VORISpecAttrKey* iKey, int iPosition = 0) = 0;
  // Back to no value (a list: empty); a single value goes back to its startup default.
  virtual HRESULT Unset(VORISpecAttrKey* iKey) = 0;

  // The number of entries: a list's size, 0 or 1 for a single value, 0 for a key the feature does not have.
  virtual int GetListSize(VORISpecAttrKey* iKey) = 0;
  // Lists only (E_FAIL for a single value).
  virtual HRESULT RemoveAll(VORISpecAttrKey* iKey) = 0;
  virtual HRESULT RemoveAt(VORISpecAttrKey* iKey, int iPosition) = 0;

  virtual HRESULT GetInteger(VORISpecAttrKey* iKey, int& oValue, int iPosition = 0) = 0;
  virtual HRESULT SetInteger(VORISpecAttrKey* iKey, int iValue, int iPosition = 0) = 0;
  virtual HRESULT GetDouble(VORISpecAttrKey* iKey, double& oValue, int iPosition = 0) = 0;
  virtual HRESULT SetDouble(VORISpecAttrKey* iKey, double iValue, int iPosition = 0) = 0;
  virtual HRESULT GetBoolean(VORISpecAttrKey* iKey, bool& oValue, int iPosition = 0) = 0;
  virtual HRESULT SetBoolean(VORISpecAttrKey* iKey, bool iValue, int iPosition = 0) = 0;
  virtual HRESULT GetString(VORISpecAttrKey* iKey, VORUnicodeString& oValue, int iPosition = 0) = 0;
  virtual HRESULT SetString(VORISpecAttrKey* iKey, const VORUnicodeString& iValue, int iPosition = 0) = 0;

  // Feature references (strong: a referenced feature lives while referenced, and leaves the list when deleted).
  virtual HRESULT GetSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown_var& oFeature, int iPosition = 0) = 0;
  virtual HRESULT SetSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown* iFeature, int iPosition = 0) = 0;
  // Inserts before the position; a position beyond the size (or below 1) appends.
  virtual HRESULT InsertSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown* iFeature, int iPosition) = 0;
  // Position of the feature in the list from iFrom on, 0 when absent.
  virtual int LocateSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown* iFeature, int iFrom = 1) = 0;
  // Every feature of the list, in order.
  virtual HRESULT ListSpecObjects(VORISpecAttrKey* iKey, VORListValVORBaseUnknown_var& oFeatures) = 0;

  // External links to linkable objects (weak: they never keep their target alive). iMode 0 resolves only what
  // is loaded; other modes may load the target. A link whose target is gone answers VOR_E_LINK_NOT_RESOLVED.
  virtual HRESULT SetExternalLink(VORISpecAttrKey* iKey, VORBaseUnknown* iTarget, int iPosition = 0) = 0;
  virtual HRESULT GetExternalObject(VORISpecAttrKey* iKey, int iMode, VORBaseUnknown_var& oTarget,
                                    int iPosition = 0) = 0;
  // 1 when the position holds a link (resolvable or not).
  virtual int HasLink(VORISpecAttrKey* iKey, int iPosition = 0) = 0;
  // A single link goes back to none; a list loses the entry at the position.
  virtual HRESULT UnsetExternalLink(VORISpecAttrKey* iKey, int iPosition = 0) = 0;

  // Link objects (universal links of PLM): stored and answered as given.
  virtual HRESULT SetLinkObject(VORISpecAttrKey* iKey, VORBaseUnknown* iLink, int iPosition = 0) = 0;
  virtual HRESULT GetLinkObject(VORISpecAttrKey* iKey, VORBaseUnknown_var& oLink, int iPosition = 0) = 0;

  // The features whose attributes refer to this one (feature references), each once, oldest first.
  virtual HRESULT ListPointingObjects(VORListValVORBaseUnknown_var& oFeatures) = 0;

  // Whole lists of integers and doubles: a read copies every entry, a write replaces every entry (lists only).
  virtual HRESULT GetIntegerList(VORISpecAttrKey* iKey, VORRawCollint& oValues) = 0;
  virtual HRESULT SetIntegerList(VORISpecAttrKey* iKey, const VORRawCollint& iValues) = 0;
  virtual HRESULT GetDoubleList(VORISpecAttrKey* iKey, VORRawColldouble& oValues) = 0;
  virtual HRESULT SetDoubleList(VORISpecAttrKey* iKey, const VORRawColldouble& iValues) = 0;
};
VOR_DECLARE_HANDLE(VORISpecAttrAccess)
