#include "VORSpecContainerImpl.h"

#include "LifeCycleObject.h"
#include "VORMelProtectedServices.h"
#include "VORSpecObjectImpl.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORSpecContainerImpl, Implementation, VORIContainer)

VORSpecContainerImpl::VORSpecContainerImpl(const char* iName) : _name(iName ? iName : "") {}

VORSpecContainerImpl::~VORSpecContainerImpl() {
  // Released without Close: its features must not outlive it.
  if (!_closed) Close();
}

VORSpecContainerImpl* VORSpecContainerImpl::_From(VORBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  VORBaseUnknown* implementation = iObject->GetImpl();
  if (implementation && implementation->GetMetaObject() == MetaObject())
    return static_cast<VORSpecContainerImpl*>(implementation);
  VORIContainer_var container(iObject);
  if (!container) return nullptr;
  // An object that hands out one of ours as its VORIContainer.
  implementation = container->GetImpl();
  return implementation && implementation->GetMetaObject() == MetaObject()
             ? static_cast<VORSpecContainerImpl*>(implementation)
             : nullptr;
}

HRESULT VORSpecContainerImpl::QueryInterface(const IID& iIID, void** oPPV) {
  // Closed from its destructor, a container takes no new extension: nothing would destroy it.
  if (_VORRefCount() == 0 && oPPV && iIID != IID_VORBaseUnknown && iIID != VORIContainer::ClassId()) {
    *oPPV = nullptr;
    return E_NOINTERFACE;
  }
  return VORIContainer::QueryInterface(iIID, oPPV);
}

HRESULT VORSpecContainerImpl::ListFeatures(VORListValVORBaseUnknown_var& oFeatures) {
  oFeatures.RemoveAll();
  for (VORSpecObjectImpl* feature = _first; feature; feature = feature->_nextInContainer)
    oFeatures.Append(VORBaseUnknown_var(static_cast<VORBaseUnknown*>(feature)));
  return S_OK;
}

void VORSpecContainerImpl::_Adopt(VORSpecObjectImpl* iFeature) {
  iFeature->AddRef();
  iFeature->_container = this;
  iFeature->_previousInContainer = _last;
  iFeature->_nextInContainer = nullptr;
  if (_last)
    _last->_nextInContainer = iFeature;
  else
    _first = iFeature;
  _last = iFeature;
  ++_count;
}

VORBaseUnknown_var VORSpecContainerImpl::_Abandon(VORSpecObjectImpl* iFeature) {
  VORBaseUnknown_var reference;
  if (!iFeature || iFeature->_container != this) return reference;
  if (iFeature->_previousInContainer)
    iFeature->_previousInContainer->_nextInContainer = iFeature->_nextInContainer;
  else
    _first = iFeature->_nextInContainer;
  if (iFeature->_nextInContainer)
    iFeature->_nextInContainer->_previousInContainer = iFeature->_previousInContainer;
  else
    _last = iFeature->_previousInContainer;
  iFeature->_previousInContainer = iFeature->_nextInContainer = nullptr;
  iFeature->_container = nullptr;
  --_count;
  reference.Attach(iFeature);
  return reference;
}

HRESULT VORSpecContainerImpl::Close() {
  if (_closing) return E_FAIL;
  if (_closed) return S_FALSE;
  VORBaseUnknown_var hold(static_cast<VORBaseUnknown*>(this));
  _closing = true;
  for (;;) {
    // The newest first: lists mostly grow at their end, so each feature leaves them at their end.
    VORSpecObjectImpl* feature = _last;
    while (feature && feature->_IsBeingDeleted()) feature = feature->_previousInContainer;
    if (!feature) break;
    VORBaseUnknown_var keep(static_cast<VORBaseUnknown*>(feature));
    {
      LifeCycleObject_var lifeCycle(feature);
      if (lifeCycle) lifeCycle->remove(1);
    }
    // A life cycle that kept the feature does not keep it from a closing container.
    if (feature->_container == this && !feature->_IsBeingDeleted()) VORMelProtectedServices::DeleteSpec(feature);
  }
  // Features whose deletion runs further up the stack finish it without their container.
  while (_last) _Abandon(_last);
  _closing = false;
  _closed = true;
  return S_OK;
}
