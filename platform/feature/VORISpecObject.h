// A feature of the feature modeler: its late type, name, father and container.
#pragma once
#include "VORClassMacros.h"
#include "VORString.h"

class VORIContainer;

class VOR_EXPORT VORISpecObject : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISpecObject)
 public:
  // The late type: the startup type the feature was instantiated from.
  virtual const char* GetType() = 0;
  virtual VORUnicodeString GetName() = 0;
  virtual HRESULT SetName(const VORUnicodeString& iName) = 0;
  // The feature that aggregates this one, with a reference for the caller, or null. An aggregating attribute sets
  // it when it takes a fatherless feature and clears it when it lets the feature go.
  virtual VORBaseUnknown* GetFather() = 0;
  // A feature (not this one, nor one of its descendants) or null; E_FAIL otherwise.
  virtual HRESULT SetFather(VORBaseUnknown* iFather) = 0;
  // The container the feature lives in, with a reference for the caller, or null once it is deleted.
  virtual VORIContainer* GetFeatContainer() = 0;
};
VOR_DECLARE_HANDLE(VORISpecObject)

// The events a feature publishes, subscribed with AddCallback.
class VOR_EXPORT VORISpecEvents : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISpecEvents)
 public:
  // Name of the event sent just before the feature is deleted.
  virtual const char* GetDeleteEventName() = 0;
};
VOR_DECLARE_HANDLE(VORISpecEvents)

// Any object an external link may point at.
class VOR_EXPORT VORILinkableObject : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORILinkableObject)
 public:
  virtual VORUnicodeString GetIdentifier() = 0;
};
VOR_DECLARE_HANDLE(VORILinkableObject)
