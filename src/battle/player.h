#pragma once
// The fighter base: state, timers, motion with its own jump and dash integration, the damage path and the
// actions that every fighter shares. Each fighter subclasses it; the engine calls its hooks.
//
// A fighter is two objects: the root (tagged "Player": the 2D body `rig` and the footprint box `parentBox`)
// and the body, child 0 of the root (tagged "Player1": this component, the animator, the sprite and the hurt
// colliders). A jump lifts the body above the root; `Y` is the lift.
#include <glm/vec4.hpp>
#include <string>

#include "battle/battle_system.h"
#include "battle/camera_rig.h"
#include "battle/creat_player.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/touch.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/routine.h"
#include "engine/schema.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "state/information.h"

namespace game {

class lr;

class Player : public engine::Component {
 public:
  // ---- fields, in declared order
  bool lra = false;                 ///< side: false left (first player), true right
  bool gorv = false;                ///< the boss general's second form: other absorb factor and I-point rule
  float Speed = 0;                  ///< walking speed, units a second
  float aSpeed = -12.5f;            ///< fall acceleration of the body, units a second squared
  float ucd = 0, icd = 0, ocd = 0;  ///< lengths of the U, I and ultimate cooldowns, seconds
  float u1cd = 0, i1cd = 0;         ///< lengths of the secondary U and I gauges, seconds
  float maxneng = 0;                ///< energy capacity; 0: no energy bar
  bool staye = false;               ///< energy carries over to the next round
  bool xishou = false;              ///< absorbing body: incoming damage heals
  engine::AnimatorStateInfo stateInfo;         ///< current state of the animator, refreshed every frame
  bool ai = false;                             ///< computer-controlled
  bool aiu = false, aii = false, aio = false;  ///< the computer may use U, I, the ultimate
  bool f1 = false;                     ///< hits stop after the hit-stop and factor steps, and earn no points
  float cdu1 = 0, cdi1 = 0;            ///< secondary U and I timers, battle clock
  bool ishut = false, ushut = false;   ///< the HUD blanks the I / U cooldown number while the secondary runs
  engine::Color ncolor{};              ///< energy bar colour
  float aiudis = 0, aiudis2 = 0;       ///< computer's U reach along the facing and in depth
  float aiidis = 0, aiidis2 = 0;       ///< computer's I reach
  float aiodis = 0, aiodis2 = 0;       ///< computer's ultimate reach
  float aix = 0, aiy = 0;              ///< computer's normal-attack reach
  float aoyitim = 0;                   ///< authored; not read
  float aydamage = 0;                  ///< foe health at or below which the computer may use the ultimate
  float jianga = 0;                    ///< stun timer, seconds of scaled time
  float zhuaa = 0;                     ///< grab timer: held while above 0
  float jianzhen = 0;                  ///< hit-stop timer: the animator and body stand while above 0
  float healtha = 0;                   ///< health
  float mijuancd = 0, tonglingcd = 0;  ///< scroll and summon cooldowns, battle clock
  float aoyineng = 4;                  ///< ultimate-point capacity
  float uspeed = 1, ispeed = 1;        ///< rates at which cdu and cdi run down
  int hitCount = 0;                    ///< requested attack-chain step
  int hitCount2 = 0;                   ///< chain step last started
  float velocity_Y = 0;                ///< vertical speed of the body
  float Invincible = 0;                ///< invincibility timer
  float Invincible2 = 0;         ///< second invincibility, set by fighters and items; never counted here
  float tisheng = 0;             ///< escape cooldown, battle clock
  float nengliang = 0;           ///< energy, 0 to maxneng
  int aoyidian = 0;              ///< copy of the side's ultimate points
  float baohu = 0;               ///< damage taken while airborne (combo protection)
  float baohu2 = 1, baohu3 = 1;  ///< launch and damage factors of the combo-protection tier
  float skill = 0;               ///< action lock: actions start only while it is 0
  int isbaohu = 0;               ///< combo-protection tier 0, 1 or 2
  std::string mj = "mj";         ///< animation trigger fired by scroll use
  engine::Ref<Skillphoto> skillphoto;               ///< skill icons for the HUD
  engine::Ref<engine::Animator> anim;               ///< the body's animator
  engine::Ref<game::system> system;                 ///< the battle system
  engine::Ref<engine::Rigidbody> rig;               ///< the root's body
  engine::Ref<engine::Object> parentTrans;          ///< the root
  engine::Ref<engine::Object> othertrans;           ///< the opponent's root
  engine::Ref<Player> otherplayer;                  ///< the opponent
  engine::RecordRef<MijuanInformation> mijuan;      ///< the secret scroll in battle
  engine::RecordRef<TonglingInformation> tongling;  ///< the summon in battle
  float cdu = 0, cdi = 0, cdo = 0;                  ///< U, I and ultimate cooldowns, battle clock
  float fangyu = 0;                                 ///< guard timer: damage taken x 0.2
  float fengyin = 0;                                ///< seal timer: no skills
  bool yinti1 = false;                              ///< permanent stealth body
  bool batib1 = false;                              ///< permanent super armour
  bool jingang1 = false;                            ///< permanently unbreakable
  bool mianshang1 = false;                          ///< minimal damage: every hit does 1 to 3
  bool isrun = false;                               ///< treat the current state as a movement state
  float yinti2 = 0, batib2 = 0, jingang2 = 0;       ///< timed stealth body, super armour and unbreakable
  float Y = 0;                                      ///< body height above the root
  float tishengcd = 15;                             ///< escape cooldown length
  float dashl = 0, dashlb = 0, dashlc = 0;  ///< starting lengths of the main, depth and constant dashes
  float dashTimeLeft = 0, dashSpeed = 0;    ///< main dash
  float horizontalMove = 1;                 ///< facing sign, 1 or -1
  float dashTimeLefta = 0, dashSpeeda = 0;  ///< knock-back dash (speed already signed)
  float dashTimeLeftb = 0, dashSpeedb = 0;  ///< depth dash
  float dashTimeLeftc = 0, dashSpeedc = 0;  ///< constant dash
  bool iswu = false;                        ///< a wake-up stand was requested
  bool tan = false;                         ///< an airborne hit left a bounce pending
  bool g = false, h = false;                ///< the HUD shows the G and H icons
  bool isdao = false;                       ///< the opponent is downed ("Dao")
  bool iswudi = false;                      ///< the opponent is invincible
  bool up = false;                          ///< the opponent's root y is at most -0.27
  bool right = false;                       ///< the opponent's root x is at most 0.3
  bool f2 = false;                          ///< the next hit taken gives this side a point
  float movex = 0, movey = 0;               ///< movement input
  float mx = 0;                             ///< distance to the opponent along the facing (2^31 behind)
  float my = 0;                             ///< depth distance to the opponent
  float turntime = 0;                       ///< turn window
  float adddamagetime = 0;                  ///< vulnerability timer: damage taken x 1.1
  float jiansu = 0;                         ///< slow timer: movement x 0.35
  float yili = 0;                           ///< perseverance timer: damage taken x 0.92
  glm::vec4 zero{0, 0, 0, 0};               ///< zero; not read
  engine::Ref<CameraFight> cameraFight;     ///< the battle camera's shake
  engine::Ref<engine::Object> zhua;         ///< the grab holder that holds this fighter
  // Trial-card flags of the left fighter.
  bool 自动愈合 = false;  ///< chance to heal when hit
  bool 秘卷连发 = false;  ///< half the scroll uses set no cooldown
  bool 充能 = false;      ///< scroll use gives a point
  bool 强化 = false;      ///< scroll use gives 0.5 s invincibility
  bool 散 = false;        ///< scroll use spawns the scatter hitbox
  bool 手里剑 = false;    ///< scroll use spawns a thrown-weapon group
  bool 治愈 = false;      ///< scroll use heals 5 % of the maximum
  bool 御 = false;        ///< the ultimate spawns the guard effect
  bool 复活 = false;      ///< one revive
  bool isDashing = false, isDashinga = false, isDashingb = false, isDashingc = false;  ///< dashes running
  bool isJump = false;                                                                 ///< airborne
  bool isstand = false;  ///< the next plain low hit knocks the fighter into a stand-up stun
  bool scale = false;    ///< the animator should run on unscaled time
  bool scale1 = false;   ///< the application has no focus
  float ulon = 0, ilon = 0, glon = 0, hlon = 0;  ///< long-press meters of U, I, G, H
  engine::Ref<engine::BoxCollider> parentBox;    ///< the root's footprint box
  engine::Ref<engine::SpriteRenderer> sprite;    ///< the body's sprite
  const engine::Template* floa = nullptr;        ///< "float": floating number
  const engine::Template* smok = nullptr;        ///< "Smoke"
  const engine::Template* wood = nullptr;        ///< "Wood"
  const engine::Template* twi = nullptr;         ///< "Twinkle": teleport effect
  const engine::Template* cure = nullptr;        ///< "回复": heal effect
  const engine::Template* fuhuo = nullptr;       ///< "毅力": revive effect

