/*
 * Answers each tolerance query on a "ViewPlx" feature from a VORMelTolerances built on the spot
 * for scale 1.0, keeping no state.
 */
#include "VORHostViewTolerances.h"

VOR_IMPLEMENT_CLASS(VORHostViewTolerances, CodeExtension, VORIMelTolerancesManager, "ViewPlx")

VORHostViewTolerances::VORHostViewTolerances() = default;
VORHostViewTolerances::~VORHostViewTolerances() = default;

double VORHostViewTolerances::GetTolerance(MelToleranceType iType) { return VORMelTolerances(1.0).GetTolerance(iType); }

VOR_REGISTER_BOA(0202, VORIMelTolerancesManager, VORHostViewTolerances)
