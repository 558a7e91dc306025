/*
 * Looks up expected texts and records in the demo content's JSON tables, and finds dumps and
 * widget texts in a finished run. The text and record lookups share one cache of parsed tables
 * that lasts as long as the process, while ReadWhole and ReadJsonFile go to the disk on each call.
 * DumpAt and FirstDumpFrom return references into the run's own dumps, or to a static empty
 * object, so the run must outlive them. Decipher leaves the save format to the data tool and
 * parses what that prints.
 */
#include "tests/e2e/RunHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "tests/fixtures/DemoContent.h"

namespace e2e {

namespace {

// Each table parsed once: the tests look up many texts.
const engine::Json& CachedJson(const std::filesystem::path& file) {
  // A std::map keeps its entries in place as it grows, so references handed out earlier stay
  // valid. A file that could not be read is kept as null and not tried again.
  static std::map<std::filesystem::path, engine::Json> read;
  auto found = read.find(file);
  if (found == read.end()) found = read.emplace(file, ReadJsonFile(file)).first;
  return found->second;
}

}  // namespace

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

engine::Json ReadJsonFile(const std::filesystem::path& file) {
  auto parsed = engine::ParseJson(ReadWhole(file));
  return parsed ? *parsed : engine::Json();
}

std::string GameText(int number, const std::string& table) {
  return engine::ReadText(CachedJson(DemoContentFolder() / "lang" / ("Language_" + table + ".json")),
                          std::to_string(number));
}

std::string SceneText(const std::string& scene, int number, const std::string& table) {
  return engine::ReadText(CachedJson(DemoContentFolder() / "dramas/lang" / (scene + "_" + table + ".json")),
                          std::to_string(number));
}

std::string HeroName(int hero, const std::string& table) {
  // The record stores its name as a text number, so a second lookup in the language table turns it
  // into words.
  for (const engine::Json& record : CachedJson(DemoContentFolder() / "data/HeroData.json"))
    if (record.value("num", -1) == hero) return GameText(record.value("name", 0), table);
  return "";
}

engine::Json DataRow(const std::string& table, int num) {
  for (const engine::Json& record : CachedJson(DemoContentFolder() / "data" / (table + ".json")))
    if (record.value("num", -1) == num) return record;
  return engine::Json::object();
}

std::string Filled(std::string text, const std::vector<std::string>& values) {
  // Replaces the first {i} for each value and skips marks the text lacks: "{0}/{1}" with "3" and
  // "4" gives "3/4".
  for (size_t i = 0; i < values.size(); ++i) {
    std::string mark = "{" + std::to_string(i) + "}";
    if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), values[i]);
  }
  return text;
}

const engine::Json& DumpAt(const ProgramRun& run, double time) {
  static const engine::Json none = engine::Json::object();
  for (const engine::Json& dump : run.dumps)
    if (dump.is_object() && std::abs(dump.value("time", -1.0) - time) < 1e-6) return dump;
  return none;
}

const engine::Json& FirstDumpFrom(const ProgramRun& run, double time) {
  static const engine::Json none = engine::Json::object();
  // The slack of 0.01 s is shorter than a frame of 1/60 s: for time 5 a dump at 4.99 counts, the
  // frame before at about 4.983 does not.
  for (const engine::Json& dump : run.dumps)
    if (dump["time"].get<double>() >= time - 0.01) return dump;
  return none;
}

std::string Top(const engine::Json& dump) {
  std::vector<std::string> open = Panels(dump);
  return open.empty() ? "" : open.back();
}

bool IsOpen(const engine::Json& dump, const std::string& panel) {
  std::vector<std::string> open = Panels(dump);
  return std::find(open.begin(), open.end(), panel) != open.end();
}

std::vector<std::string> Shown(const ProgramRun& run, const std::string& path) {
  std::vector<std::string> seen;
  // Only the last kept text is compared, so A, B, A gives three entries, while A, blank, A gives
  // one.
  for (const engine::Json& dump : run.dumps)
    if (auto text = TextAt(dump, path); text && !text->empty() && (seen.empty() || seen.back() != *text))
      seen.push_back(*text);
  return seen;
}

engine::Json Decipher(const std::filesystem::path& file) {
  std::string command = std::string("'") + WARBANNER_DATA_TOOL + "' decrypt '" + file.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return nullptr;
  std::string text;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
  // A non-zero exit status discards whatever was printed, so output of a failed run is not parsed.
  if (pclose(pipe) != 0) return nullptr;
  auto parsed = engine::ParseJson(text);
  return parsed ? *parsed : engine::Json();
}

}  // namespace e2e
