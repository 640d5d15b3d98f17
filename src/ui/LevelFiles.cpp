/*
 * Brings the level files in the data directory up to date in two passes, both driven by "path|md5"
 * manifests. CheckBuiltIn compares each bundled entry with the file on disk and restores what is
 * not intact; UpdateFromServer then downloads whatever differs from the server's manifest. Both
 * passes end by rewriting the stored manifest, which the next CheckBuiltIn reads to recognise
 * downloaded files. Run must keep this order, so that a failed update still leaves the built-in
 * levels in place.
 */
#include "ui/LevelFiles.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/net/HttpGet.h"
#include "engine/net/WebClient.h"
#include "level/Util.h"
#include "ui/LevelManifest.h"

namespace fs = std::filesystem;

namespace LevelFiles {

namespace {
std::string readText(const std::string& file) {
  engine::WebResponse r = engine::WebClient::readFileNow(file);
  return r.ok ? r.text : std::string();
}

// Rewrites the stored manifest from the files now on disk (every path it or `more` names).
void writeStoredManifest(const LevelFilesSetup& s, const std::vector<ManifestEntry>& more) {
  // The map removes duplicate paths and sorts them. Digests are recomputed from disk rather than
  // copied from the entries, so a file that was not replaced is listed as it really is, and one
  // that is absent drops out.
  std::map<std::string, std::string> paths;
  for (const ManifestEntry& e : LevelManifest::Parse(readText(s.dataDir + "files.txt"))) paths[e.path];
  for (const ManifestEntry& e : more) paths[e.path];
  std::vector<ManifestEntry> out;
  for (auto& [path, md5] : paths) {
    std::string onDisk = LevelManifest::FileMd5(s.dataDir + path);
    if (!onDisk.empty()) out.push_back({path, onDisk});
  }
  std::string why;
  if (!LevelManifest::WriteFileAtomically(s.dataDir + "files.txt", LevelManifest::Format(out), &why))
    engine::Log::error("[Levels] " + why);
}

void progressTo(const Progress& p, float v) {
  if (p) p(v);
}
}  // namespace

bool CheckBuiltIn(const LevelFilesSetup& s, const Progress& progress) {
  std::vector<ManifestEntry> builtIn = LevelManifest::Parse(readText(s.contentDir + "levels/files.txt"));
  std::map<std::string, std::string> stored;
  // Without these digests, a level downloaded by an earlier update would look damaged, since it
  // differs from the built-in one, and would be overwritten.
  for (const ManifestEntry& e : LevelManifest::Parse(readText(s.dataDir + "files.txt"))) stored[e.path] = e.md5;
  bool wrote = false;
  for (size_t i = 0; i < builtIn.size(); ++i) {
    const ManifestEntry& e = builtIn[i];
    std::string local = s.dataDir + e.path;
    std::string onDisk = LevelManifest::FileMd5(local);
    auto known = stored.find(e.path);
    // Kept: a file that matches the built-in one, or the one the stored manifest last recorded.
    bool intact = !onDisk.empty() && (onDisk == e.md5 || (known != stored.end() && onDisk == known->second));
    if (!intact) {
      std::string bytes = readText(s.contentDir + e.path);
      // The bundled copy must match its own manifest too; otherwise the file on disk is left as it
      // was.
      if (bytes.empty() || Util::md5(bytes) != e.md5) {
        engine::Log::error("[Levels] built-in file " + e.path + " is missing or does not match its manifest");
      } else {
        std::string why;
        if (LevelManifest::WriteFileAtomically(local, bytes, &why)) {
          engine::Log::info("[Levels] adding " + e.path);
          wrote = true;
        } else {
          engine::Log::error("[Levels] " + why);
        }
      }
    }
    progressTo(progress, float(i + 1) / float(builtIn.size()));
  }
  writeStoredManifest(s, builtIn);
  return wrote;
}

LevelFilesResult UpdateFromServer(const LevelFilesSetup& s, const Progress& progress, const std::atomic<bool>* cancel) {
  LevelFilesResult result;
  auto fail = [&](std::string why) {
    result.failed = true;
    result.reason = std::move(why);
    engine::Log::info("[Levels] update failed: " + result.reason);
  };
  // This return and the one after a failed manifest request leave the stored manifest untouched,
  // as no level file has changed yet.
  if (s.base.empty()) {
    fail("no level server set");
    return result;
  }
  engine::Log::info("LoadUpdate---->>>" + s.base);
  engine::WebRequestOptions manifestOptions{s.manifestTimeoutMs, s.manifestTimeoutMs};
  engine::WebResponse manifest =
      engine::httpGet(s.base + "files.txt?v=" + s.stamp, engine::BodyKind::Text, manifestOptions, cancel);
  if (!manifest.ok) {
    fail("files.txt could not be fetched from the server: " + manifest.error);
    return result;
  }
  std::vector<ManifestEntry> entries = LevelManifest::Parse(manifest.text);
  engine::WebRequestOptions fileOptions{s.fileTimeoutMs, s.fileTimeoutMs};
  for (size_t i = 0; i < entries.size() && !result.failed; ++i) {
    const ManifestEntry& e = entries[i];
    std::string local = s.dataDir + e.path;
    // Files that already match are skipped, so a run after an interrupted update fetches only what
    // still differs.
    if (LevelManifest::FileMd5(local) == e.md5) continue;
    std::string url = s.base + e.path + "?v=" + s.stamp;
    engine::WebResponse file = engine::httpGet(url, engine::BodyKind::Bytes, fileOptions, cancel);
    if (!file.ok) {
      fail("download failed " + url + ": " + file.error);
      break;
    }
    std::string bytes(file.bytes.begin(), file.bytes.end());
    if (bytes.size() > s.maxFileBytes) {
      fail(url + " is larger than " + std::to_string(s.maxFileBytes) + " bytes");
      break;
    }
    // The digest is checked before anything is written, so a truncated or altered download leaves
    // the previous file in place.
    if (Util::md5(bytes) != e.md5) {
      fail(url + " does not match its manifest digest");
      break;
    }
    std::string why;
    if (!LevelManifest::WriteFileAtomically(local, bytes, &why)) {
      fail(why);
      break;
    }
    result.updated = true;
    // Progress counts manifest positions, not downloads: the third of ten entries reports 0.3, and
    // skipped entries report nothing.
    progressTo(progress, float(i + 1) / float(entries.size()));
  }
  // This runs after a failed download too. Files replaced before the failure must be recorded, or
  // the next CheckBuiltIn would restore their built-in copies.
  writeStoredManifest(s, entries);
  if (!result.failed) engine::Log::info("[Levels] update finished");
  return result;
}

LevelFilesResult Run(const LevelFilesSetup& s, const Progress& progress, const std::atomic<bool>* cancel) {
  // Both passes report to the same callback, each on its own scale up to 1, so the reported value
  // can drop when the update begins.
  bool extracted = CheckBuiltIn(s, progress);
  LevelFilesResult r = UpdateFromServer(s, progress, cancel);
  r.extracted = extracted;
  return r;
}

}  // namespace LevelFiles
