/*
 * Supplies the runtime class entry and the out-of-line destructor of a modification notification.
 */
#include "VORModify.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORModify, Implementation, VORModelNotification, "VORNull")

VORModify::~VORModify() = default;
