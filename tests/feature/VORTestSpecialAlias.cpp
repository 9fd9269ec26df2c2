/*
 * Puts "Special:" in front of the alias that VOREOsmAlias computes, for both late types.
 */
#include "VORTestSpecialAlias.h"

VOR_IMPLEMENT_CLASS(VORTestSpecialAlias, CodeExtension, VOREOsmAlias, "TestSpecial", "TestContainerType")
VOR_REGISTER_BOA(0002, VORIAlias, VORTestSpecialAlias)

VORUnicodeString VORTestSpecialAlias::GetAlias() { return VORUnicodeString("Special:") + VOREOsmAlias::GetAlias(); }
