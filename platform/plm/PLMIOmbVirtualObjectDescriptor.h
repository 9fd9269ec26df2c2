// Virtual object descriptor: designates an occurrence from its root product reference down through its
// instances, optionally ending at a representation component and a leaf object. It holds its components weakly.
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT PLMIOmbVirtualObjectDescriptor : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(PLMIOmbVirtualObjectDescriptor)
 public:
  // S_OK when every component is alive, not removed, and each instance lies under the previous reference.
  virtual HRESULT CheckDescriptor() = 0;
  virtual HRESULT SetRootComponent(VORBaseUnknown* iRoot) = 0;
  virtual HRESULT GetRootComponent(VORBaseUnknown_var& oRoot) = 0;
  // The instances below the root (a dead one reads as an empty handle).
  virtual HRESULT GetComponentPath(VORListValVORBaseUnknown_var& oInstances) = 0;
  // A list or vector of components; a leading product reference becomes the root, the rest the instances.
  virtual HRESULT SetComponentPath(const VORListValVORBaseUnknown_var& iComponents) = 0;
  virtual HRESULT SetComponentVector(const VOROmxBaseVector& iComponents) = 0;
  // The representation component ending the path; null clears it. A representation instance given to an empty
  // descriptor also roots it at the product that aggregates the instance.
  virtual HRESULT SetRepComponent(VORBaseUnknown* iComponent) = 0;
  virtual HRESULT GetRepComponent(VORBaseUnknown_var& oComponent) = 0;
  // The PLM component it designates: the last instance of its path, or its root when the path is empty.
  virtual HRESULT GetPLMComponent(VORBaseUnknown_var& oComponent) = 0;
  virtual HRESULT SetLeafObject(VORBaseUnknown* iObject) = 0;
  virtual HRESULT GetLeafObject(VORBaseUnknown_var& oObject) = 0;
  // A new descriptor designating the same, with a reference for the caller.
  virtual HRESULT Duplicate(VORBaseUnknown_var& oCopy) = 0;
  // The object it designates: its leaf object, asked for the interface; E_FAIL when it has none.
  virtual HRESULT GetTargetObject(const IID& iIID, VORBaseUnknown_var& oObject) = 0;
  // The root reference (when set) followed by the instances, 0-based.
  virtual HRESULT GetComponentVector(VOROmxBaseVector& oComponents) = 0;
  // The representation component ending the vector form of the path, or nothing (S_FALSE).
  virtual HRESULT GetVectorRepComponent(VORBaseUnknown_var& oComponent) = 0;
  // oRooted: a root is set; oResolved: every component resolves (CheckDescriptor); oWithRep: a representation
  // component is set; oBroken: a component of the path is dead or removed; oEmpty: nothing is set at all.
  virtual HRESULT GetDescriptorState(bool& oRooted, bool& oResolved, bool& oWithRep, bool& oBroken,
                                     bool& oEmpty) = 0;
};
VOR_DECLARE_HANDLE(PLMIOmbVirtualObjectDescriptor)

class VOR_EXPORT PLMIOmbVirtualObjectDescriptorFactory : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(PLMIOmbVirtualObjectDescriptorFactory)
 public:
  // A new, empty descriptor, with a reference for the caller.
  virtual HRESULT CreateDescriptor(VORBaseUnknown_var& oDescriptor) = 0;
};
VOR_DECLARE_HANDLE(PLMIOmbVirtualObjectDescriptorFactory)
