/*
 * Registers a visitor class whose behaviour comes from its adapter base.
 */
#include "__VORPlxCleanMetaVisitor.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(__VORPlxCleanMetaVisitor, Implementation, VORIVisitor, "VORNull")
VOR_REGISTER_BOA(0038, VORIVisitor, __VORPlxCleanMetaVisitor)
