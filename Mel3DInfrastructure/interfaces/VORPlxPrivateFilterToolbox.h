// Part-tree tests shared by the filterables of a part's bodies, geometrical sets and wireframe features.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORPlxPrivateFilterToolbox {
 public:
  // The nearest father of the object that is a tool (a body or a geometrical set), or null.
  static VORBaseUnknown_var GetFatherTool(VORBaseUnknown* iContext, VORBaseUnknown* iObject);
  // S_OK when active, S_FALSE when its mechanical properties report it deactivated.
  static HRESULT IsActiv(VORBaseUnknown* iObject);
  // S_OK when the body sits directly in the part and is shown as a body.
  static HRESULT IsBodyDirectChild(VORBaseUnknown* iPart, VORBaseUnknown* iBody);
  // S_OK when the object lies in a chain of non-ordered geometrical sets whose top one sits in the context part.
  static HRESULT IsInAGeometricalSet(VORBaseUnknown* iContextPart, VORBaseUnknown* iObject);
  // S_OK when the object's father is the part.
  static HRESULT IsObjectDirectPartChild(VORBaseUnknown* iPart, VORBaseUnknown* iObject);

 private:
  static VORBaseUnknown_var GetFatherGeometricalSet(VORBaseUnknown* iContext, VORBaseUnknown* iObject);
  static VORBaseUnknown_var GetContextPart(VORBaseUnknown* iContextPart, VORBaseUnknown* iObject);
};
