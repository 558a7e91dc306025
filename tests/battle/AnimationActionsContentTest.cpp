// The built demo content holds everything the unit animations load: the 28 frames of every sprite
// set a class or hero names, the effect rows and frame lists, the boat, masks, state and item
// icons, and the unit and effect sounds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/Tools.h"
#include "foundation/data/DataCache.h"
#include "tests/battle/AnimationFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Checks that sprites and sounds the battle animations ask for by a built name can be loaded. Each
// test derives names from the data tables and from fixed number ranges, then tries to load them
// one by one. A failed load is collected in a list rather than failing at once, so one run covers
// the whole set and the closing expectation reports the count and the first name.
class AnimationContentTest : public AnimationFixture {
 protected:
  void Expect(const std::string& path) {
    if (!Tools::CreatSprite(path)) missing.push_back(path);
  }
  std::vector<std::string> missing;
};

TEST_F(AnimationContentTest, EverySpriteSetAClassOrHeroNamesHasItsFrames) {
  DataCache& data = DataCache::GetInstance();
  std::set<int> sets;
  // Class sets come in a colouring per side; a hero's own sets look the same on every side.
  auto add = [&](int set) {
    sets.insert(set);
    // A set numbered up to normalSAnim also brings in the next two numbers, so set 4 would require
    // 4, 5 and 6. Hero sets pass through the same test, and the std::set drops repeats.
    if (set <= data.normalSAnim) sets.insert({set + 1, set + 2});
  };
  for (const TeamData& team : data.teamList) add(team.numSAnim);
  for (const HeroData& hero : data.heroDic)
    for (int set : hero.numSAnim) add(set);
  ASSERT_FALSE(sets.empty());
  struct Tag {
    const char* tag;
    int count;
  };
  for (int set : sets)
    for (Tag t : {Tag{"ATK-", 12}, Tag{"MOV-", 11}, Tag{"SPC-", 5}})
      for (int i = 1; i <= t.count; ++i)
        Expect("Image/UnitAnim/Unit" + std::to_string(set) + "/" + t.tag + std::to_string(i));
  // The message is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

TEST_F(AnimationContentTest, EveryEffectHasItsRowAndFramesAndEveryOverlayItsPicture) {
  DataCache& data = DataCache::GetInstance();
  for (const MagicData& magic : data.magicDic) {
    SCOPED_TRACE(magic.num);
    EXPECT_TRUE(data.meffData.Contains(magic.numAnimMeff));
    auto list = data.meffAnim.find("Meff" + std::to_string(magic.numAnimMeff));
    // Must be an ASSERT, because the lines below dereference the iterator.
    ASSERT_NE(list, data.meffAnim.end());
    EXPECT_FALSE(list->second.empty());
    for (const std::string& frame : list->second) Expect(frame);
  }
  for (int state = CharStateChangeBuffAttack; state <= CharStateChangeSilent; ++state) {
    SCOPED_TRACE(state);
    EXPECT_TRUE(data.seffData.Contains(state));
    auto list = data.seffAnim.find("Seff" + std::to_string(state));
    // A state without a frame list needs a single picture named after its number instead.
    if (list != data.seffAnim.end())
      for (const std::string& frame : list->second) Expect(frame);
    else
      Expect("Image/Meff/Meff/Seff" + std::to_string(state));
  }
  // These states need the single picture even when they have a frame list. One with neither is
  // counted twice in missing.
  for (int n = CharStateChangePoison; n <= CharStateChangeSilent; ++n)
    Expect("Image/Meff/Meff/Seff" + std::to_string(n));
  for (int n = 28; n <= 33; ++n) Expect("Image/Mark/Mark" + std::to_string(n));
  Expect("Mask");
  Expect("Mask1");
  for (const NumberedTable<EquipmentData>* table : {&data.sundrieDic, &data.weaponDic, &data.armorDic, &data.assistDic})
    for (const EquipmentData& item : *table) Expect("Image/Others/Item/Item" + std::to_string(item.numIcon));
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

TEST_F(AnimationContentTest, EveryUnitAndEffectSoundIsThere) {
  DataCache& data = DataCache::GetInstance();
  std::vector<std::string> silent;
  auto expect = [&](const std::string& name) {
    // An empty clip name counts as a missing sound.
    if (ClipOf(name).empty()) silent.push_back(name);
  };
  for (int n = 0; n <= 44; ++n) expect("Se" + std::to_string(n));
  for (const MeffData& row : data.meffData) expect("Se_m_" + std::to_string(row.seff));
  for (const SeffData& row : data.seffData) expect("Se_m_" + std::to_string(row.seff));
  EXPECT_TRUE(silent.empty()) << silent.size() << " missing, first " << silent.front();
}

}  // namespace

#endif
