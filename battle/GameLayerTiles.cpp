// Grid geometry on the battle map, free-tile searches, painting of marks, map objects and strategy
// effects on tiles.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "battle/MarkManager.h"
#include "battle/Tools.h"
#include "battle/Unit.h"
#include "battle/rules/FreeTiles.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/kit/FrameAnimator.h"

namespace {

// IconOf looks for a child named "icon" with a SpriteRenderer in whatever this template yields;
// without it PlaceStatic shows no picture and AnimOfAddMagic gives up.
constexpr const char* kObjectTemplate = "Prefab/battle_object";
constexpr float kObjectFrameSeconds = 0.5f;
// Map objects take rising orders from addObjOrder, so an effect is drawn above them as long as
// that counter stays below 1000.
constexpr int kEffectSortingOrder = 1000;

// How a kind of map object looks and sounds: pictures prefix + first..last, sound "Se" + number.
struct ObjectLook {
  const char* prefix;
  int firstFrame;
  int lastFrame;
  int sound;
};

// Null for a type outside the table. A gate's only frame is its picture number.
const ObjectLook* LookOf(int objectType) {
  // The object type itself is the index, so the rows must stand in the order of the
  // BattleObjectType values with fire at 0. A new type needs its row here and, if it comes last, a
  // new upper bound in the check below.
  static const ObjectLook kLooks[] = {
      {"Image/Mark/Mark", 22, 25, 19},        // fire
      {"Image/Mark/Mark", 26, 27, 29},        // boat
      {"Image/Mark/Mark", 65, 66, 19},        // burning boat
      {"Image/Tiles/Gate/Gate", -1, -1, 18},  // gate
      {"Image/Mark/Mark", 69, 70, 19},        // poison
  };
  if (objectType < BattleObjectTypeFire || objectType > BattleObjectTypePoison) return nullptr;
  return &kLooks[objectType];
}

void PlaySound(const std::string& name) { AudioEngine::GetInstance().PlayEffect(name); }

// The unit's walkable terrain as costs per tile type, asked of the unit itself for every type the
// map holds; a missing unit walks everywhere.
MoveCosts WalkableCosts(const Unit* unit, const BattleGrid& grid) {
  // Starting at -1 lets an empty grid give an empty cost table and skip the loop below. With types
  // 0, 3 and 5 on the map the table gets six entries, and the unit is asked about 1, 2 and 4 as
  // well.
  int maxType = -1;
  for (const TileData& tile : grid.tiles) maxType = std::max(maxType, tile.tileType);
  MoveCosts costs;
  costs.byTileType.assign(static_cast<size_t>(maxType + 1), 1);
  if (!unit) return costs;
  // Only tileType is set on the probe, so the costs can reflect what a unit says about a type, not
  // about one particular tile.
  TileData probe;
  for (int type = 0; type <= maxType; ++type) {
    probe.tileType = type;
    if (!unit->CanWalkOverTile(probe)) costs.byTileType[static_cast<size_t>(type)] = MoveCosts::kImpassable;
  }
  return costs;
}

// Null when the object, its "icon" child or the renderer is missing. A null object is accepted, so
// the result of NewObjectAt can be passed in unchecked.
engine::SpriteRenderer* IconOf(engine::GameObject* object) {
  engine::Transform* icon = object ? object->transform().Find("icon") : nullptr;
  return icon ? icon->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// This and the grid lookups below pass the map's own grid to free functions of the same name. The
// leading :: is needed: a plain name would find the member, which takes no grid, and the call
// would not compile.
engine::Vec2 GameLayer::PositionForTileCoord(engine::Vec2 coord) const { return ::PositionForTileCoord(grid, coord); }
engine::Vec2 GameLayer::TileCoordForPosition(engine::Vec2 position) const {
  return ::TileCoordForPosition(grid, position);
}
// The result can be null, and TakeTerrain changes the tile's terrain through it, so check it
// before use.
TileData* GameLayer::GetTileData(engine::Vec2 coord) { return ::GetTileData(grid, coord); }
const TileData* GameLayer::GetTileData(engine::Vec2 coord) const { return ::GetTileData(grid, coord); }
std::vector<engine::Vec2> GameLayer::GetTilesNextToTile(engine::Vec2 coord) const {
  return ::GetTilesNextToTile(grid, coord);
}
std::vector<engine::Vec2> GameLayer::GetTilesSpaceNextWithTile(engine::Vec2 coord) const {
  return ::GetTilesSpaceNextWithTile(grid, coord);
}
std::vector<engine::Vec2> GameLayer::GetTilesAroundWithTile(engine::Vec2 coord) const {
  return ::GetTilesAroundWithTile(grid, coord);
}

// ---- Free tiles ---------------------------------------------------------------------------------

engine::Vec2 GameLayer::GetFreeCoordFor(const Unit* unit, engine::Vec2 coord) const {
  // Occupancy is rebuilt on each call, so the answer follows the units as they stand now, at the
  // price of a full rebuild. With a null unit every terrain costs 1 and sets no limit.
  BattleUnits units = RulesUnits();
  UnitOccupancy occupancy;
  occupancy.Rebuild(grid, units);
  return ::GetFreeCoordFor(grid, occupancy, WalkableCosts(unit, grid), coord);
}

// Takes no unit and passes no walking costs, so whether some unit could walk on the terrain found
// is not considered here; GetFreeCoordFor does that.
engine::Vec2 GameLayer::EmptyCoordFoundFrom(engine::Vec2 originCoord) const {
  BattleUnits units = RulesUnits();
  UnitOccupancy occupancy;
  occupancy.Rebuild(grid, units);
  return ::EmptyCoordFoundFrom(grid, occupancy, originCoord);
}

// ---- Painting -----------------------------------------------------------------------------------

void GameLayer::PaintTileCoord(engine::Vec2 coord, engine::Color colour) {
  if (markAnimation) markAnimation->RunTileMarkWithPos(PositionForTileCoord(coord), colour);
}

// Stops the drawn marks only and does so on any side's turn. Movement marks kept in the grid stay
// until UnPaintMovementTile clears them.
void GameLayer::UnPaintTiles() {
  if (markAnimation) markAnimation->StopAllAnimation();
}

bool GameLayer::PaintMovementTile(TileData& td, engine::Color colour, bool isAnim) {
  // The grid is marked first, whatever isAnim and the turn say, because range searches depend on
  // it. When the free function refuses the tile, nothing is drawn and the caller gets false.
  if (!::PaintMovementTile(grid, td)) return false;
  // Computer turns compute the same ranges without showing them.
  if (isAnim && playerTurn == OwnerPlayer && markAnimation)
    markAnimation->RunTileMarkWithPos(PositionForTileCoord(td.position), colour);
  return true;
}

void GameLayer::PaintAtkTile(const TileData& td) {
  if (playerTurn == OwnerPlayer && markAnimation)
    markAnimation->RunTileMarkAtkWithPos(PositionForTileCoord(td.position));
}

// The drawn marks are stopped only on the player's turn, but the grid is cleared on every turn,
// matching PaintMovementTile, which marks it on every turn.
void GameLayer::UnPaintMovementTile() {
  if (playerTurn == OwnerPlayer && markAnimation) markAnimation->StopAllAnimation();
  ::UnPaintMovementTile(grid);
}

// Resets the isMarked flag on the units; the markedUnits list that PaintTargetUnit fills keeps its
// entries.
void GameLayer::UnPaintMarkAllUnit() {
  if (playerTurn == OwnerPlayer && markAnimation) markAnimation->StopAllAnimation();
  for (Unit* unit : AllDisplayUnits()) unit->isMarked = false;
}

void GameLayer::PaintUnableTargetTile(const TileData& td, bool isForUs) {
  if (playerTurn == OwnerPlayer && markAnimation)
    markAnimation->RunForUnableMarkAnimationWithPos(PositionForTileCoord(td.position), isForUs);
}

// Flag and list are updated even when nothing is drawn, so computer turns can use them too. The
// list is not checked for duplicates: a unit painted twice is in it twice. The mark is drawn at
// the unit's current transform position, not at a tile position.
void GameLayer::PaintTargetUnit(Unit* unit, bool isForUs, bool isAnim) {
  if (!unit) return;
  unit->isMarked = true;
  markedUnits.push_back(unit);
  if (isAnim && playerTurn == OwnerPlayer && markAnimation) {
    engine::Vec3 at = unit->transform().position();
    markAnimation->RunMarkAnimationWithPos({at.x, at.y}, isForUs);
  }
}

// ---- Map objects --------------------------------------------------------------------------------

namespace {

// The tile and the tile map take the terrain an object brings; None leaves them as they are.
void TakeTerrain(GameLayer& map, int tileType, engine::Vec2 coord) {
  if (tileType == None) return;
  TileData* tile = map.GetTileData(coord);
  // A coordinate without a tile changes neither the grid nor the tile map.
  if (!tile) return;
  tile->tileType = tileType;
  tile->isDirty = true;
  // The tile map counts its tiles from firstGid, so the type is shifted: with a firstGid of 1,
  // type 3 is written as 4.
  if (map.tileMap)
    map.tileMap->SetTileGID(tileType + map.tileMap->firstGid, static_cast<int>(tile->position.x),
                            static_cast<int>(tile->position.y));
}

// A "Prefab/battle_object" under the map's objects at the tile, or null when it cannot be made.
engine::GameObject* NewObjectAt(GameLayer& map, engine::Vec2 coord) {
  engine::GameObject* object = engine::InstantiateTemplate(kObjectTemplate, map.battleObjectTs);
  if (!object) return nullptr;
  engine::Vec2 at = map.PositionForTileCoord(coord);
  engine::Transform& transform = object->transform();
  transform.SetLocalRotation(0);
  transform.SetLocalScale({1, 1, 1});
  transform.SetLocalPosition({at.x, at.y, 0});
  return object;
}

// A picture on the tile, drawn above the objects placed before it, and the terrain it brings.
engine::GameObject* PlaceStatic(GameLayer& map, int tileType, engine::Vec2 coord, const std::string& picture) {
  engine::GameObject* object = NewObjectAt(map, coord);
  // If the object or its icon could not be made, only the picture is skipped. The terrain below is
  // still taken, so the rules see the new tile type either way.
  if (engine::SpriteRenderer* icon = IconOf(object)) {
    icon->sprite = Tools::CreatSprite(picture);
    icon->sortingOrder = map.addObjOrder++;
  }
  TakeTerrain(map, tileType, coord);
  return object;
}

// A big river washes away the picture that stands on its tile.
void RemoveObjectOn(GameLayer& map, engine::Vec2 coord) {
  if (!map.battleObjectTs) return;
  // Pictures are found by turning each child's position back into a tile coordinate. Only the
  // first match is destroyed, then the search ends.
  for (int i = 0; i < map.battleObjectTs->childCount(); ++i) {
    engine::Transform* child = map.battleObjectTs->GetChild(i);
    engine::Vec3 at = child->position();
    if (IsSameCoord(map.TileCoordForPosition({at.x, at.y}), coord)) {
      engine::Destroy(child->gameObject());
      return;
    }
  }
}

void PlaceAnimated(GameLayer& map, int tileType, engine::Vec2 coord, const ObjectLook& look) {
  // Any other terrain gets a looping picture. Big river gets no object at all: the old picture
  // goes and only the terrain changes.
  if (tileType != TileTypeBigRiver) {
    std::string prefix = look.prefix;
    engine::GameObject* object = PlaceStatic(map, tileType, coord, prefix + std::to_string(look.firstFrame));
    // PlaceStatic has already taken the terrain by now, so leaving here costs only the animation.
    if (!object) return;
    FrameAnimator::Frames frames;
    // Both ends are included: fire, 22 to 25, loads four pictures, Image/Mark/Mark22 to
    // Image/Mark/Mark25.
    for (int frame = look.firstFrame; frame <= look.lastFrame; ++frame)
      frames.push_back(Tools::CreatSprite(prefix + std::to_string(frame)));
    auto* animator = object->AddComponent<FrameAnimator>();
    animator->nowAnim = "AnimOfAddObjectWithType";
    animator->SetFrames(std::move(frames));
    animator->SetFramerate(kObjectFrameSeconds);
    animator->Init(IconOf(object));  // endless
    animator->Play(0);
  } else {
    RemoveObjectOn(map, coord);
    TakeTerrain(map, tileType, coord);
  }
}

}  // namespace

std::shared_ptr<engine::Sequence> GameLayer::AnimOfAddObjectWithType(int objectType, int tileType, engine::Vec2 coord,
                                                                     int gateIndex, bool isPlaySound) {
  engine::SequencePtr sequence = engine::NewSequence(gameObject());
  const ObjectLook* look = LookOf(objectType);
  // An unknown type yields an empty sequence, not null, and records no object.
  if (!look) {
    engine::Log::Warning("Wrong object Type");
    return sequence;
  }
  // The record is added at once, while the picture and the terrain wait until the sequence runs
  // its callback. Code that reads objects in between finds the object before its tile has changed.
  objects.push_back(MapObject{objectType, coord, gateIndex, tileType});
  std::string sound = "Se" + std::to_string(look->sound);

  if (objectType != BattleObjectTypeGate) {
    ObjectLook shown = *look;
    // Everything happens in one callback with no interval, so these kinds add no waiting time to
    // the sequence.
    sequence->AppendCallback([this, tileType, coord, shown, sound, isPlaySound] {
      PlaceAnimated(*this, tileType, coord, shown);
      if (isPlaySound) {
        CenterAt(coord, true);
        PlaySound(sound);
      }
    });
    return sequence;
  }

  // A gate with sound first centres the map and plays the sound, waits 2, places the picture, then
  // waits 1, which makes 3 in all. Without sound it is placed with no wait.
  if (isPlaySound) {
    sequence->AppendCallback([this, coord, sound] {
      CenterAt(coord, true);
      PlaySound(sound);
    });
    sequence->AppendInterval(2);
  }
  std::string picture = look->prefix + std::to_string(gateIndex);
  sequence->AppendCallback([this, tileType, coord, picture] { PlaceStatic(*this, tileType, coord, picture); });
  if (isPlaySound) sequence->AppendInterval(1);
  return sequence;
}

std::shared_ptr<engine::Sequence> GameLayer::AnimOfAddMagic(int meffNum, engine::Vec2 coord) {
  engine::SequencePtr sequence = engine::NewSequence(gameObject());
  DataCache& data = DataCache::GetInstance();
  const MeffData* record = data.meffData.Find(meffNum);
  auto framesOf = data.meffAnim.find("Meff" + std::to_string(meffNum));
  // Both the record and its frame list are needed. They are checked before anything is
  // instantiated, so a failure here leaves no object behind.
  if (!record || framesOf == data.meffAnim.end()) {
    engine::Log::Warning("AnimOfAddMagic: no strategy effect " + std::to_string(meffNum));
    return sequence;
  }

  // The object is made now, while the sequence is being built, not when it plays; the callbacks
  // below show, run and destroy it.
  engine::GameObject* object = NewObjectAt(*this, coord);
  engine::SpriteRenderer* icon = IconOf(object);
  if (!icon) {
    engine::Log::Warning("AnimOfAddMagic: \"" + std::string(kObjectTemplate) + "\" has no icon");
    if (object) engine::Destroy(object);
    return sequence;
  }
  icon->sortingOrder = kEffectSortingOrder;
  auto* animator = object->AddComponent<FrameAnimator>();
  FrameAnimator::Frames frames;
  for (const std::string& path : framesOf->second) frames.push_back(Tools::CreatSprite(path));
  animator->SetFrames(std::move(frames));
  animator->Init(icon);
  // Offsets are doubled and y also changes sign: a record with x 5 and y 3 gives 10 and -6.
  for (int x : record->animX) animator->posX.push_back(x * 2);
  for (int y : record->animY) animator->posY.push_back(y * -2);
  float frameSeconds = DataCache::meefAnimTime;
  // animSpeed multiplies the base time, so 3 gives three times meefAnimTime; 0 means the base time
  // itself, not a time of zero.
  if (record->animSpeed != 0) frameSeconds = static_cast<float>(record->animSpeed) * DataCache::meefAnimTime;
  animator->SetFramerate(frameSeconds);

  // The callbacks run later, when the object may already be gone, so they hold Refs and test Get
  // for null instead of keeping raw pointers.
  engine::Ref<engine::GameObject> effect(object);
  engine::Ref<engine::SpriteRenderer> iconRef(icon);
  engine::Ref<FrameAnimator> animatorRef(animator);
  std::string sound = "Se_m_" + std::to_string(record->seff);
  float alpha = record->animA;
  // The sound plays even if the icon is gone. Otherwise the icon is put back at its parent's
  // origin on frame 0 with the record's alpha before it is switched on, so it first appears in its
  // starting state.
  sequence->AppendCallback([iconRef, animatorRef, sound, alpha] {
    PlaySound(sound);
    engine::SpriteRenderer* shown = iconRef.Get();
    FrameAnimator* frames = animatorRef.Get();
    if (!shown || !frames) return;
    shown->transform().SetLocalPosition({0, 0, 0});
    frames->SetCurrentFrameIndex(0);
    shown->color = engine::Color{1, 1, 1, alpha};
    shown->gameObject()->SetActive(true);
  });
  sequence->AppendCallback([animatorRef] {
    if (FrameAnimator* frames = animatorRef.Get()) frames->Play(0);
  });
  // FrameTime is read here, while the sequence is built, so the frames and the frame rate must be
  // set before this line. The interval holds back the destroying callback.
  sequence->AppendInterval(animator->FrameTime());
  sequence->AppendCallback([effect] {
    if (engine::GameObject* done = effect.Get()) engine::Destroy(done);
  });
  return sequence;
}
