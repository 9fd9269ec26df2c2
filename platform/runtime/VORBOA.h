// BOA and TIE creation: how the runtime makes the object that answers an interface for a component.
#pragma once
#include "VORFillDictionary.h"

typedef VORBaseUnknown* (*VORCreateItselfFunction)();

// The extension (or the object itself) of the class, as the interface, with a reference for the caller.
VOR_EXPORT VORBaseUnknown* ToCreateBOA(VORBaseUnknown* iObject, VORBaseUnknown* iRuntimeObject,
                                       const VORMetaClass* iClassMeta, const IID& iInterfaceId,
                                       VORCreateItselfFunction iCreateItself);
// The TIE made before for this object and interface, with a reference for the caller, or null.
VOR_EXPORT VORBaseUnknown* Tie_Link(VORBaseUnknown* iObject, VORBaseUnknown* iRuntimeObject,
                                    const IID& iInterfaceId);
// Binds a new TIE to the implementation object of its class on the component; S_OK, or E_FAIL when none can be made.
VOR_EXPORT HRESULT Tie_Construct(VORBaseUnknown* iTie, const VORMetaClass* iTieMeta, VORBaseUnknown* iObject,
                                 const IID& iClassId, int iClassKind, VORBaseUnknown** ioCell,
                                 VORCreateItselfFunction iCreateItself, VORBaseUnknown* iRuntimeObject);
// The implementation object of a class for a component: itself, or its extension, made on first need.
VOR_EXPORT VORBaseUnknown* VORFindOrCreateImplementation(VORBaseUnknown* iObject, const VORMetaClass* iClassMeta,
                                                         VORCreateItselfFunction iCreateItself);
// Creation by name of a plain implementation class.
VOR_EXPORT void VORSetCreateItself(const VORMetaClass* iClassMeta, VORCreateItselfFunction iCreateItself);
VOR_EXPORT HRESULT VORInstantiateComponent(const char* iComponentName, const IID& iInterfaceId, void** oObject);
// Components created by name through a factory of the platform's own (descriptor factories and the like).
VOR_EXPORT void VORRegisterComponentFactory(const char* iComponentName, VORCreateItselfFunction iFactory);
