// The drama-script lint: each broken record is caught with a fault naming file, record path and
// key; the demo scripts pass; and the lint command fails on a content copy with one broken script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/FileIO.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/tools/ContentTestSupport.h"
#include "tools/warbanner-data/ContentChecks.h"

namespace {

using datatool::CheckContent;
using datatool::ContentFault;
using datatool::ContentSet;
using engine::Json;

// Joins the fault texts with a newline after each, so an empty result means no faults, and a
// search text that ends in a newline has to match up to the end of a fault.
std::string AllFaults(const std::vector<ContentFault>& faults) {
  std::string text;
  for (const ContentFault& fault : faults) text += fault.Text() + "\n";
  return text;
}

// Bad JSON in a test literal is recorded as a failure showing its text, and the test then goes on
// with a null value instead of dereferencing an empty result.
Json Parse(const char* text) {
  auto json = engine::ParseJson(text);
  EXPECT_TRUE(json) << text;
  return json ? *json : Json();
}

// The demo's first battle with a trigger whose drama each case breaks in one place.
Json CleanBattle() {
  // The document is copied out of a temporary set, so edits to the returned script do not reach
  // any other reading of the demo.
  Json script = contenttest::ReadDemo().sources.at("dramas/SDrama0.json").document;
  // The whole trigger list is replaced, so the paths in kCases depend on the six records here: 2
  // is the wait, 3 the message, 4 the branch and 5 the end. The marker at 1 has four records after
  // it, which is why a Nums of 2 passes and 5 is refused. Adding or moving a record shifts the
  // indexes the cases expect.
  script["Trigger"] = Parse(R"([{"Condition": [{"TestType": 5, "Value": 3, "SymbolType": 7}], "Dramas": [
      {"InstructType": 7},
      {"InstructType": 2, "Nums": 2},
      {"InstructType": 0, "Seconds": 10},
      {"InstructType": 23, "Message": 1, "MessageBoxType": 4, "IsWait": true},
      {"InstructType": 5, "TrueVariables": [3], "FalseVariables": [],
       "SubDrama1": [{"InstructType": 4, "VariableIndex": 3, "Value": true}, {"InstructType": 8}],
       "SubDrama2": [{"InstructType": 8}]},
      {"InstructType": 8}]}])");
  return script;
}

// A story script with its two tables; the stage codes belong here.
Json CleanStory() {
  // The cases reach into this list by index too: 0 holds the background name, 2 the choice and 3
  // the portrait record. Word1 and Word2 name text 1, the one text AddStory puts into the tables,
  // and a Word3 of -1 marks a choice of two.
  return Parse(R"({"Story": [{"Dramas": [
      {"InstructType": 22, "FileName": "Camp"},
      {"InstructType": 19, "UnitID": 0, "CoordX": 3, "CoordY": 4},
      {"InstructType": 3, "Word1": 1, "Word2": 1, "Word3": -1,
       "SubDrama1": [{"InstructType": 8}], "SubDrama2": [{"InstructType": 8}]},
      {"InstructType": 24, "UnitID": 1, "Num": 2},
      {"InstructType": 77, "UnitID": 1, "TeamID": 2},
      {"InstructType": 40}]}]})");
}

// Adds the script as story 5 together with its zh and zhtw tables, since a story without its table
// is a fault in itself. Each entry repeats its key as its path. The script is copied, so later
// edits to the caller's value do not reach the set.
void AddStory(ContentSet& set, const Json& script) {
  set.sources["dramas/RDrama5.json"] = {"dramas/RDrama5.json", datatool::BuiltPathOf("dramas/RDrama5.json"),
                                        datatool::SourceKind::DataText, script};
  for (const char* suffix : {"zh", "zhtw"}) {
    std::string name = std::string("dramas/lang/RL5_") + suffix + ".json";
    set.sources[name] = {name, datatool::BuiltPathOf(name), datatool::SourceKind::DataText, Parse(R"({"1": "text"})")};
  }
}

// Returns the drama list of the first trigger, not the trigger itself; its conditions are reached
// through script["Trigger"][0]. The result is a reference into the script, so assigning or erasing
// through it changes the caller's value, and it must not be kept once the trigger list is
// replaced.
Json& Trigger(Json& script) { return script["Trigger"][0]["Dramas"]; }

