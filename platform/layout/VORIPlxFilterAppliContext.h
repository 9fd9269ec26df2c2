// The layout application's own context of one filter, made by the filter's container through its factory.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPlxFilterAppliContext : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxFilterAppliContext)
 public:
  // Slot 16, after creation.
  virtual HRESULT Init() = 0;
  // Slots 17 and 18, around a visit of the filter's records.
  virtual HRESULT BeginVisit() = 0;
  virtual HRESULT EndVisit() = 0;
  // Slot 19, when the filter resets its context.
  virtual HRESULT Reset() = 0;
  // Slot 20, when the filter lets go of it.
  virtual HRESULT Terminate() = 0;
};
VOR_DECLARE_HANDLE(VORIPlxFilterAppliContext)

class VOR_EXPORT VORIPlxFilterAppliContextFactory : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxFilterAppliContextFactory)
 public:
  // The context of the filter whose implementation object is given, with a reference for the caller.
  virtual HRESULT CreateFilterAppliContext(VORBaseUnknown* iFilter, VORBaseUnknown_var& oContext) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxFilterAppliContextFactory)
