/*
 * Declares the part modeler's types and their attributes in one catalog. The part has no
 * attributes here, the three tools share one set, the four GSM wireframe types share another, and
 * the sketch extends that one. Other classes read these attributes by name, so a name changed here
 * must change there too.
 */
#include "VORPrtStartups.h"

#include "VORSpecCatalog.h"

void VORPrtStartups::Define() {
  // A local static is initialised once, even when first calls run concurrently, so later calls to
  // Define declare nothing again.
  static const bool defined = [] {
    auto integer = [](const char* iName, const char* iDefault) {
      VORSpecAttrDefinition attribute;
      attribute.name = iName;
      attribute.type = tk_integer;
      attribute.defaultValue = iDefault;
      return attribute;
    };
    const std::vector<VORSpecAttrDefinition> tool{integer("Deactivated", "0"), integer("Hidden", "0"),
                                                  integer("BodyVisu", "1")};
    VORSpecCatalog::DefineStartup(kCatalog, kPart, nullptr, {});
    VORSpecCatalog::DefineStartup(kCatalog, kBody, nullptr, tool);
    VORSpecCatalog::DefineStartup(kCatalog, kGeometricalSet, nullptr, tool);
    VORSpecCatalog::DefineStartup(kCatalog, kOrderedGeometricalSet, nullptr, tool);
    VORSpecAttrDefinition absorbedBy, children, master;
    absorbedBy.name = "AbsorbedBy";
    absorbedBy.type = tk_specobject;
    children.name = "Children";
    children.type = tk_specobject;
    // A feature can have several users, while its absorbing feature and its master are single
    // references.
    children.list = true;
    master.name = "Master";
    master.type = tk_specobject;
    // Dimension 1 is only the shared default: a feature standing for a point needs 0 and one for a
    // surface 2, or GetVisibleFeatures lists it among the curves.
    const std::vector<VORSpecAttrDefinition> wire{integer("Dimension", "1"), integer("Behavior3D", "1"),
                                                  integer("Hidden", "0"), absorbedBy, children, master};
    for (const char* type : {"GSMZeroDim", "GSMMonoDim", "GSMBiDim", "GSMPlane"})
      VORSpecCatalog::DefineStartup(kCatalog, type, nullptr, wire);
    // A sketch also holds its absolute axis feature, which gives the sketch its 3D position.
    VORSpecAttrDefinition absoluteAxis;
    absoluteAxis.name = "AbsoluteAxis";
    absoluteAxis.type = tk_specobject;
    // Its 2D geometry is aggregated in "Geometry"; "PositioningType" 5 is a sketch placed by its axis alone.
    VORSpecAttrDefinition geometry;
    geometry.name = "Geometry";
    geometry.type = tk_specobject;
    geometry.list = true;
    geometry.aggregate = true;
    // Works on a copy, since wire is const and the additions belong to the sketch alone.
    std::vector<VORSpecAttrDefinition> sketch = wire;
    sketch.push_back(absoluteAxis);
    sketch.push_back(geometry);
    sketch.push_back(integer("PositioningType", "5"));
    VORSpecCatalog::DefineStartup(kCatalog, "PRTSketch", nullptr, sketch);
    return true;
  }();
  (void)defined;
}
