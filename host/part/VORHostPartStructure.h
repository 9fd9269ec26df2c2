// A sample part in a layout's container: the part, its bodies, geometrical sets and wireframe points, built
// feature by feature under the fathers a test names.
#pragma once
#include "VORIContainer.h"

class VOR_EXPORT VORHostPartStructure {
 public:
  // The point type: a host 3D object ("HostSolid") that the part modeler also takes as a geometrical element.
  static constexpr const char* kPointType = "HostWirePoint";

  VORHostPartStructure(VORIContainer* iContainer, const char* iName = "Part");
  VORBaseUnknown* Part() const { return _part; }
  VORBaseUnknown_var AddBody(VORBaseUnknown* iFather, const char* iName);
  VORBaseUnknown_var AddGeometricalSet(VORBaseUnknown* iFather, const char* iName);
  VORBaseUnknown_var AddOrderedGeometricalSet(VORBaseUnknown* iFather, const char* iName);
  VORBaseUnknown_var AddPoint(VORBaseUnknown* iFather, const char* iName);
  // A feature of one of the part modeler's wireframe types ("PRTSketch", "GSMMonoDim", "GSMPlane"...).
  VORBaseUnknown_var AddWireframe(const char* iType, VORBaseUnknown* iFather, const char* iName, int iDimension);
  // The part's change event, as the part modeler sends it after an update.
  int SendChange() const;

  static void DefineStartups();

 private:
  VORBaseUnknown_var Add(const char* iType, const char* iCatalog, VORBaseUnknown* iFather, const char* iName);

  VORIContainer_var _container;
  VORBaseUnknown_var _part;
};
