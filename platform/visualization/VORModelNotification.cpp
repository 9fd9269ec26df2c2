#include "VORModelNotification.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORModelNotification, Implementation, VORBaseUnknown, "VORNull")

VORModelNotification::~VORModelNotification() = default;

// The base answers null; a derived class must override this to be copyable.
VORModelNotification* VORModelNotification::Clone() const { return nullptr; }
