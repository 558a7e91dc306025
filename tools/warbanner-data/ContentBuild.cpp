// The content build: check everything first, then write each built file atomically.
#include "tools/warbanner-data/ContentBuild.h"

#include "engine/FileIO.h"
#include "tools/warbanner-data/ContentChecks.h"

namespace datatool {

// Turns a content folder into built files: the sources are read and checked before any output,
// then each becomes text, is enciphered if it is a data text, and is written unless the target
// already holds the same bytes.
std::string BuiltText(const ContentSource& source) { return engine::Dump(source.document); }

BuildReport BuildContent(const std::filesystem::path& contentRoot, const std::filesystem::path& outDir,
                         const Encipher& encipher) {
  BuildReport report;
  ContentSet content = ReadContentFolder(contentRoot, report.faults);
  std::vector<ContentFault> checks = CheckContent(content);
  report.faults.insert(report.faults.end(), checks.begin(), checks.end());
  if (!report.faults.empty()) return report;

  for (const auto& [file, source] : content.sources) {
    std::string bytes = BuiltText(source);
    if (source.kind == SourceKind::DataText) {
      auto enciphered = encipher(bytes);
      if (!enciphered) {
        // One file's failure does not stop the rest; its error makes Ok() false while the loop
        // goes on to the other sources.
        report.errors.push_back(file + ": cannot be enciphered with the data key");
        continue;
      }
      bytes = std::move(*enciphered);
    }
    std::filesystem::path target = outDir / source.builtPath;
    // Compared after enciphering, since a built data text on disk is enciphered too.
    auto existing = engine::ReadFile(target);
    if (existing && *existing == bytes) {
      ++report.unchanged;
      continue;
    }
    if (!engine::WriteFileAtomic(target, bytes)) {
      report.errors.push_back(target.string() + ": cannot be written");
      continue;
    }
    ++report.written;
  }
  return report;
}

}  // namespace datatool
