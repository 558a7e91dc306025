// The battle map: tiles and map objects, the unit registry by side, turns and touch locks, weather,
// camera link and range marks, and the action queue. Reached as GameScene::Instance()->gameLayer.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ActionQueue.h"
#include "battle/BattleEnums.h"
#include "battle/Layer.h"
#include "battle/MapObject.h"
#include "battle/Weather.h"
#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/MoveRules.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/MapData.h"
#include "foundation/data/TableRecords.h"

class GameCamera;
class MarkManager;
class Unit;

using UnitList = std::vector<Unit*>;

class GameLayer : public Layer {
 public:
  // ---- Fields ------------------------------------------------------------------------------
  GameCamera* cam = nullptr;
  std::optional<MapData> tileMap;
  engine::SpriteRenderer* background = nullptr;
  // tileDataArray: grid.tiles, row by row from row 0; a tile's key x × 10000 + y is its index
  // y × W + x in the grid.
  BattleGrid grid;
  MoveScratch moveScratch;  // one search at a time, shared by every unit of the map
  UnitList playerUnits, friendUnits, enemyUnits;
  std::vector<MapObject> objects;
  UnitList markedUnits;
  UnitList actingUnits;
  UnitList hiddenUnits;
  std::vector<engine::Vec2> taskTargetCoords;
  std::vector<int> taskTargetUnits;
  UnitList deathUnits;
  int playerTurn = OwnerPlayer;
  engine::Ref<Unit> unitATK;
  engine::Ref<Unit> nowSelect;
  engine::Ref<Unit> unitFollowed;
  MarkManager* markAnimation = nullptr;
  engine::Transform* cursor = nullptr;
  engine::Transform* battleObjectTs = nullptr;
  std::unique_ptr<Weather> weather;
  ActionQueue* actionQueue = nullptr;
  int turns = 0;
  int maxTurns = 0;
  int globalLevelAdd = 0;
  int touchLocks = 0;
  bool isStartGuiding = false;
  std::string winMessage, loseMessage;
  int mapIndex = 0;
  bool isLogicalTesting = false;
  bool isUpDate = false;
  bool isFollow = false;
  // A unit's share of the current tap chose it as the target; the map's own share then stays out.
  bool tapChoseTarget = false;
  std::vector<WinRewardData> getItems;
  engine::GameObject* rainHeavy = nullptr;
  engine::GameObject* rainLight = nullptr;
  engine::GameObject* snowLight = nullptr;
  int addObjOrder = 2;
  static constexpr int dx[4] = {0, -1, 0, 1};
  static constexpr int dy[4] = {1, 0, -1, 0};
  // Set once the map's tear-down began: its turn operations, autosave and scans do nothing then.
  bool isClosing = false;

  // ---- Set-up and registry (GameLayerSetup.cpp) ----------------------------------------------
  void Awake() override;  // the creation-time set-up
  // Fresh battle from the current battle script; false (logged) when it builds no map.
  bool BattleDramaPreSetting();
  bool InitGlobal(const PreSettingData& record);
  bool CreateTileMapWithTMX(int mapIndex, const std::string& bgFileName);
  void LoadPlayerUnitsWithUnitsDic(const PreSettingData& record);
  void LoadAIUnitsWithUnitsDic(const std::vector<UnitData>& unitDatas, int owner);
  void ClearScene();
  void HideGameLayer();
  void DisplayGameLayer();
  // A new unit object from "Prefab/unit" under the map, named after the hero, with its Unit.
  Unit* CreateUnitObject(const InfoComponentPtr& info);

  Unit* UnitByCoord(engine::Vec2 coord) const;
  Unit* UnitByID(int num) const;
  Unit* UnitDisplayedByID(int num) const;
  bool UnitDisplayedHasUnit(const Unit* unit) const;
  UnitList AllDisplayUnits() const;
  UnitList AllUnits() const;
  UnitList UnitsWithOwnerType(int ownerType) const;
  Unit* OtherUnitInTile(const TileData* td) const;
  Unit* OtherEnemyUnitInTile(const TileData* td, int owner) const;
  Unit* OtherEnemyUnitInTile(engine::Vec2 coord, int owner) const;
  Unit* OtherOwnerUnitInTile(const TileData* td, int owner) const;
  Unit* OtherOwnerUnitInTile(engine::Vec2 coord, int owner) const;
  UnitList FriendUnitsForOwner(int owner) const;
  UnitList EnemyUnitsForOwner(int owner) const;
  // The displayed units as the rules see them; byId[entry.id] is the entry's unit.
  BattleUnits RulesUnits(UnitList* byId = nullptr) const;

