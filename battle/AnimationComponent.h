// The presentation of one battle unit: its frame lists by kind and facing, poses, colours, and its
// walk along a path.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/rules/TileData.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/TableRecords.h"
#include "foundation/kit/FrameAnimator.h"
#include "foundation/kit/ILRBehaviour.h"

class Unit;

enum Anim {
  none = 0,
  atkDown = 0,
  atkUp = 1,
  atkLeft = 2,
  atkRight = 3,
  walkDown = 4,
  walkUp = 5,
  walkLeft = 6,
  walkRight = 7,
  standDown = 8,
  standUp = 9,
  standLeft = 10,
  standRight = 11,
  rotateAround = 12,
  standWeak = 13,
  defendDown = 14,
  defendUp = 15,
  defendLeft = 16,
  defendRight = 17,
  defendFailed = 18,
  defendLiveup = 19,
};

using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

class AnimationComponent : public ILRBehaviour {
 public:
  static constexpr float UnitFrameWidth = 96.0f;
  static constexpr float UnitFrameHeight = 96.0f;
  static constexpr float framesDelayDefault = 0.25f;
  static constexpr float framesDelayWalk = 0.25f;
  static constexpr float framesDelayMove = 0.1f;
  static constexpr float framesDelayAttack = 0.1f;
  static constexpr float framesDelayDefend = 0.5f;
  static constexpr float framesDelayRotate = 0.1f;

  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::SpriteMask* mask = nullptr;
  std::vector<SpriteList> animDatas;  // the 20 lists, by Anim value
  SpriteList standLeft;               // read by the duel view
  SpriteList boatUp, boatDown, boatLeft, boatRight;
  Anim nowAnimName = none;
  Anim oldAnimName = none;
  int animNum = 0;
  bool isMoving = false;
  std::vector<TileData*> movementPath;
  SDramaObjectDirectionTag currentDir = SDramaObjectDirectionTagSouth;
  engine::SpriteRenderer* skillAnimSprite = nullptr;
  engine::SpriteRenderer* boatSprite = nullptr;
  engine::SpriteRenderer* debuffAnimSprite = nullptr;
  Unit* unit = nullptr;
  std::shared_ptr<engine::Sequence> poisonTween;
  std::shared_ptr<engine::Sequence> debuffTween;
  FrameAnimator* spriteFrame = nullptr;
  FrameAnimator* boatFrame = nullptr;
  FrameAnimator* skillFrame = nullptr;
  FrameAnimator* debuffFrame = nullptr;
  std::function<void()> moveFin;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void SetData(int num, SDramaObjectDirectionTag dir);
  void SetData(int num);
  std::shared_ptr<engine::Sprite> CreatSprite(int num, const std::string& tag, int i);
  Anim GetAnim(const std::string& anim, SDramaObjectDirectionTag dir) const;
  const SpriteList& GetAnimSprite(const std::string& anim, SDramaObjectDirectionTag dir) const;
  const SpriteList& GetAnimSprite(Anim anim) const;
  static float GetDelayTime(Anim anim);
  float GetDelayTime(const std::string& anim) const;
  float GetFramesDelayTime(Anim anim) const;
  float GetFramesDelayTime(const std::string& anim) const;
  static bool GetFlip(Anim anim);

  void Play(Anim anim, bool autoSet);
  void Play(const std::string& anim);
  void Play(const std::string& anim, SDramaObjectDirectionTag dir);
  void SetFilp(bool isFlip);
  void SetFilp(SDramaObjectDirectionTag dir);
  void SetSpriteFrameIndex(int index);
  void SetStand();
  void SetNormalAnimation();
  void SetStaticAnimation();
  void StopAllAnim();
  void StopAllAction();
  void HideSkillAnimSprite();
  void TurnBegin();
  void TurnOver();
  void SetOverColor();
  void SetNoneColor();
  void SetColor(engine::Color colour);
  void CheckCharStateDisplay();

  static SDramaObjectDirectionTag DramaDirectionWith(const std::string& word);
  static std::string DirectionWith(SDramaObjectDirectionTag dir);
  std::string DirectionFrom(engine::Vec2 p1, engine::Vec2 p2) const;
  SDramaObjectDirectionTag DirectionTagFrom(engine::Vec2 p1, engine::Vec2 p2) const;
  Anim AnimOfSwerveWithTag(SDramaObjectDirectionTag dir);
  void MoveByPath(std::vector<TileData*> path);
  void MoveAIByPath(std::vector<TileData*> path);
  void AnimOfMoveWithCoord(engine::Vec2 targetCoord, int dirtag, std::function<void()> fin);
  void StartMoveAnimationWithType(int moveType, int dirtag);
  void PlayMoveSoundWithTileType(int tileType);

  // Animated actions: each returns a new sequence owned by the unit's object, not yet started; the
  // caller appends its own completion and plays it or nests it in a longer sequence.
  std::shared_ptr<engine::Sequence> AnimOfActionWithTag(SDramaActionTag actionTag);
  std::shared_ptr<engine::Sequence> AnimOfAttackWithIsCrit(bool isCrit, const std::string& dir);
  std::shared_ptr<engine::Sequence> AnimOfDefendWithIsBlock(bool isBlock, bool isCrit, const std::string& dir);
  std::shared_ptr<engine::Sequence> AnimOfStandWithIsWeak(bool isWeak);
  std::shared_ptr<engine::Sequence> AnimOfMagicMeffAnimWithMagic(const MagicData& magic, bool isBlock);
  std::shared_ptr<engine::Sequence> AnimOfMagicSeffAnimWithStateChange(CharStateChange csc);
  std::shared_ptr<engine::Sequence> AnimOfStateWith(const std::vector<int>& stateChanges);
  std::shared_ptr<engine::Sequence> AnimOfLevelUp();
  std::shared_ptr<engine::Sequence> AnimOfWeaponLevelUp();
  std::shared_ptr<engine::Sequence> AnimOfArmorLevelUp();
  std::shared_ptr<engine::Sequence> AnimOfTeamLevelUp();
  std::shared_ptr<engine::Sequence> AnimOfGiveSundryWith(const EquipmentData& sundry);
  std::shared_ptr<engine::Sequence> AnimOfUseSundryWith(const EquipmentData& sundry);
  std::shared_ptr<engine::Sequence> AnimOfGetItemWithIcon(int itemIcon);
  std::shared_ptr<engine::Sequence> AnimOfExit(bool isDead);
  std::shared_ptr<engine::Sequence> AnimOfHide();

 private:
  // The step of the walk in flight; a new walk replaces it, so one chain of steps runs at a time.
  std::shared_ptr<engine::Sequence> moveStep;
  void StopWalkStep();

  // Overlay sprites every unit shares the look of, loaded once with the unit.
  std::shared_ptr<engine::Sprite> maskShape, forestMaskShape;
  struct StateIcon {
    CharStateChange state;
    std::shared_ptr<engine::Sprite> sprite;
  };
  std::vector<StateIcon> stateIcons;  // in the order they are shown: chaos, silence, stop, poison
  void LoadOverlays();
  void BuildLoops();
  // The mask and the boat for the tile under the unit.
  void FollowGround();
};
