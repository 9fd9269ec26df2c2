// Key of one attribute of a feature type: its name, value type and whether it is a list.
#pragma once
#include "VORClassMacros.h"

enum VORSpecAttrType {
  tk_unknown = 0,
  tk_integer = 1,
  tk_double = 2,
  tk_boolean = 3,
  tk_string = 4,
  tk_specobject = 5,    // reference to a feature of the same document
  tk_external = 6,      // external link to a linkable object (a feature of this or another container)
  tk_link = 7           // a link object (a universal link of PLM)
};

class VOR_EXPORT VORISpecAttrKey : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISpecAttrKey)
 public:
  virtual const char* GetName() = 0;
  virtual VORSpecAttrType GetType() = 0;
  virtual int IsList() = 0;
};
VOR_DECLARE_HANDLE(VORISpecAttrKey)