  void RemoveUnit(Unit* unit);
  void HideHiddenUnit(Unit* unit);
  void DisplayHidddenUnit(Unit* unit);
  void ResucitateUnitWithID(int unitID, engine::Vec2 coord, SDramaObjectDirectionTag dirTag);
  void SetShowHp(int now);
  void HideUnitDamage();
  void SetAllUnitNowColor();
  void RecoverMyHpMp();
  void DestroyEnemyHpMp(float xishu);

  // ---- Turns and touch locks (GameLayerTurns.cpp) ------------------------------------------
  void Update() override;
  void TurnOver();
  void ShowEndTurnTransition();
  void ShowEndTurn();
  void BeginTurn();
  void ActivateUnits(const UnitList& units);
  void SUpdate();
  void LockAllGameTouch();
  void FreeAllGameTouch();
  void ClearAllGameTouch();
  void CheckLockGameTouch();
  bool IsLockGameTouch() const { return touchLocks > 0; }
  bool TestCondition(TestType testType, int checkIndex);
  void DramaBegin();
  void DramaOver();
  void SetAllUnitStaticAnim();
  void SetAllUnitNormalAnim();
  void HideAllSkillAnimSprite();

  // ---- Battle save (GameLayerSave.cpp) -------------------------------------------------------
  engine::Json GameLayerDictionary() const;
  // Rebuilds the saved battle; false (logged, nothing rebuilt) when the save does not hold one.
  bool InitWithSaveFile(const std::string& fileName);

  // ---- Tiles, painting, map objects (GameLayerTiles.cpp) -------------------------------------
  engine::Vec2 PositionForTileCoord(engine::Vec2 coord) const;
  engine::Vec2 TileCoordForPosition(engine::Vec2 position) const;
  TileData* GetTileData(engine::Vec2 coord);
  const TileData* GetTileData(engine::Vec2 coord) const;
  std::vector<engine::Vec2> GetTilesNextToTile(engine::Vec2 coord) const;
  std::vector<engine::Vec2> GetTilesSpaceNextWithTile(engine::Vec2 coord) const;
  std::vector<engine::Vec2> GetTilesAroundWithTile(engine::Vec2 coord) const;
  engine::Vec2 GetFreeCoordFor(const Unit* unit, engine::Vec2 coord) const;
  engine::Vec2 EmptyCoordFoundFrom(engine::Vec2 originCoord) const;
  void PaintTileCoord(engine::Vec2 coord, engine::Color colour);
  void UnPaintTiles();
  bool PaintMovementTile(TileData& td, engine::Color colour, bool isAnim);
  void PaintAtkTile(const TileData& td);
  void UnPaintMovementTile();
  void UnPaintMarkAllUnit();
  void PaintUnableTargetTile(const TileData& td, bool isForUs);
  void PaintTargetUnit(Unit* unit, bool isForUs, bool isAnim);
  std::shared_ptr<engine::Sequence> AnimOfAddObjectWithType(int objectType, int tileType, engine::Vec2 coord,
                                                            int gateIndex, bool isPlaySound);
  std::shared_ptr<engine::Sequence> AnimOfAddMagic(int meffNum, engine::Vec2 coord);

  // ---- Camera, cursor, taps, follow (GameLayerCamera.cpp) ------------------------------------
  void CenterAt(engine::Vec2 tilePos, bool isBlink);
  void SetCursorWithCoord(engine::Vec2 coord);
  void SetCursor(engine::Vec2 position);
  void TouchEnded(engine::Vec2 position);
  void FollowUnitWith(Unit* unit);
  void StopFollowUnit();
  void FollowLoop();
  void Cycle();
};
