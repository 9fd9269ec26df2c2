/*
 * Gives the test classes their meta-classes and registers four interface bindings for this module.
 * The class macros state kind, base and, for extensions, the late types served; the registration
 * lines then name the class that answers an interface. A principal takes its late type at
 * construction, and that type decides which extensions its queries reach.
 */
#include "RuntimeTestClasses.h"

VOR_DEFINE_MODULE()

VOR_IMPLEMENT_INTERFACE(VORITestGreeter, VORBaseUnknown, "0B5E1A01-0000-4000-8000-000000000001")
VOR_IMPLEMENT_INTERFACE(VORITestCounter, VORBaseUnknown, "0B5E1A01-0000-4000-8000-000000000002")
VOR_IMPLEMENT_INTERFACE(VORITestBoa, VORBaseUnknown, "0B5E1A01-0000-4000-8000-000000000003")
VOR_IMPLEMENT_INTERFACE(VORITestNever, VORBaseUnknown, "0B5E1A01-0000-4000-8000-000000000004")

VOR_IMPLEMENT_CLASS(VORTestPrincipal, Implementation, VORBaseUnknown)
VOR_IMPLEMENT_CLASS(VORTestDataExtension, DataExtension, VORBaseUnknown, "TestTypeA", "TestTypeB")
VOR_IMPLEMENT_CLASS(VORTestBoaExtension, CodeExtension, VORITestBoa, "TestTypeA")
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORTestNeverExtension, DataExtension, VORITestNever, "TestTypeA")
VOR_IMPLEMENT_CLASS(VORTestCreatable, Implementation, VORITestBoa)

VORTestPrincipal::VORTestPrincipal(const char* iLateType) {
  // A name not yet known gets a late-type meta-class here, so tests may invent names.
  _VORSetLateType(qnt::internal::fct_FindMetaObject(iLateType));
}

int VORTestDataExtension::s_constructed = 0;
VORTestDataExtension::VORTestDataExtension() { ++s_constructed; }
VORTestDataExtension::~VORTestDataExtension() = default;

// The dictionary test expects the bindings in the order of these lines.
VOR_REGISTER_TIE(0001, VORITestGreeter, VORTestDataExtension)
VOR_REGISTER_TIE(0002, VORITestCounter, VORTestDataExtension)
VOR_REGISTER_BOA(0003, VORITestBoa, VORTestBoaExtension)
VOR_REGISTER_BOA(0004, VORITestNever, VORTestNeverExtension)
