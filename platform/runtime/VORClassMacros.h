// The few lines each class, interface and TIE brings beside itself: its meta-class, its creation functions and
// its entries in the module's registration table.
#pragma once
#include "VORBOA.h"
#include "VORMetaClass.h"
#include "VOROMModule.h"
#include "VORVar.h"

#ifndef VOR_FRAMEWORK_NAME
#define VOR_FRAMEWORK_NAME "VORPlatform"
#endif

#if defined(__clang__)
#define VOR_QNTOM_NO_SANITIZE __attribute__((no_sanitize("address")))
#else
#define VOR_QNTOM_NO_SANITIZE
#endif

// ---- Classes ----------------------------------------------------------------------------------------------
// In the class body.
#define VOR_DECLARE_CLASS(Cls)                                \
 public:                                                      \
  static const VORMetaClass* MetaObject();                    \
  static const char* ClassName();                             \
  static VORBaseUnknown* CreateItself();                      \
  const VORMetaClass* GetMetaObject() const override;         \
  const char* IsA() const override;                           \
  int IsAKindOf(const char* iClassName) const override;

#define VOR_IMPLEMENT_CLASS_COMMON(Cls, Kind, Base, ...)                                                       \
  const VORMetaClass* Cls::MetaObject() {                                                                      \
    static std::atomic<const VORMetaClass*> cell{nullptr};                                                     \
    return VORLazyMetaObject(cell, [] {                                                                        \
      const VORMetaClass* base = Base::MetaObject();                                                           \
      VORMetaClass* meta = VORBuildClassMetaObject(#Cls, static_cast<ENUMTypeOfClass>(Kind), base,            \
                                                   {__VA_ARGS__}, VOR_FRAMEWORK_NAME, sizeof(Cls));            \
      VORSetCreateItself(meta, &Cls::CreateItself);                                                            \
      return static_cast<const VORMetaClass*>(meta);                                                           \
    });                                                                                                        \
  }                                                                                                            \
  const char* Cls::ClassName() { return MetaObject()->Name(); }                                                \
  const VORMetaClass* Cls::GetMetaObject() const { return MetaObject(); }                                      \
  const char* Cls::IsA() const { return MetaObject()->Name(); }                                                \
  int Cls::IsAKindOf(const char* iClassName) const { return MetaObject()->IsAKindOf(iClassName); }             \
  [[maybe_unused]] static const bool _vor_class_name_##Cls = qnt::internal::fct_DeclareClassName(#Cls);

// A class the runtime creates on demand. The late types follow the base, the first one first.
#define VOR_IMPLEMENT_CLASS(Cls, Kind, Base, ...)             \
  VOR_IMPLEMENT_CLASS_COMMON(Cls, Kind, Base, __VA_ARGS__)    \
  VORBaseUnknown* Cls::CreateItself() { return new (std::nothrow) Cls(); }

// A class that only its own code creates: the runtime cannot make one.
#define VOR_IMPLEMENT_CLASS_NOT_CREATABLE(Cls, Kind, Base, ...) \
  VOR_IMPLEMENT_CLASS_COMMON(Cls, Kind, Base, __VA_ARGS__)      \
  VORBaseUnknown* Cls::CreateItself() { return nullptr; }

// ---- Interfaces -------------------------------------------------------------------------------------------
#define VOR_DECLARE_INTERFACE(Itf)             \
 public:                                       \
  static const IID& ClassId();                 \
  static const VORMetaClass* MetaObject();     \
  static const char* ClassName();