// A row pairs one edit with the fault it must raise. Both scripts are handed to the edit so that a
// row can break either the battle or the story while the other stays clean.
struct DramaCase {
  // Also becomes the test's name once spaces and punctuation are turned into underscores, so two
  // labels must differ in more than those.
  const char* what;
  std::function<void(Json& battle, Json& story)> breakIt;
  const char* expected;  // one fault's whole text
};
// GoogleTest picks this overload by the argument's type when it prints a parameter; without it a
// failing case would show the raw bytes of the struct.
void PrintTo(const DramaCase& c, std::ostream* out) { *out << c.what; }

// Parse is called inside the edits, so it runs within a test that can report a bad literal. The
// two cases past the integers expect 2147483647 in the fault: an out-of-range number is held at
// the largest int. Were it wrapped instead, item 4294967297 would become 1, a weapon that exists,
// and the fault would be lost.
const DramaCase kCases[] = {
    {"an unknown code", [](Json& b, Json&) { Trigger(b)[2]["InstructType"] = 99; },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: InstructType: unknown instruction code 99"},
    {"a code without a member", [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 17})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: InstructType: unknown instruction code 17"},
    {"the global set-up kind in a list", [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 46})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: InstructType: code 46 is a pre-setting kind, not an instruction"},
    {"a required key missing", [](Json& b, Json&) { Trigger(b)[3].erase("Message"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[3]: Message: is missing"},
    {"a key of the wrong kind", [](Json& b, Json&) { Trigger(b)[2]["Seconds"] = "10"; },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: Seconds: must be a number"},
    {"a key the code does not read", [](Json& b, Json&) { Trigger(b)[2]["IsLastdelay"] = true; },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: IsLastdelay: is not read by kInstructTypeWait"},
    {"a drama without an end", [](Json& b, Json&) { Trigger(b).erase(5); },
     "dramas/SDrama0.json: Trigger[0].Dramas: does not end with a drama end, a jump, a defeat or a game over"},
    {"a branch without an end", [](Json& b, Json&) { Trigger(b)[4]["SubDrama1"].erase(1); },
     "dramas/SDrama0.json: Trigger[0].Dramas[4].SubDrama1: does not end with a drama end, a jump, a defeat or a "
     "game over"},
    {"an empty closing drama", [](Json& b, Json&) { b["LastSetting"]["Dramas"] = Json::array(); },
     "dramas/SDrama0.json: LastSetting.Dramas: is empty, so its drama never ends"},
    {"a marker longer than its list", [](Json& b, Json&) { Trigger(b)[1]["Nums"] = 5; },
     "dramas/SDrama0.json: Trigger[0].Dramas[1]: Nums: marks 5 records but 4 follow it"},
    {"a jump to a missing story",
     [](Json& b, Json&) { Trigger(b)[5] = Parse(R"({"InstructType": 10, "Index": 9, "IsRDrama": true})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[5]: jumps to dramas/RDrama9.json, which does not exist"},
    {"a computed jump to a missing battle",
     [](Json& b, Json&) {
       // Value 7 turns into the target's number, giving SDrama7.json. The same record with Value 1
       // passes in ValidRecordsRaiseNoFault, so it is the target that is at fault here and not the
       // form of the record.
       Trigger(b)[5] = Parse(R"({"InstructType": 11, "PropertyType": 3, "Value": 7, "SymbolType": 0})");
     },
     "dramas/SDrama0.json: Trigger[0].Dramas[5]: jumps to dramas/SDrama7.json, which does not exist"},
    {"a text missing from the tables", [](Json& b, Json&) { Trigger(b)[3]["Message"] = 99; },
     "dramas/SDrama0.json: Trigger[0].Dramas[3]: Message: text 99 is not in dramas/lang/SL0_zh.json"},
    {"an unknown hero", [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 29, "UnitID": 400})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: UnitID: no hero 400"},
    {"an unknown item",
     [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 43, "ItemType": 1, "ItemID": 999})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: ItemID: no weapon 999"},
    {"unknown music", [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 13, "FileName": "nope"})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: FileName: no music \"nope\" in the art recipe"},
    {"an unknown background", [](Json&, Json& s) { s["Story"][0]["Dramas"][0]["FileName"] = "Moon"; },
     "dramas/RDrama5.json: Story[0].Dramas[0]: FileName: no background \"Moon\" in the art recipe"},
    {"a flag past the last", [](Json& b, Json&) { Trigger(b)[4]["SubDrama1"][0]["VariableIndex"] = 5000; },
     "dramas/SDrama0.json: Trigger[0].Dramas[4].SubDrama1[0]: VariableIndex: story flag 5000 is outside 0 to 4999"},
    {"an unknown condition kind", [](Json& b, Json&) { b["Trigger"][0]["Condition"][0]["TestType"] = 12; },
     "dramas/SDrama0.json: Trigger[0].Condition[0]: TestType: unknown condition kind 12"},
    {"a condition value that is a flag", [](Json& b, Json&) { b["Trigger"][0]["Condition"][0]["Value"] = true; },
     "dramas/SDrama0.json: Trigger[0].Condition[0]: Value: must be a number"},
    {"a condition with an arithmetic symbol", [](Json& b, Json&) { b["Trigger"][0]["Condition"][0]["SymbolType"] = 2; },
     "dramas/SDrama0.json: Trigger[0].Condition[0]: SymbolType: a condition compares: symbols 4 to 8"},
    {"a choice without its third answer", [](Json&, Json& s) { s["Story"][0]["Dramas"][2].erase("Word3"); },
     "dramas/RDrama5.json: Story[0].Dramas[2]: Word3: is missing (-1 for a choice of two)"},
    {"a stage instruction in a battle", [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 39})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: InstructType: a story-stage instruction in a battle script"},
    {"a battle-map instruction in a story",
     [](Json&, Json& s) {
       // The new record takes the portrait's place at index 3, leaving the choice before it and
       // the end of the list as they were.
       s["Story"][0]["Dramas"][3] = Parse(R"({"InstructType": 57, "DataType": 1, "Data": {"UnitID": 1}})");
     },
     "dramas/RDrama5.json: Story[0].Dramas[3]: InstructType: a battle-map instruction in a story script"},
    {"a portrait change by selector in a story", [](Json&, Json& s) { s["Story"][0]["Dramas"][3]["UnitID"] = 513; },
     "dramas/RDrama5.json: Story[0].Dramas[3]: InstructType: a battle-map instruction in a story script"},
    {"a trigger without its drama", [](Json& b, Json&) { b["Trigger"][0].erase("Dramas"); },
     "dramas/SDrama0.json: Trigger[0]: Dramas: is missing"},
    {"a jump flag that is not a boolean",
     [](Json& b, Json&) { Trigger(b)[5] = Parse(R"({"InstructType": 10, "Index": 0, "IsRDrama": 1})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[5]: IsRDrama: must be a boolean"},
    {"a spoils type that is not a text",
     [](Json& b, Json&) {
       // ItemDic is keyed by item name, so the fault's path runs through the key, as in
       // ItemDic.Sword. Type holds the number 1 where a text is wanted, and the fault then quotes
       // an empty text rather than the number.
       Trigger(b)[2] = Parse(R"({"InstructType": 63, "Money": 5, "ItemDic": {"Sword": {"Type": 1, "Num": 1}}})");
     },
     "dramas/SDrama0.json: Trigger[0].Dramas[2].ItemDic.Sword: Type: unknown item type \"\""},
    {"an item number past the integers",
     [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 43, "ItemType": 1, "ItemID": 4294967297})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: ItemID: no weapon 2147483647"},
    {"a hero number past the integers",
     [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 29, "UnitID": 1e300})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: UnitID: no hero 2147483647"},
    {"a scripted action by selector",
     [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 53, "SActionType": 1, "UnitID": 516})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: UnitID: no hero 516"},
    {"a turn by selector",
     [](Json& b, Json&) { Trigger(b)[2] = Parse(R"({"InstructType": 52, "UnitID1": 513, "UnitID2": 0})"); },
     "dramas/SDrama0.json: Trigger[0].Dramas[2]: UnitID1: no hero 513"},
    {"a choice's first answer without a text", [](Json&, Json& s) { s["Story"][0]["Dramas"][2]["Word1"] = -1; },
     "dramas/RDrama5.json: Story[0].Dramas[2]: Word1: text -1 is not in dramas/lang/RL5_zh.json"},
};

class BrokenDrama : public testing::TestWithParam<DramaCase> {};

// Each case builds its own set and scripts, so an edit cannot leak into the next case and the
// cases may run in any order.
TEST_P(BrokenDrama, IsCaughtNamingFileRecordAndKey) {
  ContentSet set = contenttest::ReadDemo();
  Json battle = CleanBattle();
  Json story = CleanStory();
  // The edit has to come before the next two lines, because both copy the scripts into the set and
  // a later change would not be linted.
  GetParam().breakIt(battle, story);
  set.sources.at("dramas/SDrama0.json").document = battle;
  AddStory(set, story);
  std::string faults = AllFaults(CheckContent(set));
  // A search rather than an equality check, so further faults that follow from the same break are
  // tolerated. The added newline still demands that the expected text reaches the end of its
  // fault.
  EXPECT_NE(faults.find(std::string(GetParam().expected) + "\n"), std::string::npos) << "faults were:\n" << faults;
}

INSTANTIATE_TEST_SUITE_P(Dramas, BrokenDrama, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  // GoogleTest wants test names made of letters, digits and underscores, so "a choice's first
  // answer" starts as a_choice_s_first_answer. The cast matters because isalnum is undefined for
  // negative char values.
  for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// This is the baseline for BrokenDrama: a fault raised by the clean scripts would appear in each
// of its cases and could be mistaken for the effect of the edit.
TEST(DramaScriptFiles, TheDemoAndTheCleanScriptsPass) {
  ContentSet demo = contenttest::ReadDemo();
  EXPECT_EQ(AllFaults(CheckContent(demo)), "");

  ContentSet set = contenttest::ReadDemo();
  set.sources.at("dramas/SDrama0.json").document = CleanBattle();
  AddStory(set, CleanStory());
  EXPECT_EQ(AllFaults(CheckContent(set)), "");

  // AddStory always supplies both tables, so the missing one is made by erasing it afterwards. The
  // zh table stays, which shows that one language does not stand in for the other.
  ContentSet noTable = contenttest::ReadDemo();
  AddStory(noTable, CleanStory());
  noTable.sources.erase("dramas/lang/RL5_zhtw.json");
  EXPECT_NE(AllFaults(CheckContent(noTable))
                .find("dramas/RDrama5.json: its language table dramas/lang/RL5_zhtw.json is missing"),
            std::string::npos);
}

// Records the interpreter reads as meant: no fault for any of them.
TEST(DramaScriptFiles, ValidRecordsRaiseNoFault) {
  ContentSet set = contenttest::ReadDemo();
  Json battle = CleanBattle();
  Json& dramas = Trigger(battle);
  // Whether a unit number above 512 is accepted depends on the instruction and the key: code 52
  // takes 517 as UnitID2 here, while 513 as its UnitID1 is a fault in kCases. The misspelt key
  // ISLastdelay is the spelling these codes accept.
  const Json extra = Parse(R"([
      {"InstructType": 52, "UnitID1": 0, "UnitID2": 517, "Direction": 2, "IsPredelay": true, "ISLastdelay": false},
      {"InstructType": 53, "SActionType": 1, "UnitID": 1, "ISLastdelay": true},
      {"InstructType": 1, "UnitID": 515, "Message": 1},
      {"InstructType": 43, "ItemType": 1, "ItemID": 1, "UnitID": 514},
      {"InstructType": 44, "UnitID": 513, "AttributeType": 1, "SymbolType": 0, "Value": 5}])");
  // The records go in before index 5, the closing record, so the list still ends properly and
  // grows from 6 to 11. They come from a separate array because the JSON library refuses to insert
  // a range taken from the target itself.
  dramas.insert(dramas.begin() + 5, extra.begin(), extra.end());
  // The closing record becomes a computed jump, which also counts as an end, so the list needs no
  // other closing record after it.
  dramas.back() = Parse(R"({"InstructType": 11, "PropertyType": 3, "Value": 1, "SymbolType": 0})");
  set.sources.at("dramas/SDrama0.json").document = battle;
  AddStory(set, CleanStory());
  EXPECT_EQ(AllFaults(CheckContent(set)), "");
}

// Odd values are reported, never thrown on: numbers as texts, nulls deep inside, huge and negative numbers.
TEST(DramaScriptFiles, OddValuesAreFaultsNotCrashes) {
  // Each text is valid JSON, so Parse accepts it and the oddity reaches the lint. For example,
  // 1e300 is a legal JSON number but far outside an int, and the last entry makes the whole record
  // null.
  const char* odd[] = {
      R"({"InstructType": "8"})",
      R"({"InstructType": 10, "Index": -5, "IsRDrama": "yes"})",
      R"({"InstructType": 2, "Nums": 1e300})",
      R"({"InstructType": 2, "Nums": -1})",
      R"({"InstructType": 1e300})",
      R"({"InstructType": -7})",
      R"({"InstructType": 16, "Condition": [null, {"TestType": null, "Value": "3", "SymbolType": 1e40}]})",
      R"({"InstructType": 45, "DataDic": {"1": null, "2": {"WeaponID": "3", "ArmorID": null}, "99999": {}}})",
      R"({"InstructType": 63, "ItemDic": {"a": null, "b": {"Type": null, "Num": "x"}, "c": [1]}})",
      R"({"InstructType": 5, "TrueVariables": [null, "1", 1e300, -2], "FalseVariables": null, "SubDrama1": [null]})",
      R"({"InstructType": 3, "Word1": null, "Word2": "1", "Word3": 1e300, "SubDrama1": null, "SubDrama2": {}})",
      R"({"InstructType": 11, "PropertyType": 3, "Value": -1e300, "SymbolType": 1})",
      R"(null)",
  };
  for (const char* record : odd) {
    ContentSet set = contenttest::ReadDemo();
    Json battle = CleanBattle();
    // The other records stay clean, so a fault found below can be put down to the odd record.
    Trigger(battle)[2] = Parse(record);
    set.sources.at("dramas/SDrama0.json").document = battle;
    // Declared outside the macro so that it can be checked afterwards. If CheckContent throws, the
    // list stays empty and the second expectation fails as well.
    std::vector<ContentFault> faults;
    EXPECT_NO_THROW(faults = CheckContent(set)) << record;
    EXPECT_FALSE(faults.empty()) << record;
  }

  // A script number past the int range is a misnamed file, not a crash.
  ContentSet set = contenttest::ReadDemo();
  // 99999999999 is well past 2147483647, so the number in the file name cannot be held in an int.
  // The script itself is clean, leaving the name as what is wrong.
  set.sources["dramas/RDrama99999999999.json"] = {"dramas/RDrama99999999999.json", "", datatool::SourceKind::DataText,
                                                  CleanStory()};
  std::vector<ContentFault> faults;
  EXPECT_NO_THROW(faults = CheckContent(set));
  EXPECT_NE(AllFaults(faults).find("dramas/RDrama99999999999.json: a drama script is named"), std::string::npos);
}

#ifdef WARBANNER_DATA_TOOL
// Runs the real command through the shell on a copy in a temporary folder, so the demo content
// itself is never edited. The macro has to supply the tool's path as a string.
TEST(DramaScriptFiles, LintFailsOnACopyWithOneBrokenScriptNamingFileAndRecord) {
  TempFolder folder;
  std::filesystem::copy(contenttest::DemoContent(), folder.Path() / "content",
                        std::filesystem::copy_options::recursive);
  std::string tool = WARBANNER_DATA_TOOL;
  std::string content = (folder.Path() / "content").string();
  std::string out = (folder.Path() / "lint.txt").string();
  // The untouched copy must pass first; otherwise the failure expected below could come from a bad
  // copy or a tool that does not start.
  ASSERT_EQ(std::system((tool + " lint " + content + " > " + out + " 2>&1").c_str()), 0);

  Json battle = CleanBattle();
  Trigger(battle)[2]["InstructType"] = 18;
  ASSERT_TRUE(engine::WriteFileAtomic(folder.Path() / "content/dramas/SDrama0.json", battle.dump(1)));
  // The value std::system returns for a failed command depends on the platform, so it is compared
  // with 0 alone. The redirect overwrites lint.txt, which means the text read next belongs to this
  // second run.
  EXPECT_NE(std::system((tool + " lint " + content + " > " + out + " 2>&1").c_str()), 0);
  auto text = engine::ReadFile(out);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("dramas/SDrama0.json: Trigger[0].Dramas[2]: InstructType: unknown instruction code 18"),
            std::string::npos)
      << *text;
}
#endif

}  // namespace
