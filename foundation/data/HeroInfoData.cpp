// Hero copies from the table and to and from save files.
#include "foundation/data/HeroInfoData.h"

#include "foundation/data/DataCache.h"
#include "foundation/data/SaveFields.h"
#include "foundation/data/TeamData.h"

HeroInfoData::HeroInfoData(const HeroData& hero)
    : general(hero.general),
      agile(hero.agile),
      command(hero.command),
      force(hero.force),
      hp(hero.hp),
      intelligence(hero.intelligence),
      luck(hero.luck),
      mp(hero.mp),
      name(hero.name),
      num(hero.num),
      numHead(hero.numHead),
      numMsgCrit(hero.numMsgCrit),
      numMsgDeath(hero.numMsgDeath),
      numRAnim(hero.numRAnim),
      numTeam(hero.numTeam),
      dspt(hero.dspt) {
  if (!hero.numSAnim.empty()) {
    numSAnim = hero.numSAnim.front();
  } else if (const TeamData* team = DataCache::GetInstance().TeamWithNum(hero.numTeam)) {
    numSAnim = team->numSAnim;
  }
}

HeroInfoData::HeroInfoData(const engine::Json& saved) {
  SaveReader(saved).Read(*this);
  TakeTableTexts();
}

void HeroInfoData::TakeTableTexts() {
  // A hero the table lacks keeps 0 here; the save loader decides whether to accept it.
  if (const HeroData* hero = DataCache::GetInstance().HeroWithNum(num)) {
    general = hero->general;
    name = hero->name;
    dspt = hero->dspt;
  }
}

engine::Json HeroInfoData::DictionaryValue() const { return SaveWriter::Write(*this); }
