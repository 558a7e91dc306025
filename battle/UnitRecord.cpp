// A unit's save record: written by DictionaryValue, read back by the second SetData.
#include "battle/BattleSaveRecords.h"
#include "battle/Unit.h"
#include "engine/Log.h"

engine::Json Unit::DictionaryValue() const { return SaveWriter::Write(Record()); }

UnitRecord Unit::Record() const {
  UnitRecord record;
  record.unitID = info ? info->hero.num : 0;
  record.owner = owner;
  record.isActed = logicalState == LogicalStateEnd;
  if (info) {
    record.charState = info->charState;
    record.currentHP = info->currentHP();
    record.currentMP = info->currentMP;
  }
  if (AI) record.aiType = AI->Record();
  engine::Vec2 coord = MyTileCoord();
  record.coordX = static_cast<int>(coord.x);
  record.coordY = static_cast<int>(coord.y);
  record.direction = AnimationComponent::DirectionWith(mySprite ? mySprite->currentDir : SDramaObjectDirectionTagSouth);
  record.isHidden = isHidden;
  record.isEnemyHelper = isEnemyHelper;
  return record;
}

void Unit::SetData(InfoComponentPtr record, const engine::Json& json) {
  UnitRecord saved;
  SaveReader reader(json, "unit record");
  reader.Read(saved);
  // A save is checked before a rebuild starts; what is still wrong is said and read as far as it goes.
  for (const std::string& fault : reader.Faults()) engine::Log::Error(fault);

  owner = saved.owner;
  if (!infoItemUI) infoItemUI = BattleHud::Current().CreateUnitInfoItem(*this);
  logicalState = saved.isActed ? LogicalStateEnd : LogicalStateReady;
  moveCom = std::make_unique<MoveComponent>(*this);
  skills = std::make_unique<SkillComponet>(*this);
  skills->SetData(record->hero, record->level);
  AI.reset();
  if (saved.aiType) {
    AI = std::make_unique<AIComponent>(*this);
    AI->SetData(*saved.aiType);
  }
  // The record is taken as saved: no reset, and no battle counted for a loaded unit.
  info = std::move(record);
  info->unit.Set(this, LifeToken());
  info->charState = saved.charState;
  info->currentHP(saved.currentHP);
  info->currentMP = saved.currentMP;
  // Every saved unit is placed as a shown one; the rebuild then hides it by its flag.
  isHidden = false;
  CreatSpriteWithCoord({static_cast<float>(saved.coordX), static_cast<float>(saved.coordY)}, saved.direction);
  isHidden = saved.isHidden;
  isEnemyHelper = saved.isEnemyHelper;
  SetHp(false);
  if (infoItemUI) infoItemUI->SetPos();
}
