// The status listeners of one filterable object.
#pragma once
#include "VORObservable.h"

class VORPlxFilterableObservable : public VORMelObservable {
 public:
  VORPlxFilterableObservable() : VORMelObservable("Plx_FILTER") {}
};
