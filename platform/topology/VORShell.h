// A domain of dimension 2 made of faces; closed when it bounds a volume without gap.
#pragma once
#include "VORDomain.h"

class VOR_EXPORT VORShell : public VORDomain {
  VOR_DECLARE_CLASS(VORShell)
 public:
  explicit VORShell(bool iClosed = false) : VORDomain(2), _closed(iClosed) {}
  // A new shell with a reference for the caller.
  static VORShell* Create(bool iClosed);
  bool IsClosed() const { return _closed; }

 private:
  bool _closed;
};