  static constexpr float kBehind = 2147483648.0f;  ///< mx when the opponent is 0.5 or more behind

  static void Describe(engine::Schema<Player>& schema);

  // ---- engine hooks
  void Init() override;
  void Prepare() override;
  void Tick() override;
  void LateTick() override;
  void PhysicsTick() override;
  void AppFocus(bool focus) override;

  // ---- state queries
  bool Bati() const { return batib1 || batib2 > 0; }         ///< super armour
  bool Jingang() const { return jingang1 || jingang2 > 0; }  ///< unbreakable
  bool Yinti() const { return yinti1 || yinti2 > 0; }        ///< stealth body
  bool iskezhua() const { return !Jingang(); }               ///< may be grabbed
  bool Isw();                                                ///< in frog form
  float Zhuaqu() const { return zhuaa; }
  /// The side's maximum health this round.
  float MaxHealth() const;
  /// The body stands on the ground (no lift).
  bool Grounded() const;

  // ---- motion starters
  void ReadyJump(float high, int kind, game::lr* lr);
  void ReadyJump2(float high);
  void Stop();
  void ReadyToDash1(float speed);
  void ReadyToDash2(float dashTime);
  void ReadyToDash3(float dashTime, float speed, game::lr* lr);
  void ReadyToDash4(float dashTime, float speed);
  void ReadyToDash5(float speed);
  void ReadyToDash6(float dashTime);
  /// Walks by movex and movey (humans read their side's axes first).
  void Move();

