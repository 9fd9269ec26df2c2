// The mathematical view of a 2D ellipse of a sketch (this sketcher draws none; the type is asked for).
#pragma once
#include "IDMCurve2D.h"

class VOR_EXPORT IDMEllipse2D : public IDMCurve2D {
  VOR_DECLARE_INTERFACE(IDMEllipse2D)
};
VOR_DECLARE_HANDLE(IDMEllipse2D)
