#include "VORBaseUnknown.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "VORComponentExtras.h"
#include "VORRuntimeInternal.h"
#include "VORLiveObjects.h"
#include "VORMetaClass.h"

namespace {
constexpr uint32_t kAliveMagic = 0x564F5231u;  // "VOR1"
constexpr uint32_t kDeadMagic = 0xDEADC0DEu;

// Walks from the given meta-class up to the root. Nodes that are not interfaces are passed over,
// so a class's own id gives no match; a null meta-class answers false.
bool MetaAnswers(const VORMetaClass* iMeta, const IID& iIID) {
  for (const VORMetaClass* m = iMeta; m; m = m->Base())
    if (m->Kind() == InterfaceKind && m->Id() == iIID) return true;
  return false;
}
}  // namespace

const IID IID_VORBaseUnknown = VORMakeIID("00000000-0000-0000-C000-000000000046");

VORBaseUnknown::VORBaseUnknown() : _vorMagic(kAliveMagic) { VORLiveObjects::_Add(this); }

// A copy is a new object: it starts with its own count and no principal.
VORBaseUnknown::VORBaseUnknown(const VORBaseUnknown&) : _vorMagic(kAliveMagic) { VORLiveObjects::_Add(this); }

// Count, principal and extras belong to the object and not to its value, so assignment leaves them
// alone.
VORBaseUnknown& VORBaseUnknown::operator=(const VORBaseUnknown&) { return *this; }

VORBaseUnknown::~VORBaseUnknown() {
  if (_vorExtras) {
    // Weak references can outlive the object: the control block stays until the last of them calls
    // Unref.
    if (_vorExtras->weak) {
      _vorExtras->weak->alive = false;
      _vorExtras->weak->Unref();
    }
    delete _vorExtras;
    _vorExtras = nullptr;
  }
  // The flag spares objects without callbacks the registry's global lock.
  if (_vorHasCallbacks) VORCallbackRegistryForget(this);
  VORLiveObjects::_Remove(this);
  // Volatile, or the store would be dropped as dead at the end of the object's life.
  *static_cast<volatile uint32_t*>(&_vorMagic) = kDeadMagic;
}

void* VORBaseUnknown::operator new(std::size_t iSize) { return VORLiveObjects::_Allocate(iSize, false); }
void* VORBaseUnknown::operator new(std::size_t iSize, const std::nothrow_t&) noexcept {
  return VORLiveObjects::_Allocate(iSize, true);
}
void VORBaseUnknown::operator delete(void* iPtr) noexcept { VORLiveObjects::_Free(iPtr); }

HRESULT VORBaseUnknown::QueryInterface(const IID& iIID, void** oPPV) {
  if (!oPPV) return E_INVALIDARG;
  *oPPV = nullptr;
  if (iIID == IID_VORBaseUnknown || MetaAnswers(GetMetaObject(), iIID)) {
    AddRef();
    *oPPV = this;
    return S_OK;
  }
  VORBaseUnknown* principal = _VORPrincipal();
  if (principal != this) return principal->QueryInterface(iIID, oPPV);
  // The answer goes out without an AddRef here, so it must already carry the caller's reference.
  VORBaseUnknown* answer = VORDictionaryQuery(this, iIID);
  if (!answer) return E_NOINTERFACE;
  *oPPV = answer;
  return S_OK;
}

HRESULT VORBaseUnknown::QueryInterface(const char* iInterfaceName, void** oPPV) {
  if (!oPPV) return E_INVALIDARG;
  *oPPV = nullptr;
  const VORMetaClass* itf = iInterfaceName ? VORFindInterfaceMetaByName(iInterfaceName) : nullptr;
  if (!itf) return E_NOINTERFACE;
  return QueryInterface(itf->Id(), oPPV);
}

uint32_t VORBaseUnknown::AddRef() {
  // A self-counted object skips this and keeps its own count although it has a principal.
  if (_vorPrincipal && !_vorSelfCounted) return _vorPrincipal->AddRef();
  if (_vorDying) return 0;
  return ++_vorRefCount;
}

uint32_t VORBaseUnknown::Release() {
  // Tested before the other members are used, because in a destroyed object they mean nothing.
  if (_vorMagic != kAliveMagic) {
    VORLiveObjects::_ReportDeadRelease(this);
    return 0;
  }
  if (_vorPrincipal && !_vorSelfCounted) return _vorPrincipal->Release();
  // The count stands still during destruction, so a Release from a TIE's or extension's destructor
  // cannot start a second one.
  if (_vorDying) return 0;
  uint32_t count = _vorRefCount.load();
  // Decrementing zero would wrap the unsigned count to 4294967295, and the object would not be
  // destroyed.
  if (count == 0) {
    VORLiveObjects::_ReportDeadRelease(this);
    return 0;
  }
  count = --_vorRefCount;
  if (count == 0) _VORDestroy();
  return count;
}

