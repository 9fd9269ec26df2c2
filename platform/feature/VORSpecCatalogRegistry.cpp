/*
 * Finds catalog files, takes their startups in and freezes layouts for the features to be made.
 * The public calls check their names, lock _mutex and go through _LoadLocked, which parses a
 * catalog on first use and passes the batch to _Install; Define passes a batch of one the same
 * way. _catalogs owns the startups, while _byType points at the same objects by type across all
 * catalogs, so both must be filled together. Freezing comes last, in Prepare, once attributes and
 * supertypes are in place.
 */
#include "VORSpecCatalogRegistry.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "VORGetEnv.h"
#include "VORMetaClass.h"

namespace {
VORMetaClass* RootMeta() { return qnt::internal::fct_FindMetaObject(VORSpecCatalog::RootType()); }

// Asks the loader which binary holds the code of IsValidName and takes its folder: "/opt/p/lib.so"
// gives "/opt/p". The result is empty when the path is unknown or has no slash, and _FindFile then
// leaves this folder out.
std::string PlatformDirectory() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&VORSpecCatalogRegistry::IsValidName), &info) || !info.dli_fname) return {};
  std::string path = info.dli_fname;
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

VORSpecCatalogRegistry& VORSpecCatalogRegistry::Get() {
  // Startups are pointed at by features and keys until the process ends.
  static VORSpecCatalogRegistry* registry = new VORSpecCatalogRegistry;
  return *registry;
}

