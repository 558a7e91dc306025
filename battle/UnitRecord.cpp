// A unit's save record: written by DictionaryValue, read by the second SetData.
#include "battle/Unit.h"

void Unit::SetData(InfoComponentPtr record, const engine::Json&) { info = std::move(record); }
engine::Json Unit::DictionaryValue() const { return engine::Json::object(); }
