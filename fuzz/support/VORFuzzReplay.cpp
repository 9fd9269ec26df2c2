// Replays every file of a seed corpus through a fuzz target, for ctest; fails when an input leaves an object alive.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "VORLiveObjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);
// A target that keeps one document for the whole process builds it here, as libFuzzer would call it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* ioArgc, char*** ioArgv);

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <corpus folder or file>...\n", argv[0]);
    return 2;
  }
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path path = argv[i];
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.push_back(path);
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "empty corpus\n");
    return 2;
  }
  // What the target keeps for the whole process is made before the mark: only what an input leaves counts.
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  VORLiveObjects::Mark();
  for (const auto& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  auto alive = VORLiveObjects::DescribeSinceMark();
  for (const auto& line : alive) std::fprintf(stderr, "left alive: %s\n", line.c_str());
  std::printf("replayed %zu inputs\n", inputs.size());
  return alive.empty() && VORLiveObjects::ReleaseErrors() == 0 ? 0 : 1;
}
