/*
 * Creates bags whose destructor releases no shown object, since that link is weak.
 */
#include "VOR3DFinalPLMBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOR3DFinalPLMBagRep, Implementation, VOR3DBagRep)

VOR3DFinalPLMBagRep* VOR3DFinalPLMBagRep::CreateRep() { return new (std::nothrow) VOR3DFinalPLMBagRep(); }

VOR3DFinalPLMBagRep::~VOR3DFinalPLMBagRep() = default;
