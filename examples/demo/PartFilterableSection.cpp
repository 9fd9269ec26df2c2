// Which bodies and geometrical sets of a part a layout filter may hold: only those under the filter's context
// part, and a body only while it sits directly in the part and is shown as a body; each part change re-evaluates.
#include <cstdio>

#include "DemoSections.h"
#include "VORHostFilterLayout.h"
#include "VORHostPartStructure.h"
#include "VORIMechanicalVisu.h"
#include "VORIPlxVisuFilterable.h"

namespace {
const char* Answer(HRESULT iRc) { return iRc == S_OK ? "filterable" : iRc == S_FALSE ? "not filterable" : "error"; }
}  // namespace

void PrintPartFilterableSection() {
  std::printf("== Part filterables ==\n");
  VORHostFilterLayout layout("PartLayout");
  VORHostPartStructure part(layout.Container(), "Part"), other(layout.Container(), "OtherPart");
  VORBaseUnknown_var body = part.AddBody(part.Part(), "PartBody");
  VORBaseUnknown_var inner = part.AddBody(body, "InnerBody");
  VORBaseUnknown_var set = part.AddGeometricalSet(part.Part(), "GeometricalSet");
  VORBaseUnknown_var nested = part.AddGeometricalSet(set, "NestedSet");
  VORBaseUnknown_var foreign = other.AddBody(other.Part(), "OtherBody");
  struct Row {
    const char* name;
    VORBaseUnknown* object;
  } rows[] = {{"body in the part", body},
              {"body inside a body", inner},
              {"geometrical set", set},
              {"nested geometrical set", nested},
              {"body of another part", foreign}};
  for (const Row& row : rows)
    std::printf("    %-24s %s\n", row.name,
                Answer(VORIPlxVisuFilterable_var(row.object)->IsFilterable(layout.View(), part.Part())));
  VORIMechanicalVisu_var(body)->SetBodyVisu(0);
  part.SendChange();
  std::printf("    body no longer shown as a body, after the part's change: %s\n",
              Answer(VORIPlxVisuFilterable_var(body)->IsFilterable(layout.View(), part.Part())));
}
