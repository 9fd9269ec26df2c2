/*
 * Gives the iterator base's virtual destructor its single out-of-line definition.
 */
#include "VORSpecIterator.h"

VORSpecIterator::~VORSpecIterator() = default;
