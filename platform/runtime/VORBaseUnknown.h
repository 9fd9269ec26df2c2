// Reference-counted base of every component object and interface.
// Extensions and TIE objects share the count and the identity of their principal object.
#pragma once
#include "VORTypes.h"

#include <atomic>
#include <new>

class VORMetaClass;
struct VORSysChangeComponentStateContext;
struct VORComponentExtras;
struct VORWeakControl;


class VOR_EXPORT VORBaseUnknown {
 public:
  enum ComponentState { Active = 0, Passive = 1, Removed = 2 };

  VORBaseUnknown();
  VORBaseUnknown(const VORBaseUnknown&);
  VORBaseUnknown& operator=(const VORBaseUnknown&);

  // The sixteen operations every interface starts with, in slot order.
  virtual HRESULT QueryInterface(const IID& iIID, void** oPPV);
  virtual uint32_t AddRef();
  virtual uint32_t Release();
  virtual HRESULT GetTypeInfoCount(unsigned int* oCount);
  virtual HRESULT GetTypeInfo(unsigned int iIndex, unsigned long iLocale, void** oInfo);
  virtual HRESULT GetIDsOfNames(const IID& iIID, char** iNames, unsigned int iCount, unsigned long iLocale,
                                long* oDispIds);
  virtual HRESULT Invoke(long iDispId, const IID& iIID, unsigned long iLocale, unsigned short iFlags, void* iParams,
                         void* oResult, void* oExcepInfo, unsigned int* oArgErr);
  virtual HRESULT QueryInterface(const char* iInterfaceName, void** oPPV);
  virtual ~VORBaseUnknown();
  virtual const VORMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iClassName) const;
  virtual VORBaseUnknown* GetImpl(int iFlag = 0) const;
  virtual int IsNull() const;
  virtual int IsEqual(const VORBaseUnknown* iOther) const;
  virtual HRESULT ChangeComponentState(ComponentState iFromState, ComponentState iToState,
                                       const VORSysChangeComponentStateContext* iContext = nullptr);

  static const VORMetaClass* MetaObject();
  static const char* ClassName();
  static const IID& ClassId();

  // Memory of released objects is held back for a while so that a release too many is reported, not undefined.
  static void* operator new(std::size_t iSize);
  static void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept;
  static void operator delete(void* iPtr) noexcept;
  static void* operator new(std::size_t, void* iPlace) noexcept { return iPlace; }

  // Runtime internals, public for the platform's own machinery only.
  VORBaseUnknown* _VORPrincipal() const { return _vorPrincipal ? _vorPrincipal : const_cast<VORBaseUnknown*>(this); }
  void _VORSetPrincipal(VORBaseUnknown* iPrincipal) { _vorPrincipal = iPrincipal; }
  VORBaseUnknown* _VORDelegate() const { return _vorDelegate; }
  void _VORSetDelegate(VORBaseUnknown* iDelegate) { _vorDelegate = iDelegate; }
  VORComponentExtras& _VORExtras();
  VORComponentExtras* _VORExtrasIfAny() const { return _vorExtras; }
  VORWeakControl* _VORWeakControl();
  uint32_t _VORRefCount() const { return _vorPrincipal ? _vorPrincipal->_VORRefCount() : _vorRefCount.load(); }
  // The late type (a feature's startup type) drives the dictionary lookup of extensions.
  void _VORSetLateType(const VORMetaClass* iLateType);
  // A stack-context TIE keeps a count of its own and holds its principal alive.
  void _VORSetSelfCounted(bool iSelf) { _vorSelfCounted = iSelf; }
  // Set once the object publishes or receives a callback, so that only such objects clean up as they die.
  void _VORMarkCallbacks() { _vorHasCallbacks = true; }
  // The census keeps live objects in an array: each object knows its place and when it was born.
  uint32_t _vorCensusIndex = 0;
  uint64_t _vorBirth = 0;
  const VORMetaClass* _VORLateType() const;

 private:
  void _VORDestroy();

  std::atomic<uint32_t> _vorRefCount{1};
  uint32_t _vorMagic;
  bool _vorDying = false;
  bool _vorSelfCounted = false;
  bool _vorHasCallbacks = false;
  VORBaseUnknown* _vorPrincipal = nullptr;
  VORBaseUnknown* _vorDelegate = nullptr;
  VORComponentExtras* _vorExtras = nullptr;
};

