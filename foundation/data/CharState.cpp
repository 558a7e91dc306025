// CharState save form (carried by the battle unit record).
#include "foundation/data/CharState.h"

#include "foundation/data/SaveFields.h"

void CharState::SetData(const engine::Json& json) {
  Init();
  SaveReader(json).Read(*this);
}

engine::Json CharState::DictionaryValue() const { return SaveWriter::Write(*this); }
