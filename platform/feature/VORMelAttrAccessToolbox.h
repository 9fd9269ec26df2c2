// Attributes of a feature by name, with the position after the value; the same rules as VORISpecAttrAccess.
// A null feature, or a feature without the attribute, answers E_FAIL.
#pragma once
#include "VORISpecAttrAccess.h"

// Static shortcuts for code that knows an attribute by name and has no key at hand. The feature
// comes first, then the name, then the value, and the position last so that single values can
// leave it out. No state is kept between calls.
class VOR_EXPORT VORMelAttrAccessToolbox {
 public:
  // This method and GetListSize answer 0, not E_FAIL, when the feature or attribute is missing.
  static int HasAttribute(VORBaseUnknown* iFeature, const char* iName);
  static int GetListSize(VORBaseUnknown* iFeature, const char* iName);
  static HRESULT RemoveAll(VORBaseUnknown* iFeature, const char* iName);
  static HRESULT RemoveAt(VORBaseUnknown* iFeature, const char* iName, int iPosition);
  // The default position 0 is meant for single values: on a list a read there fails, since entries
  // start at 1.
  static HRESULT GetInteger(VORBaseUnknown* iFeature, const char* iName, int& oValue, int iPosition = 0);
  // On a list the default position 0 appends, so leaving it out adds an entry instead of replacing
  // the first.
  static HRESULT SetInteger(VORBaseUnknown* iFeature, const char* iName, int iValue, int iPosition = 0);
  static HRESULT GetDouble(VORBaseUnknown* iFeature, const char* iName, double& oValue, int iPosition = 0);
  static HRESULT SetDouble(VORBaseUnknown* iFeature, const char* iName, double iValue, int iPosition = 0);
  static HRESULT GetBoolean(VORBaseUnknown* iFeature, const char* iName, bool& oValue, int iPosition = 0);
  static HRESULT SetBoolean(VORBaseUnknown* iFeature, const char* iName, bool iValue, int iPosition = 0);
  static HRESULT GetString(VORBaseUnknown* iFeature, const char* iName, VORUnicodeString& oValue, int iPosition = 0);
  static HRESULT SetString(VORBaseUnknown* iFeature, const char* iName, const VORUnicodeString& iValue,
                           int iPosition = 0);
  static HRESULT GetSpecObject(VORBaseUnknown* iFeature, const char* iName, VORBaseUnknown_var& oValue,
                               int iPosition = 0);
  static HRESULT SetSpecObject(VORBaseUnknown* iFeature, const char* iName, VORBaseUnknown* iValue,
                               int iPosition = 0);
  static HRESULT GetExternalObject(VORBaseUnknown* iFeature, const char* iName, int iMode,
                                   VORBaseUnknown_var& oTarget, int iPosition = 0);
  static HRESULT SetExternalLink(VORBaseUnknown* iFeature, const char* iName, VORBaseUnknown* iTarget,
                                 int iPosition = 0);
  // On a list the entry itself goes and the size drops by one, so a loop removing several should
  // run from the last position down.
  static HRESULT UnsetExternalLink(VORBaseUnknown* iFeature, const char* iName, int iPosition = 0);
};