#define VOR_IMPLEMENT_INTERFACE(Itf, Base, IdText)                                                    \
  const IID IID_##Itf = VORMakeIID(IdText);                                                           \
  const IID& Itf::ClassId() { return IID_##Itf; }                                                     \
  const VORMetaClass* Itf::MetaObject() {                                                             \
    static std::atomic<const VORMetaClass*> cell{nullptr};                                            \
    return VORLazyMetaObject(cell, [] {                                                               \
      const VORMetaClass* base = Base::MetaObject();                                                  \
      VORMetaClass* meta = qnt::internal::fct_InitMetaObjectItf(IID_##Itf, base, #Itf, VOR_FRAMEWORK_NAME); \
      qnt::internal::fct_InitMetaObjectItfEpilog(meta, VOR_FRAMEWORK_NAME, IID_##Itf);                \
      return static_cast<const VORMetaClass*>(meta);                                                  \
    });                                                                                               \
  }                                                                                                   \
  const char* Itf::ClassName() { return MetaObject()->Name(); }                                       \
  [[maybe_unused]] static const bool _vor_class_name_##Itf = qnt::internal::fct_DeclareClassName(#Itf);

// ---- TIE objects ------------------------------------------------------------------------------------------
// In the body of an interface's TIE template (template <class T> class TIE<Itf> : public Itf { ... }).
#define VOR_TIE_BODY(Itf, Kind)                                                                               \
 public:                                                                                                      \
  static const VORMetaClass* TieMetaObject() {                                                                \
    static std::atomic<const VORMetaClass*> cell{nullptr};                                                    \
    return VORLazyMetaObject(cell, [] {                                                                       \
      const VORMetaClass* classMeta = T::MetaObject();                                                        \
      const VORMetaClass* itfMeta = Itf::MetaObject();                                                        \
      return static_cast<const VORMetaClass*>(                                                                \
          qnt::internal::Tie_InitMetaObject(Itf::ClassId(), #Itf, itfMeta, classMeta, Kind));                 \
    });                                                                                                       \
  }                                                                                                           \
  const VORMetaClass* GetMetaObject() const override { return TieMetaObject(); }                              \
  const char* IsA() const override { return TieMetaObject()->Name(); }                                        \
  int IsAKindOf(const char* iName) const override { return TieMetaObject()->IsAKindOf(iName); }               \
  T* _Impl() const {                                                                                          \
    if (!this->_VORDelegate()) VORVarBase::ThrowErrorNullVar();                                               \
    return static_cast<T*>(this->_VORDelegate());                                                             \
  }                                                                                                           \
  static VORBaseUnknown*& StaticCell() {                                                                      \
    static VORBaseUnknown* cell = nullptr;                                                                    \
    return cell;                                                                                              \
  }

// ---- Registration -----------------------------------------------------------------------------------------
// Each module (shared library or program) defines its module object once with VOR_DEFINE_MODULE.
VOROMModule* VORThisModule() __attribute__((visibility("hidden")));
const VORRegistrationFunction* VORModuleTableBegin() __attribute__((visibility("hidden")));
const VORRegistrationFunction* VORModuleTableEnd() __attribute__((visibility("hidden")));

#define VOR_QNTOM_SECTION(Pos) __attribute__((section("qntom." #Pos), used)) VOR_QNTOM_NO_SANITIZE

// Positions are four digits ("0001"): the linker orders the table by them.
#define VOR_QNTOM_ENTRY(Pos, Function) \
  VOR_QNTOM_SECTION(Pos) static const VORRegistrationFunction _vor_qntom_entry_##Pos = &Function;

#define VOR_DEFINE_MODULE()                                                                              \
  VOR_QNTOM_SECTION(0000) static const VORRegistrationFunction _vor_qntom_begin = nullptr;               \
  VOR_QNTOM_SECTION(9999) static const VORRegistrationFunction _vor_qntom_end = nullptr;                 \
  __attribute__((visibility("hidden"))) const VORRegistrationFunction* VORModuleTableBegin() { return &_vor_qntom_begin; } \
  __attribute__((visibility("hidden"))) const VORRegistrationFunction* VORModuleTableEnd() { return &_vor_qntom_end; } \
  static VOROMModule* _vor_module_object = new VOROMModule(VOROMModuleInfo{&_vor_qntom_begin, &_vor_qntom_end}); \
  VOROMModule* VORThisModule() { return _vor_module_object; }

// Binds a class to an interface, BOA form: the class itself (or its extension) answers the interface.
#define VOR_REGISTER_BOA(Pos, Itf, Cls)                                                                   \
  extern "C" VOR_EXPORT VORBaseUnknown* CreateBOA##Itf##Cls(VORBaseUnknown* iObject, VORBaseUnknown* iSecond) { \
    return ToCreateBOA(iObject, iSecond, Cls::MetaObject(), Itf::ClassId(), &Cls::CreateItself);         \
  }                                                                                                       \
  static VOROMModule* _vor_register_##Pos() {                                                             \
    const VORMetaClass* itf = Itf::MetaObject();                                                          \
    const VORMetaClass* cls = Cls::MetaObject();                                                          \
    VORFillDictionary::Register(cls, itf, &CreateBOA##Itf##Cls, nullptr, 1);                              \
    return VORThisModule();                                                                               \
  }                                                                                                       \
  VOR_QNTOM_ENTRY(Pos, _vor_register_##Pos)

// Binds a class to an interface, TIE form: a TIE object of the interface forwards to the class's object.
#define VOR_REGISTER_TIE_FORM(Pos, Itf, Cls, Link)                                               \
  extern "C" VOR_EXPORT VORBaseUnknown* CreateTIE##Itf##Cls(VORBaseUnknown* iObject, VORBaseUnknown* iSecond) { \
    if (Link)                                                                                             \
      if (VORBaseUnknown* found = Tie_Link(iObject, iSecond, Itf::ClassId())) return found;               \
    typedef TIE##Itf<Cls> Tie;                                                                            \
    Tie* tie = new (std::nothrow) Tie();                                                                  \
    if (!tie) return nullptr;                                                                             \
    const VORMetaClass* classMeta = Cls::MetaObject();                                                    \
    if (FAILED(Tie_Construct(tie, Tie::TieMetaObject(), iObject, classMeta->Id(), classMeta->Kind(),      \
                             &Tie::StaticCell(), &Cls::CreateItself, iSecond))) {                         \
      tie->Release();                                                                                     \
      return nullptr;                                                                                     \
    }                                                                                                     \
    if (Link) tie->AddRef(); /* a stack TIE already holds its caller's reference */                      \
    return tie;                                                                                           \
  }                                                                                                       \
  static VOROMModule* _vor_register_##Pos() {                                                             \
    const VORMetaClass* itf = Itf::MetaObject();                                                          \
    const VORMetaClass* cls = Cls::MetaObject();                                                          \
    VORFillDictionary::Register(cls, itf, &CreateTIE##Itf##Cls, nullptr, 1);                              \
    return VORThisModule();                                                                               \
  }                                                                                                       \
  [[maybe_unused]] static const bool _vor_tie_name_##Pos = qnt::internal::fct_DeclareClassName("TIE" #Itf #Cls); \
  VOR_QNTOM_ENTRY(Pos, _vor_register_##Pos)

#define VOR_REGISTER_TIE(Pos, Itf, Cls) VOR_REGISTER_TIE_FORM(Pos, Itf, Cls, true)
// The stack-context TIE: made anew for every request.
#define VOR_REGISTER_TIE_STACK(Pos, Itf, Cls) VOR_REGISTER_TIE_FORM(Pos, Itf, Cls, false)

// Declares an interface the module defines.
#define VOR_DECLARE_MODULE_INTERFACE(Pos, Itf)                           \
  static VOROMModule* _vor_register_##Pos() {                            \
    VORFillDictionary::Register(Itf::ClassId(), Itf::MetaObject());      \
    return VORThisModule();                                              \
  }                                                                      \
  VOR_QNTOM_ENTRY(Pos, _vor_register_##Pos)
