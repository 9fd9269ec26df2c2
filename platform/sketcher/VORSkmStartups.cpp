/*
 * Registers the sketcher's feature types in its catalog, so that features can be instantiated by
 * type name.
 */
#include "VORSkmStartups.h"

#include "VORPrtStartups.h"
#include "VORSpecCatalog.h"

void VORSkmStartups::Define() {
  // The initializer of a local static runs once, and other threads wait until it is done, so
  // Define may be called before every instantiation.
  static const bool defined = [] {
    VORPrtStartups::Define();
    auto list = [](const char* iName) {
      VORSpecAttrDefinition attribute;
      attribute.name = iName;
      attribute.type = tk_double;
      attribute.list = true;
      return attribute;
    };
    // Unlike the coordinates, the radius is a single number, and it reads 0 until it is set.
    VORSpecAttrDefinition radius;
    radius.name = "Radius";
    radius.type = tk_double;
    radius.defaultValue = "0";
    VORSpecCatalog::DefineStartup(kCatalog, kAxis, nullptr,
                                  {list("Origin"), list("HDirection"), list("VDirection")});
    VORSpecCatalog::DefineStartup(kCatalog, kLine, nullptr, {list("Start"), list("End")});
    VORSpecCatalog::DefineStartup(kCatalog, kCircle, nullptr, {list("Center"), radius});
    VORSpecCatalog::DefineStartup(kCatalog, kPolyline, nullptr, {list("Points")});
    VORSpecCatalog::DefineStartup(kCatalog, kPoint, nullptr, {list("Coord")});
    return true;
  }();
  (void)defined;
}
