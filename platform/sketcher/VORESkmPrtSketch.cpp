/*
 * Rebuilds the sketch's domains on each call, with the sketch's own length tolerance, and answers
 * their count or one of them.
 */
#include "VORESkmPrtSketch.h"

#include "VORMelTolerances.h"
#include "VORSkmDomainBuilder.h"

VOR_IMPLEMENT_CLASS(VORESkmPrtSketch, CodeExtension, VORIPrtSketch, "PRTSketch")
VOR_REGISTER_BOA(0720, VORIPrtSketch, VORESkmPrtSketch)

namespace {
std::vector<VORSkmDomain> Domains(VORBaseUnknown* iSketch) {
  std::vector<VORSkmDomain> domains;
  VORISketch_var sketch(iSketch);
  VORSkmDomainBuilder::Build(sketch, VORMelTolerances(iSketch).GetTolerance(MelTolLength), domains);
  return domains;
}
}  // namespace

int VORESkmPrtSketch::GetNbDomains() { return static_cast<int>(Domains(GetImpl()).size()); }

std::unique_ptr<VORSkmDomain> VORESkmPrtSketch::GetDomain(int iIndex) {
  // Asking for the count and then for each of 4 domains builds them 5 times.
  std::vector<VORSkmDomain> domains = Domains(GetImpl());
  if (iIndex < 1 || iIndex > static_cast<int>(domains.size())) return nullptr;
  // The local list dies on return, so the caller gets a copy; index 1 is domains[0].
  return std::make_unique<VORSkmDomain>(domains[static_cast<std::size_t>(iIndex - 1)]);
}