void VORBaseUnknown::_VORDestroy() {
  _vorDying = true;
  if (_vorExtras && _vorExtras->weak) _vorExtras->weak->alive = false;
  // TIEs first, then extensions, while the principal is still whole.
  if (_vorExtras) {
    // Moved into a local first, so that a destructor reaching the extras finds an empty list
    // instead of the one being walked. The newest goes first.
    auto ties = std::move(_vorExtras->ties);
    for (auto it = ties.rbegin(); it != ties.rend(); ++it) delete it->second;
    auto extensions = std::move(_vorExtras->extensions);
    for (auto it = extensions.rbegin(); it != extensions.rend(); ++it) delete it->second;
  }
  // Read before the delete, since the member is gone afterwards, and released after it, so that
  // the principal outlives the object that held it.
  VORBaseUnknown* heldPrincipal = _vorSelfCounted ? _vorPrincipal : nullptr;
  delete this;
  if (heldPrincipal) heldPrincipal->Release();
}

HRESULT VORBaseUnknown::GetTypeInfoCount(unsigned int* oCount) {
  if (oCount) *oCount = 0;
  return E_NOTIMPL;
}
HRESULT VORBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void** oInfo) {
  if (oInfo) *oInfo = nullptr;
  return E_NOTIMPL;
}
HRESULT VORBaseUnknown::GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*) { return E_NOTIMPL; }
HRESULT VORBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*, unsigned int*) {
  return E_NOTIMPL;
}

const VORMetaClass* VORBaseUnknown::GetMetaObject() const { return MetaObject(); }

const char* VORBaseUnknown::IsA() const {
  const VORMetaClass* meta = GetMetaObject();
  if (meta && meta != MetaObject()) return meta->Name();
  // Classes without a meta-class of their own are named by their C++ type.
  static std::mutex mutex;
  // Entries are not erased and a rehash does not move them, so the returned c_str() stays valid
  // once the lock is gone.
  static std::unordered_map<std::string, std::string> names;
  const char* mangled = typeid(*this).name();
  std::lock_guard<std::mutex> lock(mutex);
  auto found = names.find(mangled);
  if (found == names.end()) {
    int status = 0;
    // The demangled text comes from malloc, hence the free below. On failure the mangled name is
    // stored instead.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    found = names.emplace(mangled, status == 0 && plain ? plain : mangled).first;
    std::free(plain);
  }
  return found->second.c_str();
}

int VORBaseUnknown::IsAKindOf(const char* iClassName) const {
  const VORMetaClass* meta = GetMetaObject();
  return meta && iClassName ? meta->IsAKindOf(iClassName) : 0;
}

VORBaseUnknown* VORBaseUnknown::GetImpl(int) const { return _VORPrincipal(); }

int VORBaseUnknown::IsNull() const {
  VORBaseUnknown* principal = _VORPrincipal();
  return principal != this ? principal->IsNull() : 0;
}

// Compares principals, so a TIE or extension equals its component. A null argument gives 0.
int VORBaseUnknown::IsEqual(const VORBaseUnknown* iOther) const {
  return iOther && GetImpl() == iOther->GetImpl();
}

HRESULT VORBaseUnknown::ChangeComponentState(ComponentState, ComponentState, const VORSysChangeComponentStateContext*) {
  return S_OK;
}

VORComponentExtras& VORBaseUnknown::_VORExtras() {
  if (!_vorExtras) _vorExtras = new VORComponentExtras;
  return *_vorExtras;
}

// Extensions and shared TIEs use the principal's control block, while a self-counted object has
// its own. The block is made on first request, and no reference is added for the caller.
VORWeakControl* VORBaseUnknown::_VORWeakControl() {
  VORBaseUnknown* principal = _VORPrincipal();
  if (principal != this && !_vorSelfCounted) return principal->_VORWeakControl();
  VORComponentExtras& extras = _VORExtras();
  if (!extras.weak) extras.weak = new VORWeakControl;
  return extras.weak;
}

void VORBaseUnknown::_VORSetLateType(const VORMetaClass* iLateType) { _VORExtras().lateType = iLateType; }

const VORMetaClass* VORBaseUnknown::_VORLateType() const { return _vorExtras ? _vorExtras->lateType : nullptr; }

const VORMetaClass* VORBaseUnknown::MetaObject() {
  static std::atomic<const VORMetaClass*> cell{nullptr};
  return VORLazyMetaObject(cell, [] {
    VORMetaClass* meta = qnt::internal::fct_InitMetaObjectItf(IID_VORBaseUnknown, nullptr, "VORBaseUnknown", "System");
    qnt::internal::fct_InitMetaObjectItfEpilog(meta, "System", IID_VORBaseUnknown);
    return meta;
  });
}
const char* VORBaseUnknown::ClassName() { return MetaObject()->Name(); }
[[maybe_unused]] static const bool _vor_class_name_VORBaseUnknown =
    qnt::internal::fct_DeclareClassName("VORBaseUnknown");
const IID& VORBaseUnknown::ClassId() { return IID_VORBaseUnknown; }

// Writes 32 hex digits and 4 hyphens, 36 characters, plus the closing null: hence 37.
void VORFormatIID(const IID& iIID, char oText[37]) {
  std::snprintf(oText, 37, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", iIID.Data1, iIID.Data2, iIID.Data3,
                iIID.Data4[0], iIID.Data4[1], iIID.Data4[2], iIID.Data4[3], iIID.Data4[4], iIID.Data4[5],
                iIID.Data4[6], iIID.Data4[7]);
}
