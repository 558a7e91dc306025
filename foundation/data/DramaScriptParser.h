// What the data hub needs from the drama engine: turning a parsed script file into its records.
// The drama engine puts its parser in GameHooks at start-up; tests put a recording fake there.
#pragma once
#include <memory>
#include <string>

#include "engine/Json.h"

class RDramaData;
class SDramaData;

class DramaScriptParser {
 public:
  virtual ~DramaScriptParser() = default;
  // A story script ("Story", "Council", "SpecialStory"); null when it is not a valid script, with
  // the key path and the reason in *error.
  virtual std::shared_ptr<RDramaData> ParseRDrama(const engine::Json& script, std::string* error) = 0;
  // A battle script ("Trigger", "PreSetting", "LastSetting", "Story"); null when not valid.
  virtual std::shared_ptr<SDramaData> ParseSDrama(const engine::Json& script, std::string* error) = 0;
};