// The name is joined to a search folder in _FindFile, so it must not carry a path of its own. Any
// ".." is refused, even inside a name such as "a..b".
bool VORSpecCatalogRegistry::IsValidName(const char* iCatalogName) {
  if (!iCatalogName || !*iCatalogName) return false;
  std::string name = iCatalogName;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

// Folders are compared as written, so "/a" and "/a/" count as two. A new folder has no effect on a
// catalog already taken in, since that one is not searched for again.
void VORSpecCatalogRegistry::AddSearchFolder(const char* iFolder) {
  if (!iFolder || !*iFolder) return;
  std::lock_guard<std::recursive_mutex> lock(_mutex);
  for (const std::string& folder : _folders)
    if (folder == iFolder) return;
  _folders.emplace_back(iFolder);
}

// The first folder that holds a regular file of the name wins, so the order in which the folders
// are gathered is the order of precedence.
std::string VORSpecCatalogRegistry::_FindFile(const std::string& iCatalogName) const {
  std::vector<std::string> folders = _folders;
  if (const char* path = VORGetEnv("VOR_CATALOG_PATH")) {
    std::string dirs = path;
    std::size_t start = 0;
    // An empty piece is skipped: "/a::/b" adds "/a" and "/b". The last piece has no colon after it
    // and ends the loop.
    while (start <= dirs.size()) {
      std::size_t colon = dirs.find(':', start);
      std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
      if (!dir.empty()) folders.push_back(dir);
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
  std::string own = PlatformDirectory();
  if (!own.empty()) folders.push_back(own);
  for (const std::string& folder : folders) {
    std::filesystem::path candidate = std::filesystem::path(folder) / iCatalogName;
    // With an error code the test does not throw for a folder that cannot be read; the search just
    // moves on to the next one.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  return {};
}

// The caller holds _mutex. Only a catalog that _Install accepted is in _catalogs, so one that was
// missing or refused is looked for and read again at the next call.
HRESULT VORSpecCatalogRegistry::_LoadLocked(const std::string& iCatalogName, std::string& oMessage) {
  if (_catalogs.count(iCatalogName)) return S_OK;
  std::string file = _FindFile(iCatalogName);
  if (file.empty()) {
    oMessage = "catalog " + iCatalogName + " not found";
    // Kept apart from E_FAIL because callers differ: Load reports a missing file as a failure,
    // Define goes on without one, and _Find gives null. FAILED does not catch S_FALSE, so each
    // caller has to treat it explicitly.
    return S_FALSE;
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    oMessage = "catalog " + iCatalogName + " cannot be read from " + file;
    return E_FAIL;
  }
  std::stringstream text;
  text << stream.rdbuf();
  std::vector<VORSpecCatalogParser::Startup> startups;
  if (FAILED(VORSpecCatalogParser::Parse(text.str(), iCatalogName, startups, oMessage))) return E_FAIL;
  // A file without startups is installed too, which marks the catalog as known.
  return _Install(iCatalogName, startups, oMessage);
}

HRESULT VORSpecCatalogRegistry::Load(const char* iCatalogName, std::string* oMessage) {
  std::string message;
  HRESULT rc = E_FAIL;
  if (!IsValidName(iCatalogName)) {
    message = std::string("bad catalog name \"") + (iCatalogName ? iCatalogName : "") + "\"";
  } else {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    rc = _LoadLocked(iCatalogName, message);
    if (rc == S_FALSE) rc = E_FAIL;
  }
  if (oMessage) *oMessage = FAILED(rc) ? message : std::string();
  return rc;
}

// Follows the supertypes of each startup and marks the types on the way. Meeting a type marked
// Walking means that the current walk has come back on itself. For C : A, A : B, B : A the walk
// goes C, A, B and meets A again, so A and B are on the cycle and C, which only leads to it, is
// not.
std::unordered_set<std::string> VORSpecCatalogRegistry::_TypesOnCycles(
    const std::vector<VORSpecCatalogParser::Startup>& iBatch) const {
  // Names are viewed, not copied: they stay in the batch, the startups and the meta-classes during the walk.
  // Supertypes by name: the batch being taken in, then the startups already known, then the late types' bases.
  std::unordered_map<std::string_view, std::string_view> batch;
  batch.reserve(iBatch.size());
  for (const VORSpecCatalogParser::Startup& startup : iBatch)
    if (!startup.superType.empty()) batch.emplace(startup.type, startup.superType);
  // The batch comes first because its startups are in neither _byType nor the late types yet. An
  // empty name ends the walk.
  auto superOf = [&](std::string_view iType) -> std::string_view {
    auto inBatch = batch.find(iType);
    if (inBatch != batch.end()) return inBatch->second;
    const std::string type(iType);
    auto known = _byType.find(type);
    if (known != _byType.end()) return known->second->SuperType();
    const VORMetaClass* meta = VORLookupMetaObject(type.c_str());
    if (meta && meta->Base() && meta->Base()->Kind() == LateTypeKind) return meta->Base()->Name();
    return {};
  };
  // Each type is walked through once: a walk stops at a type an earlier walk finished.
  enum class Mark { Walking, Done };
  std::unordered_map<std::string_view, Mark> marks;
  marks.reserve(iBatch.size());
  std::unordered_set<std::string> onCycles;
  std::vector<std::string_view> path;
  for (const VORSpecCatalogParser::Startup& startup : iBatch) {
    path.clear();
    std::string_view current = startup.type;
    while (!current.empty()) {
      auto mark = marks.find(current);
      if (mark != marks.end()) {
        // Goes back along the path to where the loop was entered, so the types before that point
        // are left out. A type marked Done was settled by an earlier walk and needs nothing more.
        if (mark->second == Mark::Walking)
          for (auto it = path.rbegin(); it != path.rend(); ++it) {
            onCycles.emplace(*it);
            if (*it == current) break;
          }
        break;
      }
      marks.emplace(current, Mark::Walking);
      path.push_back(current);
      current = superOf(current);
    }
    for (std::string_view type : path) marks[type] = Mark::Done;
  }
  return onCycles;
}

// Works in two passes: the first only checks and notes in fresh which startups are new, the second
// makes or extends them. A check added later belongs in the first pass, since the second has no
// way to undo what it did.
HRESULT VORSpecCatalogRegistry::_Install(const std::string& iCatalogName,
                                         const std::vector<VORSpecCatalogParser::Startup>& iStartups,
                                         std::string& oMessage) {
  auto catalog = _catalogs.find(iCatalogName);
  auto fail = [&](const VORSpecCatalogParser::Startup& iStartup, const std::string& iReason) {
    oMessage = iCatalogName + (iStartup.line ? ":" + std::to_string(iStartup.line) : std::string()) + ": " + iReason;
    return E_FAIL;
  };
  // Every check first, so that a catalog is taken in whole or not at all: no late type is named before the last
  // check has passed, so a refused catalog leaves nothing behind.
  std::vector<bool> fresh(iStartups.size(), false);
  const std::unordered_set<std::string> onCycles = _TypesOnCycles(iStartups);
  for (std::size_t i = 0; i < iStartups.size(); ++i) {
    const VORSpecCatalogParser::Startup& startup = iStartups[i];
    VORSpecStartupType* existing = nullptr;
    // A startup this catalog already has is extended, not replaced. An empty supertype leaves the
    // present one as it is; a different one is refused.
    if (catalog != _catalogs.end()) {
      auto found = catalog->second.startups.find(startup.type);
      if (found != catalog->second.startups.end()) existing = found->second.get();
    }
    std::string reason;
    if (existing) {
      if (!startup.superType.empty() && startup.superType != existing->SuperType())
        return fail(startup, "startup " + startup.type + " already derives from \"" + existing->SuperType() + "\"");
      if (FAILED(existing->CheckAttributes(startup.attributes, reason))) return fail(startup, reason);
      continue;
    }
    // Late types are found by name alone, so a type may belong to one catalog only. Startups of
    // this catalog were handled above, hence a hit here comes from another.
    auto other = _byType.find(startup.type);
    if (other != _byType.end())
      return fail(startup, "startup " + startup.type + " is defined in catalog " + other->second->Catalog());
    if (startup.type == VORSpecCatalog::RootType()) return fail(startup, startup.type + " is the root type");
    // Known by name even before the class's meta-class is built, which may be long after this catalog is read.
    if (VORIsClassName(startup.type.c_str())) return fail(startup, startup.type + " is the name of a class");
    if (!startup.superType.empty()) {
      if (VORIsClassName(startup.superType.c_str()))
        return fail(startup, startup.superType + " is the name of a class");
      if (onCycles.count(startup.type))
        return fail(startup, "startup " + startup.type + " would derive from itself");
    }
    if (!startup.attributes.empty()) {
      // A throwaway startup without a meta-class, made just to run the attribute checks before
      // anything is registered.
      const VORSpecStartupType probe(startup.type, iCatalogName, startup.superType, nullptr);
      if (FAILED(probe.CheckAttributes(startup.attributes, reason))) return fail(startup, reason);
    }
    fresh[i] = true;
  }
  // Registers the catalog, even for an empty batch; from here on _LoadLocked takes it as read.
  Catalog& target = _catalogs[iCatalogName];
  target.startups.reserve(target.startups.size() + iStartups.size());
  _byType.reserve(_byType.size() + iStartups.size());
  VORMetaClass* root = RootMeta();
  for (std::size_t i = 0; i < iStartups.size(); ++i) {
    const VORSpecCatalogParser::Startup& startup = iStartups[i];
    if (!fresh[i]) {
      target.startups[startup.type]->AddAttributes(startup.attributes);
      continue;
    }
    VORMetaClass* meta = qnt::internal::fct_FindMetaObject(startup.type.c_str());
    auto made = std::make_unique<VORSpecStartupType>(startup.type, iCatalogName, startup.superType, meta);
    made->AddAttributes(startup.attributes);
    if (startup.superType.empty()) {
      meta->_SetBase(root);
    } else {
      // Startups may come in any order. If "B : A" precedes "A : Z", A is first hung under the
      // root, then gets Z as its base when its own turn comes.
      VORMetaClass* superMeta = qnt::internal::fct_FindMetaObject(startup.superType.c_str());
      meta->_SetBase(superMeta);
      // A supertype that no catalog defines yet hangs under the root until one does.
      if (!superMeta->Base() && superMeta != root) superMeta->_SetBase(root);
    }
    // The plain pointer has to be taken before the move below empties made. It stays good because
    // the catalog holds the startup by unique_ptr, whatever the map does with its buckets.
    _byType[startup.type] = made.get();
    target.startups[startup.type] = std::move(made);
  }
  return S_OK;
}

HRESULT VORSpecCatalogRegistry::Define(const char* iCatalogName, const char* iType, const char* iSuperType,
                                       const std::vector<VORSpecAttrDefinition>& iAttributes,
                                       std::string* oMessage) {
  std::string message;
  HRESULT rc = E_FAIL;
  if (!IsValidName(iCatalogName)) {
    message = std::string("bad catalog name \"") + (iCatalogName ? iCatalogName : "") + "\"";
  } else if (!iType || !*iType) {
    message = "a startup needs a type";
  } else {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    // Reading the file first lets the definition extend what the file holds. Were the catalog
    // installed from code before that, its file would count as read and be ignored.
    rc = _LoadLocked(iCatalogName, message);
    if (rc == S_FALSE) rc = S_OK;  // a catalog made from code only
    if (SUCCEEDED(rc)) {
      VORSpecCatalogParser::Startup startup;
      startup.type = iType;
      startup.superType = iSuperType ? iSuperType : "";
      startup.attributes = iAttributes;
      std::string text = std::string("startup ") + iType + (startup.superType.empty() ? "" : " : " + startup.superType);
      std::vector<VORSpecCatalogParser::Startup> parsed;
      // The same rules as a catalog file for the names.
      if (FAILED(VORSpecCatalogParser::Parse(text, iCatalogName, parsed, message))) {
        rc = E_FAIL;
      } else {
        // The startup built from the arguments is installed, not the parsed one, which has no
        // attributes. Its line stays 0, so messages leave the line number out.
        rc = _Install(iCatalogName, {startup}, message);
      }
    }
  }
  if (oMessage) *oMessage = FAILED(rc) ? message : std::string();
  return rc;
}

// The caller holds _mutex. When the catalog is known but lacks the type, the result is null and
// oMessage is left untouched.
VORSpecStartupType* VORSpecCatalogRegistry::_Find(const std::string& iCatalogName, const std::string& iType,
                                                  std::string& oMessage) {
  if (_LoadLocked(iCatalogName, oMessage) != S_OK) return nullptr;
  Catalog& catalog = _catalogs[iCatalogName];
  auto found = catalog.startups.find(iType);
  return found == catalog.startups.end() ? nullptr : found->second.get();
}

// May read the catalog as a side effect, but does not freeze the startup, so it can still be
// extended afterwards.
int VORSpecCatalogRegistry::HasStartup(const char* iCatalogName, const char* iType) {
  if (!IsValidName(iCatalogName) || !iType) return 0;
  std::lock_guard<std::recursive_mutex> lock(_mutex);
  std::string message;
  return _Find(iCatalogName, iType, message) ? 1 : 0;
}

// Each layout is built on that of its supertype, so the topmost has to be frozen first. For C : B
// : A with A already frozen, the chain is C, B; B is then frozen on A, and C on B. An already
// frozen startup gives an empty chain and nothing happens.
void VORSpecCatalogRegistry::_Freeze(VORSpecStartupType* iStartup) {
  // Up the supertypes to the first one frozen or without a startup supertype, then down again: a chain may be
  // far deeper than the stack would allow a call per level.
  std::vector<VORSpecStartupType*> chain;
  VORSpecStartupType* super = nullptr;
  for (VORSpecStartupType* s = iStartup; s;) {
    if (s->IsFrozen()) {
      super = s;
      break;
    }
    chain.push_back(s);
    // Catalogs that would close a cycle are refused; the bound keeps a walk finite all the same, and the topmost
    // type of such a walk takes no supertype's layout.
    if (chain.size() > _byType.size()) break;
    // A supertype that no catalog read so far defines ends the chain, and the startup below it is
    // frozen without inherited attributes.
    auto found = s->SuperType().empty() ? _byType.end() : _byType.find(s->SuperType());
    s = found == _byType.end() ? nullptr : found->second;
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    (*it)->Freeze(super);
    super = *it;
  }
}

// The pointer can be used after the lock is released, since the registry never removes a startup.
// A null result with an empty message means a bad name or a startup that the catalog does not
// have.
VORSpecStartupType* VORSpecCatalogRegistry::Prepare(const char* iCatalogName, const char* iType,
                                                    std::string& oMessage) {
  oMessage.clear();
  if (!IsValidName(iCatalogName) || !iType) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(_mutex);
  VORSpecStartupType* startup = _Find(iCatalogName, iType, oMessage);
  if (startup) _Freeze(startup);
  return startup;
}
