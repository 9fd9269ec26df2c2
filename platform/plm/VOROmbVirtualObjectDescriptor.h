// The platform's virtual object descriptor; made through the component "PLMOmbVirtualObjectDescriptorFactory".
#pragma once
#include <vector>

#include "PLMIOmbVirtualObjectDescriptor.h"

// Names one object in a product structure by a root, an ordered run of instances and, held apart
// from these, a rep and a leaf component. Through the base interface, VORPLMOccurrenceWrapper
// fills such a descriptor in GetVODescriptor and reads one back into a chain of occurrences in
// FromDescriptor.
class VOR_EXPORT VOROmbVirtualObjectDescriptor : public PLMIOmbVirtualObjectDescriptor {
  VOR_DECLARE_CLASS(VOROmbVirtualObjectDescriptor)
 public:
  HRESULT CheckDescriptor() override;
  HRESULT SetRootComponent(VORBaseUnknown* iRoot) override;
  // FromDescriptor takes a failure or a null root as a descriptor that leads nowhere and returns
  // an invalid wrapper.
  HRESULT GetRootComponent(VORBaseUnknown_var& oRoot) override;
  // Callers must expect null entries: FromDescriptor tests the list from 1 to Size() and gives up
  // on the first null.
  HRESULT GetComponentPath(VORListValVORBaseUnknown_var& oInstances) override;
  HRESULT SetComponentPath(const VORListValVORBaseUnknown_var& iComponents) override;
  HRESULT SetComponentVector(const VOROmxBaseVector& iComponents) override;
  HRESULT SetRepComponent(VORBaseUnknown* iComponent) override;
  HRESULT GetRepComponent(VORBaseUnknown_var& oComponent) override;
  HRESULT GetPLMComponent(VORBaseUnknown_var& oComponent) override;
  HRESULT SetLeafObject(VORBaseUnknown* iObject) override;
  HRESULT GetLeafObject(VORBaseUnknown_var& oObject) override;
  HRESULT Duplicate(VORBaseUnknown_var& oCopy) override;
  HRESULT GetTargetObject(const IID& iIID, VORBaseUnknown_var& oObject) override;
  HRESULT GetComponentVector(VOROmxBaseVector& oComponents) override;
  HRESULT GetVectorRepComponent(VORBaseUnknown_var& oComponent) override;
  HRESULT GetDescriptorState(bool& oRooted, bool& oResolved, bool& oWithRep, bool& oBroken, bool& oEmpty) override;

 private:
  HRESULT _SetComponents(const std::vector<VORBaseUnknown_var>& iComponents);
  VORBaseUnknown_WR _root;
  std::vector<VORBaseUnknown_WR> _instances;
  VORBaseUnknown_WR _rep;
  VORBaseUnknown_WR _leaf;
};

class VOR_EXPORT VOROmbVirtualObjectDescriptorFactory : public PLMIOmbVirtualObjectDescriptorFactory {
  VOR_DECLARE_CLASS(VOROmbVirtualObjectDescriptorFactory)
 public:
  // GetVODescriptor ignores the result and judges by oDescriptor, so a failure has to leave it
  // without a usable descriptor.
  HRESULT CreateDescriptor(VORBaseUnknown_var& oDescriptor) override;
};
