// The name under which a feature is shown; the default (VOREOsmAlias) is the feature's name.
#pragma once
#include "VORClassMacros.h"
#include "VORString.h"

class VOR_EXPORT VORIAlias : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIAlias)
 public:
  virtual VORUnicodeString GetAlias() = 0;
  virtual void SetAlias(const VORUnicodeString& iName) = 0;
};
VOR_DECLARE_HANDLE(VORIAlias)

class VOR_EXPORT VOREOsmAlias : public VORIAlias {
  VOR_DECLARE_CLASS(VOREOsmAlias)
 public:
  VORUnicodeString GetAlias() override;
  void SetAlias(const VORUnicodeString& iName) override;
};

// Alias of an object for trace texts: its VORIAlias, else its class name; never null.
VOR_EXPORT const char* __VORMelAliasName(const VORBaseUnknown* iObject);
VOR_EXPORT const char* __VOROvoAliasName(const VORBaseUnknown* iObject);
// The alias for a trace's entry text only while the trace is on: the arguments of a trace are evaluated even when
// nothing is printed, and an alias costs interface queries.
#define VOR_TRACE_ALIAS(iTrace, iObject) ((iTrace)->IsActive() ? __VORMelAliasName(iObject) : "")
