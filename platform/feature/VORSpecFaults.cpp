/*
 * Makes chosen attribute accesses and feature copies fail on demand. The setters store countdowns
 * in one mutex-guarded state for the process, and the _Take calls step them down as accesses
 * happen, answering true when the access at hand must fail. Read and write faults sit in a table
 * by feature and attribute, while the running count of writes and the copy faults stand beside it.
 * The atomic flag lets attribute accesses return without the lock as long as neither a table entry
 * nor a count has been set.
 */
#include "VORSpecFaults.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {
// The skipped accesses are used up before the failing ones. With skip 2 and fail 1, Take answers
// false, false, true, then false for good; with fail -1 it stays true once the skips are spent.
struct Countdown {
  int skip = 0;
  int fail = 0;  // -1: every one
  bool Take() {
    if (fail == 0) return false;
    if (skip > 0) {
      --skip;
      return false;
    }
    if (fail > 0) --fail;
    return true;
  }
};

struct Fault {
  Countdown reads;
  Countdown writes;
};

struct Faults {
  std::mutex mutex;
  // By feature identity and attribute name; the empty name stands for every attribute.
  std::map<std::pair<const VORBaseUnknown*, std::string>, Fault> table;
  // Lets every access of a run without faults skip the lock.
  std::atomic<bool> any{false};
  // The count of every write: on or off, how many so far, and which one fails.
  bool counting = false;
  int counted = 0;
  int failNth = 0;
  // Copies made by clones; checked under the lock, a clone being no hot path.
  Countdown copies;
};

Faults& TheFaults() {
  // Allocated once and not deleted, so a feature destroyed during static destruction can still
  // call _Forget.
  static Faults* faults = new Faults;
  return *faults;
}

const VORBaseUnknown* Identity(const VORBaseUnknown* iFeature) { return iFeature ? iFeature->GetImpl() : nullptr; }

void Set(VORBaseUnknown* iFeature, const char* iName, int iCount, int iAfter, bool iReads) {
  // A null feature stands for every feature, those not made yet included.
  const VORBaseUnknown* identity = Identity(iFeature);
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  Fault& fault = f.table[{identity, iName ? iName : ""}];
  Countdown& countdown = iReads ? fault.reads : fault.writes;
  countdown.fail = iCount < 0 ? -1 : iCount;
  countdown.skip = iAfter > 0 ? iAfter : 0;
  f.any = true;
}

bool Take(const VORBaseUnknown* iFeature, const char* iName, bool iReads) {
  Faults& f = TheFaults();
  if (!f.any.load(std::memory_order_relaxed)) return false;
  const VORBaseUnknown* identity = Identity(iFeature);
  std::lock_guard<std::mutex> lock(f.mutex);
  // Looks from the narrowest entry to the widest: feature and name, feature alone, name alone,
  // then neither. An entry still skipping does not end the search, so one access can step down
  // several countdowns.
  for (const VORBaseUnknown* owner : {identity, static_cast<const VORBaseUnknown*>(nullptr)})
    for (const std::string& name : {std::string(iName ? iName : ""), std::string()}) {
      auto found = f.table.find({owner, name});
      if (found == f.table.end()) continue;
      if ((iReads ? found->second.reads : found->second.writes).Take()) return true;
      // With an empty name both inner passes would hit the same entry and step it twice.
      if (name.empty()) break;
    }
  return false;
}
}  // namespace

void VORSpecFaults::FailReads(VORBaseUnknown* iFeature, const char* iName, int iCount, int iAfter) {
  Set(iFeature, iName, iCount, iAfter, true);
}

void VORSpecFaults::FailWrites(VORBaseUnknown* iFeature, const char* iName, int iCount, int iAfter) {
  Set(iFeature, iName, iCount, iAfter, false);
}

void VORSpecFaults::CountWrites(int iFailNth) {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.counting = true;
  f.counted = 0;
  f.failNth = iFailNth > 0 ? iFailNth : 0;
  f.any = true;
}

int VORSpecFaults::WritesCounted() {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  return f.counted;
}

void VORSpecFaults::FailCopies(int iCount, int iSkip) {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.copies.fail = iCount < 0 ? -1 : iCount;
  f.copies.skip = iSkip > 0 ? iSkip : 0;
}

void VORSpecFaults::Clear() {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.table.clear();
  f.copies = Countdown();
  f.counting = false;
  f.counted = 0;
  f.failNth = 0;
  f.any = false;
}

bool VORSpecFaults::_TakeRead(const VORBaseUnknown* iFeature, const char* iName) { return Take(iFeature, iName, true); }

bool VORSpecFaults::_TakeWrite(const VORBaseUnknown* iFeature, const char* iName) {
  Faults& f = TheFaults();
  if (!f.any.load(std::memory_order_relaxed)) return false;
  {
    std::lock_guard<std::mutex> lock(f.mutex);
    // The count starts at 1 for the first write, so failNth 0 matches none. A write failed here
    // returns before the table is asked and uses up no countdown there.
    if (f.counting && ++f.counted == f.failNth) return true;
  }
  return Take(iFeature, iName, false);
}

bool VORSpecFaults::_TakeCopy() {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  return f.copies.Take();
}

void VORSpecFaults::_Forget(const VORBaseUnknown* iFeature) {
  Faults& f = TheFaults();
  if (!f.any.load(std::memory_order_relaxed)) return;
  std::lock_guard<std::mutex> lock(f.mutex);
  // A feature made later at the same address would otherwise inherit these faults. Entries under
  // the null feature stay.
  for (auto it = f.table.begin(); it != f.table.end();)
    it = it->first.first == iFeature ? f.table.erase(it) : std::next(it);
  f.any = !f.table.empty() || f.counting;
}
