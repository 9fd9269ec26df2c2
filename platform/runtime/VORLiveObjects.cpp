/*
 * Tracks component objects from birth to death and delays the reuse of their memory. Objects enter
 * and leave a shared list, each numbered at birth, so that a mark can separate older objects from
 * newer ones when the list is summed up by class. Freed blocks pass through a ring before they go
 * back to the heap, and releases of dead objects are counted and logged. One mutex guards all this
 * state.
 */
#include "VORLiveObjects.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <vector>

#include "VORSysLog.h"

namespace {
// Freed component objects stay allocated this long, so that a late Release meets a dead object, not reused memory.
constexpr std::size_t kQuarantine = 1u << 14;

struct Census {
  std::mutex mutex;
  // Live objects in no order; an object's _vorCensusIndex is its place, so adding and removing cost O(1).
  std::vector<VORBaseUnknown*> live;
  uint64_t births = 0;
  uint64_t mark = 0;
  void* quarantine[kQuarantine] = {};
  std::size_t next = 0;
  std::size_t releaseErrors = 0;
};

Census& TheCensus() {
  // Never destroyed: objects may die during static destruction.
  static Census* census = new Census;
  return *census;
}

std::vector<std::string> Describe(bool iSinceMark) {
  Census& c = TheCensus();
  std::vector<VORBaseUnknown*> objects;
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    for (VORBaseUnknown* o : c.live)
      if (!iSinceMark || o->_vorBirth > c.mark) objects.push_back(o);
  }
  // The map sums objects by class name and sorts the lines: two objects of class Part give one
  // line, "Part x 2".
  std::map<std::string, int> counts;
  for (VORBaseUnknown* o : objects) ++counts[o->IsA()];
  std::vector<std::string> lines;
  for (auto& [name, count] : counts) lines.push_back(name + " x " + std::to_string(count));
  return lines;
}
}  // namespace

std::size_t VORLiveObjects::Count() {
  Census& c = TheCensus();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.live.size();
}

// The leading :: picks the file's own function; inside this member the plain name would find only
// the members called Describe.
std::vector<std::string> VORLiveObjects::Describe() { return ::Describe(false); }
std::vector<std::string> VORLiveObjects::DescribeSinceMark() { return ::Describe(true); }

void VORLiveObjects::Mark() {
  Census& c = TheCensus();
  std::lock_guard<std::mutex> lock(c.mutex);
  // Births are numbered from 1 and deaths do not lower the number. With 5 births at the mark,
  // object 5 is left out of DescribeSinceMark and object 6 is reported.
  c.mark = c.births;
}

std::size_t VORLiveObjects::ReleaseErrors() {
  Census& c = TheCensus();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.releaseErrors;
}

void VORLiveObjects::ResetReleaseErrors() {
  Census& c = TheCensus();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.releaseErrors = 0;
}

void VORLiveObjects::_Add(VORBaseUnknown* iObject) {
  Census& c = TheCensus();
  std::lock_guard<std::mutex> lock(c.mutex);
  iObject->_vorCensusIndex = static_cast<uint32_t>(c.live.size());
  iObject->_vorBirth = ++c.births;
  c.live.push_back(iObject);
}

void VORLiveObjects::_Remove(VORBaseUnknown* iObject) {
  Census& c = TheCensus();
  std::lock_guard<std::mutex> lock(c.mutex);
  uint32_t index = iObject->_vorCensusIndex;
  // An object whose index does not lead back to itself is not in the list, and removing it changes
  // nothing.
  if (index >= c.live.size() || c.live[index] != iObject) return;
  VORBaseUnknown* last = c.live.back();
  // The last object fills the gap and must learn its new place: removing A from A, B, C leaves C,
  // B with C at index 0.
  c.live[index] = last;
  last->_vorCensusIndex = index;
  c.live.pop_back();
}

void VORLiveObjects::_ReportDeadRelease(const VORBaseUnknown* iObject) {
  {
    Census& c = TheCensus();
    std::lock_guard<std::mutex> lock(c.mutex);
    ++c.releaseErrors;
  }
  // The lock is released by now, so logging does not hold up the census. Only the address is
  // printed; the dead object is not read.
  char text[128];
  std::snprintf(text, sizeof text, "Release of a component object already destroyed @=%p", static_cast<const void*>(iObject));
  VORSysLogError(text);
}

void* VORLiveObjects::_Allocate(std::size_t iSize, bool iNoThrow) {
  // malloc(0) may answer null, which would look like a lack of memory, so at least one byte is
  // asked for.
  void* p = std::malloc(iSize ? iSize : 1);
  if (!p && !iNoThrow) throw std::bad_alloc();
  return p;
}

void VORLiveObjects::_Free(void* iPtr) {
  if (!iPtr) return;
  Census& c = TheCensus();
  void* evicted = nullptr;
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    // The slot holds the block freed 16384 calls earlier, or null during the first round, which
    // std::free ignores. The block must come from malloc, as _Allocate provides.
    evicted = c.quarantine[c.next];
    c.quarantine[c.next] = iPtr;
    c.next = (c.next + 1) % kQuarantine;
  }
  std::free(evicted);
}