  // ---- long-press meters: 0 until held for `tim`, then the held time; the held time on release
  float InputUlong(bool lr, float tim);
  float InputIlong(bool lr, float tim);
  float InputGlong(bool lr, float tim);
  float InputHlong(bool lr, float tim);

  // ---- damage path
  void TakeDamage(float damage, float jiang, float zhua, float add, int kind, game::lr& lr, float jianz,
                  float cshake, float cshaket);
  void TakeDamage2(float damage);
  void TakeDamage3(float damage);
  void CureHealth(float health);
  void Standup(bool wu);
  engine::Routine Qili(float tim);
  void Getup();

  // ---- actions
  void GoToNextAttackAction(float z);
  void Tisheng();
  bool Useskill();
  void Mijuan();
  void Mijuan2();
  void Tongling();
  void Tongling2();
  engine::Object* twinkle(engine::Object& target, float y, int type);
  engine::Object* twinkle1(engine::Object& target);
  void Unscale() { scale = true; }
  void Normal() { scale = false; }
  void Turn() { turntime = 0.06f; }
  void NotTurn() { turntime = 0; }

 protected:
  float BattleTime() const;
  engine::Object& Root() const { return *parentTrans; }
  engine::Random& Dice() const { return world().random(); }
  Information& Inf() const { return *system->inf; }
  int Mode() const { return Inf().gamemode; }
  bool RankedVsComputer() const;
  /// Spawns a template at a position and rotation, optionally under a parent; null without a template.
  engine::Object* SpawnAt(const engine::Template* source, engine::Vec3 position, engine::Vec3 rotation,
                          engine::Object* parent = nullptr);

 private:
  void FindOpponent();
  void TrackOpponent();
  void CountTimers();
  void ComboTier();
  void Bounce();
  void ApplyDeath();
  void PlaceBody();
  void ApplyStateLocks();
  void RunTurnWindow();
  void RunSkillCooldowns();
  void SyncJiang();
  void Flip();
  void Dash();
  void Jump();
  void InputKey();
  float LongPress(float& meter, bool lr, char action, float tim);
  void Revive(float d);
  void SubtractHealth(float d);
  void ShowNumber(float value, bool crit, bool green);
  float Crit(float d, bool& crit);
  bool ModeScaled() const;
  float Launch(float high) const;
  bool RootBoxOff() const { return Invincible > 0 || Invincible2 > 0; }
};

}  // namespace game
