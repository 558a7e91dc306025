// The drama script reader.
#include "drama/script/DramaScriptReader.h"

std::shared_ptr<RDramaData> DramaScriptReader::ParseRDrama(const engine::Json& script) { return nullptr; }

std::shared_ptr<SDramaData> DramaScriptReader::ParseSDrama(const engine::Json& script) { return nullptr; }
