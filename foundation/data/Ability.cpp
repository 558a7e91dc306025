// Ability record and its save form.
#include "foundation/data/Ability.h"

#include "foundation/data/SaveFields.h"

Ability::Ability(const engine::Json& json) { SaveReader(json).Read(*this); }

engine::Json Ability::DictionaryValue() const { return SaveWriter::Write(*this); }
