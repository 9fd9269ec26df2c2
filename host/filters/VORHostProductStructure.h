// A small product structure for assembly links: Root holds I1 (of A) and I2 (of B), and A holds I3 (of C).
#pragma once
#include "VORVar.h"

class VOR_EXPORT VORHostProductStructure {
 public:
  VORHostProductStructure();
  ~VORHostProductStructure();
  VORHostProductStructure(const VORHostProductStructure&) = delete;
  VORHostProductStructure& operator=(const VORHostProductStructure&) = delete;

  VORBaseUnknown* Root() const { return _root; }
  VORBaseUnknown* I1() const { return _i1; }
  VORBaseUnknown* I2() const { return _i2; }
  VORBaseUnknown* I3() const { return _i3; }
  // The occurrence of the root, or of the chain of instances below it (I1, then I3 ...).
  VORBaseUnknown_var Occurrence(VORBaseUnknown* iFirst = nullptr, VORBaseUnknown* iSecond = nullptr) const;
  // A descriptor of the occurrence, and a new assembly-link object that holds it.
  VORBaseUnknown_var Descriptor(VORBaseUnknown* iOccurrence) const;
  VORBaseUnknown_var CreateASMLink(VORBaseUnknown* iOccurrence) const;
  // Takes an instance out of its father reference; the PLM modeler tells its listeners.
  void RemoveInstance(VORBaseUnknown* iInstance);

 private:
  VORBaseUnknown_var _root;
  VORBaseUnknown_var _a;
  VORBaseUnknown_var _b;
  VORBaseUnknown_var _c;
  VORBaseUnknown_var _i1;
  VORBaseUnknown_var _i2;
  VORBaseUnknown_var _i3;
};
