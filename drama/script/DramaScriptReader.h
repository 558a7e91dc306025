// Turns a parsed drama script into its records: the parser the data hub calls through GameHooks.
// A script that breaks the format is refused whole, with the file's key path in the log.
#pragma once
#include <memory>
#include <string>

#include "foundation/data/DramaRecords.h"
#include "foundation/data/DramaScriptParser.h"

class DramaScriptReader : public DramaScriptParser {
 public:
  std::shared_ptr<RDramaData> ParseRDrama(const engine::Json& script, std::string* error) override;
  std::shared_ptr<SDramaData> ParseSDrama(const engine::Json& script, std::string* error) override;
};
