// How a host turns filtered paths into display overrides: one path shown, one lowlit with the user's colour,
// one moved and half transparent, one in the custom style 3.
#include <cstdio>
#include <vector>

#include "DemoSections.h"
#include "VORMelFilterToolbox.h"
#include "VORPathElement.h"
#include "VORPlxVisAnnotationManager.h"
#include "VORSettingRepository.h"
#include "VORVisAnnotation.h"

// Registers one two-element path four times in a single annotation, each time with other settings,
// then reads the stored values back by index and prints flags, colour and whether a matrix came
// along. The lowlight colour is written to the settings repository first, so it is in place before
// any path is added. The four additions and the title list share one order, so they have to be
// changed together.
void PrintAnnotationSection() {
  std::printf("== Annotations of filtered paths ==\n");
  VORSettingRepository::GetRepository("VisualizationRepository")->WriteSetting("Lowlight", std::vector<int>{128, 128, 160});

  VORVisAnnotation* annotation = new VORVisAnnotation;
  VORPathElement* path = new VORPathElement;
  VORPathElement* leaf = new VORPathElement;
  path->AddChildElement(leaf);

  const VOR4x4Matrix identity;
  // The first three vectors are the unit axes and the last moves by 10 along x, so this matrix
  // shifts without turning or scaling.
  const VOR4x4Matrix moved(VORMathVector(1, 0, 0), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1),
                           VORMathVector(10, 0, 0));
  VORMelFilterToolbox::AddPathToVisFilter(*annotation, *path, 1, 1, 0, 0, 0, -1, -1, -1, 0, -1, 0, identity);
  VORMelFilterToolbox::AddPathToVisFilter(*annotation, *path, 1, 1, 1, 0, 0, -1, -1, -1, 0, -1, 0, identity);
  // Red is 255, 0, 0 and the alpha 128; each is followed by a 1 where the other calls pass -1
  // values and a 0.
  VORMelFilterToolbox::AddPathToVisFilterWithUncut(*annotation, *path, 1, 0, 0, 1, 0, 0, 255, 0, 0, 1, 128, 1,
                                                   moved);
  VORMelFilterToolbox::AddPathToVisFilter(*annotation, *path, 1, 1, 0, 3, 0, -1, -1, -1, 0, -1, 0, identity);

  const char* titles[] = {"shown", "lowlight", "red, alpha 128, moved, uncut", "style 3"};
  // The annotation's own count drives the loop while titles has four entries, so a fifth path
  // needs a fifth title.
  for (int i = 0; i < annotation->GetPathCount(); ++i) {
    const VORVisAnnotationValue* value = annotation->GetValue(i);
    std::printf("    %-30s flags 0x%08x colour 0x%08x%s\n", titles[i], value->GetFlags(), value->GetColor(),
                value->GetMatrix() ? " with matrix" : "");
  }
  // Given up only after the loop, because the value pointers read there come from the annotation.
  leaf->Release();
  path->Release();
  annotation->Release();
}
