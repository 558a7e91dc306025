// The drama script reader: a script that breaks the format is refused whole.
#include "drama/script/DramaScriptReader.h"

#include "drama/script/DramaRecordLoaders.h"

std::shared_ptr<RDramaData> DramaScriptReader::ParseRDrama(const engine::Json& script, std::string* error) {
  auto record = LoadRDramaRecord(script, error);
  return record ? std::make_shared<RDramaData>(std::move(*record)) : nullptr;
}

std::shared_ptr<SDramaData> DramaScriptReader::ParseSDrama(const engine::Json& script, std::string* error) {
  auto record = LoadSDramaRecord(script, error);
  return record ? std::make_shared<SDramaData>(std::move(*record)) : nullptr;
}
