// Small helpers shared by the filter sources: pointers in trace and assertion texts.
#pragma once

// Trace formats print pointers in full with VOR_PTR_FMT; the argument must be a plain void pointer.
#define VOR_PTR(iPointer) static_cast<const void*>(iPointer)
