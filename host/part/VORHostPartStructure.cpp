/*
 * Builds a part tree in a given container, one feature at a time. The constructor defines the
 * startups and makes the root part. The public Add methods choose a type and a catalog and leave
 * the work to the private Add, which instantiates the feature and sets its father. SendChange then
 * lets the part announce a change.
 */
#include "VORHostPartStructure.h"

#include "VORHostFilterLayout.h"
#include "VORIPartRequest.h"
#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORPrtStartups.h"
#include "VORSpecCatalog.h"

namespace {
// The catalog of the host's 3D objects, where the point type derives from "HostSolid".
const char* const kHostCatalog = "HostFilterObjects.feat";
}  // namespace

void VORHostPartStructure::DefineStartups() {
  // The static runs the lambda once per process, so each constructor can call this method at
  // little cost.
  static const bool defined = [] {
    // These definitions come before the point type because its base, "HostSolid", has to exist
    // when it is defined.
    VORPrtStartups::Define();
    VORHostFilterLayout::DefineStartups();
    VORSpecAttrDefinition filterable;
    filterable.name = "Filterable";
    filterable.type = tk_integer;
    // The default is given as text although the attribute is an integer: a new point starts with
    // Filterable at 1.
    filterable.defaultValue = "1";
    VORSpecCatalog::DefineStartup(kHostCatalog, kPointType, "HostSolid", {filterable});
    return true;
  }();
  (void)defined;
}

VORHostPartStructure::VORHostPartStructure(VORIContainer* iContainer, const char* iName) : _container(iContainer) {
  // Has to precede Add, which instantiates the part from a startup defined here.
  DefineStartups();
  _part = Add(VORPrtStartups::kPart, VORPrtStartups::kCatalog, nullptr, iName);
}

VORBaseUnknown_var VORHostPartStructure::Add(const char* iType, const char* iCatalog, VORBaseUnknown* iFather,
                                             const char* iName) {
  VOROsmSUHandler handler(iType, "", iCatalog);
  VORBaseUnknown_var feature;
  handler.Instanciate(feature, _container, VORUnicodeString(iName));
  VORISpecObject_var spec(feature);
  // Without a father the feature simply lies in the container, as the root part does. If the
  // feature could not be made, spec is null too and the empty handle is returned.
  if (spec && iFather) spec->SetFather(iFather);
  return feature;
}

VORBaseUnknown_var VORHostPartStructure::AddBody(VORBaseUnknown* iFather, const char* iName) {
  return Add(VORPrtStartups::kBody, VORPrtStartups::kCatalog, iFather, iName);
}

VORBaseUnknown_var VORHostPartStructure::AddGeometricalSet(VORBaseUnknown* iFather, const char* iName) {
  return Add(VORPrtStartups::kGeometricalSet, VORPrtStartups::kCatalog, iFather, iName);
}

VORBaseUnknown_var VORHostPartStructure::AddOrderedGeometricalSet(VORBaseUnknown* iFather, const char* iName) {
  return Add(VORPrtStartups::kOrderedGeometricalSet, VORPrtStartups::kCatalog, iFather, iName);
}

VORBaseUnknown_var VORHostPartStructure::AddPoint(VORBaseUnknown* iFather, const char* iName) {
  // Points come from the host's own catalog, while the other Add methods use the part modeler's.
  return Add(kPointType, kHostCatalog, iFather, iName);
}

VORBaseUnknown_var VORHostPartStructure::AddWireframe(const char* iType, VORBaseUnknown* iFather, const char* iName,
                                                      int iDimension) {
  VORBaseUnknown_var feature = Add(iType, VORPrtStartups::kCatalog, iFather, iName);
  // The dimension is stored as given and not compared with the type: AddWireframe("GSMPlane",
  // father, "Plane", 2) writes 2. The test for a feature keeps a failed creation from being
  // written to.
  if (feature) VORMelAttrAccessToolbox::SetInteger(feature, "Dimension", iDimension);
  return feature;
}

int VORHostPartStructure::SendChange() const {
  VORIPartRequest_var request(_part);
  // Answers 0 when the part could not be made or does not offer VORIPartRequest; otherwise the
  // value is the request's own.
  return request ? request->SendPartChange() : 0;
}
