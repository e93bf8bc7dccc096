/*
 * Keeps one fighter's timers, locks, facing and motion up to date. Tick samples the animator state
 * and the opponent, counts timers down and writes the results back to the animator; LateTick
 * clears released key meters and repeats some locks; PhysicsTick turns armed dashes, jumps and
 * walking input into movement. The ReadyJump and ReadyToDash methods just store speeds and times,
 * which Dash and Jump spend on later physics steps. Ground movement and facing live on the root
 * object, while jump height is the local y of this body. Init must have found the animator,
 * rigidbody and system before the per-frame methods run.
 */
#include "battle/player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/attack.h"
#include "engine/world.h"

namespace game {

namespace {

/// Counts a timer down, clamped at 0.
void Down(float& timer, float step) {
  // Timers land on exactly 0 instead of passing it, which lets other code compare them with == 0
  // or != 0: 0.01 less a step of 0.016 becomes 0.
  timer -= step;
  if (timer < 0) timer = 0;
}

// The code turns roots to a yaw of 0 for right and 180 for left; the one degree is tolerance.
bool FacesRight(const engine::Object& root) { return std::fabs(root.transform.rotation.y) <= 1.0f; }

}  // namespace

void Player::Describe(engine::Schema<Player>& schema) {
  schema.Field("lra", &Player::lra)
      .Field("gorv", &Player::gorv)
      .Field("Speed", &Player::Speed)
      .Field("aSpeed", &Player::aSpeed)
      .Field("ucd", &Player::ucd)
      .Field("icd", &Player::icd)
      .Field("ocd", &Player::ocd)
      .Field("u1cd", &Player::u1cd)
      .Field("i1cd", &Player::i1cd)
      .Field("maxneng", &Player::maxneng)
      .Field("staye", &Player::staye)
      .Field("xishou", &Player::xishou)
      .Field("ai", &Player::ai)
      .Field("aiu", &Player::aiu)
      .Field("aii", &Player::aii)
      .Field("aio", &Player::aio)
      .Field("f1", &Player::f1)
      .Field("cdu1", &Player::cdu1)
      .Field("cdi1", &Player::cdi1)
      .Field("ishut", &Player::ishut)
      .Field("ushut", &Player::ushut)
      .Field("ncolor", &Player::ncolor)
      .Field("aiudis", &Player::aiudis)
      .Field("aiudis2", &Player::aiudis2)
      .Field("aiidis", &Player::aiidis)
      .Field("aiidis2", &Player::aiidis2)
      .Field("aiodis", &Player::aiodis)
      .Field("aiodis2", &Player::aiodis2)
      .Field("aix", &Player::aix)
      .Field("aiy", &Player::aiy)
      .Field("aoyitim", &Player::aoyitim)
      .Field("aydamage", &Player::aydamage)
      .Field("jianga", &Player::jianga)
      .Field("zhuaa", &Player::zhuaa)
      .Field("jianzhen", &Player::jianzhen)
      .Field("healtha", &Player::healtha)
      .Field("mijuancd", &Player::mijuancd)
      .Field("tonglingcd", &Player::tonglingcd)
      .Field("aoyineng", &Player::aoyineng)
      .Field("uspeed", &Player::uspeed)
      .Field("ispeed", &Player::ispeed)
      .Field("hitCount", &Player::hitCount)
      .Field("hitCount2", &Player::hitCount2)
      .Field("velocity_Y", &Player::velocity_Y)
      .Field("Invincible", &Player::Invincible)
      .Field("Invincible2", &Player::Invincible2)
      .Field("tisheng", &Player::tisheng)
      .Field("nengliang", &Player::nengliang)
      .Field("aoyidian", &Player::aoyidian)
      .Field("baohu", &Player::baohu)
      .Field("baohu2", &Player::baohu2)
      .Field("baohu3", &Player::baohu3)
      .Field("skill", &Player::skill)
      .Field("isbaohu", &Player::isbaohu)
      .Field("mj", &Player::mj)
      .Field("skillphoto", &Player::skillphoto)
      .Field("anim", &Player::anim)
      .Field("system", &Player::system)
      .Field("rig", &Player::rig)
      .Field("parentTrans", &Player::parentTrans)
      .Field("othertrans", &Player::othertrans)
      .Field("otherplayer", &Player::otherplayer)
      .Field("mijuan", &Player::mijuan)
      .Field("tongling", &Player::tongling)
      .Field("cdu", &Player::cdu)
      .Field("cdi", &Player::cdi)
      .Field("cdo", &Player::cdo)
      .Field("fangyu", &Player::fangyu)
      .Field("fengyin", &Player::fengyin)
      .Field("yinti1", &Player::yinti1)
      .Field("batib1", &Player::batib1)
      .Field("jingang1", &Player::jingang1)
      .Field("mianshang1", &Player::mianshang1)
      .Field("isrun", &Player::isrun)
      .Field("yinti2", &Player::yinti2)
      .Field("batib2", &Player::batib2)
      .Field("jingang2", &Player::jingang2)
      .Field("Y", &Player::Y)
      .Field("tishengcd", &Player::tishengcd)
      .Field("dashl", &Player::dashl)
      .Field("dashlb", &Player::dashlb)
      .Field("dashlc", &Player::dashlc)
      .Field("dashTimeLeft", &Player::dashTimeLeft)
      .Field("dashSpeed", &Player::dashSpeed)
      .Field("horizontalMove", &Player::horizontalMove)
      .Field("dashTimeLefta", &Player::dashTimeLefta)
      .Field("dashSpeeda", &Player::dashSpeeda)
      .Field("dashTimeLeftb", &Player::dashTimeLeftb)
      .Field("dashSpeedb", &Player::dashSpeedb)
      .Field("dashTimeLeftc", &Player::dashTimeLeftc)
      .Field("dashSpeedc", &Player::dashSpeedc)
      .Field("iswu", &Player::iswu)
      .Field("tan", &Player::tan)
      .Field("g", &Player::g)
      .Field("h", &Player::h)
      .Field("isdao", &Player::isdao)
      .Field("iswudi", &Player::iswudi)
      .Field("up", &Player::up)
      .Field("right", &Player::right)
      .Field("f2", &Player::f2)
      .Field("movex", &Player::movex)
      .Field("movey", &Player::movey)
      .Field("mx", &Player::mx)
      .Field("my", &Player::my)
      .Field("turntime", &Player::turntime)
      .Field("adddamagetime", &Player::adddamagetime)
      .Field("jiansu", &Player::jiansu)
      .Field("yili", &Player::yili)
      .Field("cameraFight", &Player::cameraFight)
      .Field("zhua", &Player::zhua)
      .Field("自动愈合", &Player::自动愈合)
      .Field("秘卷连发", &Player::秘卷连发)
      .Field("充能", &Player::充能)
      .Field("强化", &Player::强化)
      .Field("散", &Player::散)
      .Field("手里剑", &Player::手里剑)
      .Field("治愈", &Player::治愈)
      .Field("御", &Player::御)
      .Field("复活", &Player::复活)
      .Field("isDashing", &Player::isDashing)
      .Field("isDashinga", &Player::isDashinga)
      .Field("isDashingb", &Player::isDashingb)
      .Field("isDashingc", &Player::isDashingc)
      .Field("isJump", &Player::isJump)
      .Field("isstand", &Player::isstand)
      .Field("scale", &Player::scale)
      .Field("scale1", &Player::scale1)
      .Field("ulon", &Player::ulon)
      .Field("ilon", &Player::ilon)
      .Field("glon", &Player::glon)
      .Field("hlon", &Player::hlon)
      .Field("parentBox", &Player::parentBox)
      .Field("sprite", &Player::sprite)
      // Animation events.
      .Handler("Getup", &Player::Getup)
      .Handler("Turn", &Player::Turn)
      .Handler("NotTurn", &Player::NotTurn)
      .Handler("ReadyToDash1", &Player::ReadyToDash1)
      .Handler("ReadyToDash2", &Player::ReadyToDash2)
      .Handler("ReadyToDash5", &Player::ReadyToDash5)
      .Handler("ReadyToDash6", &Player::ReadyToDash6)
      .Handler("Mijuan2", &Player::Mijuan2)
      .Handler("Tongling2", &Player::Tongling2)
      .Handler("Unscale", &Player::Unscale)
      .Handler("Normal", &Player::Normal)
      .Handler("GoToNextAttackAction", &Player::GoToNextAttackAction);
}

// ------------------------------------------------------------------------------------------ hooks

void Player::Init() {
  ispeed = 1;
  // This is the gravity Jump adds on each step. It must stay negative: Launch and ReadyJump
  // multiply it by -2.5 under a square root.
  aSpeed = -12.5f;
  aoyineng = 4;
  uspeed = 1;
  skillphoto = Get<Skillphoto>();
  anim = Get<engine::Animator>();
  sprite = Get<engine::SpriteRenderer>();
  // The root carries the rigidbody and box; the animator and sprite sit on this child object.
  if (engine::Object* root = object().parent()) {
    parentTrans = root;
    rig = root->Get<engine::Rigidbody>();
    parentBox = root->Get<engine::BoxCollider>();
  }
  auto& content = world().content();
  floa = content.FindTemplate("float");
  smok = content.FindTemplate("Smoke");
  wood = content.FindTemplate("Wood");
  twi = content.FindTemplate("Twinkle");
  cure = content.FindTemplate("回复");
  fuhuo = content.FindTemplate("毅力");
  if (engine::Object* found = world().FindWithTag("system")) system = found->Get<game::system>();
  if (engine::Object* camera = world().FindWithTag("Camera")) cameraFight = camera->Get<CameraFight>();
  // 0 counts as unset. Prepare and Tick repeat the check, so a 0 written later lasts no longer
  // than the next Tick.
  if (tishengcd == 0) tishengcd = 15;
}

void Player::Prepare() {
  // A health of 0 at the start means none was given. The 34000 is provisional, since Tick caps it
  // at the side's MaxHealth.
  if (healtha == 0) healtha = 34000;
  FindOpponent();
  if (mijuan && mijuan->script)
    SpawnAt(mijuan->script.TryGet(), object().WorldPosition(), object().WorldRotation(), &object());
  if (tishengcd == 0) tishengcd = 15;
}

// Without focus, Tick turns the animator's unscaled mode off even while `scale` asks for it.
void Player::AppFocus(bool focus) { scale1 = !focus; }

void Player::Tick() {
  if (tishengcd == 0) tishengcd = 15;
  // The steps below judge this one sample, even after they change animator flags. The opponent
  // reads it too, through its own otherplayer.
  stateInfo = anim->state();
  anim->unscaled = scale && !scale1;
  if (mj.empty()) mj = "mj";
  healtha = std::min(healtha, MaxHealth());
  // While jianzhen runs the fighter is frozen: the animator stops here and PhysicsTick skips Dash,
  // Jump and Move. The value may dip below 0 on its last frame; it still counts as frozen for
  // PhysicsTick, which tests != 0, until the next Tick resets it.
  if (jianzhen > 0) {
    jianzhen -= FrameTime();
    anim->speed = 0;
  } else {
    jianzhen = 0;
    anim->speed = 1;
  }
  Down(yili, FrameTime());
  Down(fangyu, FrameTime());
  Down(fengyin, FrameTime());
  // The opponent may not have existed when Prepare looked, so the search repeats until it
  // succeeds.
  if (!otherplayer) FindOpponent();
  if (otherplayer) {
    isdao = otherplayer->stateInfo.IsName("Dao");
    iswudi = otherplayer->Invincible > 0;
    // Both flags are true on the low side of their limits: an opponent at x 0.3 sets `right`, one
    // at 0.4 clears it.
    up = othertrans->WorldPosition().y <= -0.27f;
    right = othertrans->WorldPosition().x <= 0.3f;
  }
  CountTimers();
  Y = object().transform.position.y;
  ComboTier();
  Down(cdi1, BattleTime());
  Down(cdu1, BattleTime());
  Bounce();
  TrackOpponent();
  // Vertical speed during jianga means the fighter was knocked into the air. SyncJiang then drops
  // jianga, unless jianzhen is holding the frame.
  if (velocity_Y != 0 && jianga != 0) isJump = true;
  ApplyDeath();
  // A copy of the shared count, refreshed each frame, so points have to be changed in system and
  // not here.
  aoyidian = system::Points(lra);
  PlaceBody();
  ApplyStateLocks();
  RunTurnWindow();
  RunSkillCooldowns();
  if (system::stop != results::kRunning) {
    anim->SetFloat("Running", 0);
    rig->velocity = {0, 0};
  }
  // Facing belongs to the root; a turn left on this child would add to it.
  object().transform.rotation = {0, 0, 0};
  // The inner max keeps the upper bound from falling below 0, since std::clamp needs its bounds in
  // order.
  nengliang = std::clamp(nengliang, 0.0f, std::max(maxneng, 0.0f));
  // During a freeze Fly keeps its earlier value, so the pose does not change in mid-hit.
  if (jianzhen <= 0) anim->SetBool("Fly", isJump);
  SyncJiang();
  if (stateInfo.IsTag("j")) Stop();
  // Running out the time, not clearing the flag, lets the next Dash step end the push and zero the
  // velocity.
  if (Jingang()) dashTimeLefta = 0;
  // Flip comes after the steps that may zero the velocity, so a fighter stopped this frame is not
  // turned by its old speed.
  Flip();
}

// tonglingcd runs on the battle clock, the other four on FrameTime, so the two groups can advance
// at different rates.
void Player::CountTimers() {
  Down(tonglingcd, BattleTime());
  Down(adddamagetime, FrameTime());
  Down(jiansu, FrameTime());
  Down(jianga, FrameTime());
  Down(zhuaa, FrameTime());
}

void Player::ComboTier() {
  // The higher limit is tested first: 14000 gives tier 2, 13999 gives tier 1. baohu2 weakens
  // launches in ReadyJump, so a fighter with a large baohu is thrown less high.
  if (baohu >= 14000) {
    isbaohu = 2, baohu2 = 0.48f, baohu3 = 0.6f;
  } else if (baohu >= 7500) {
    isbaohu = 1, baohu2 = 0.68f, baohu3 = 0.8f;
  } else {
    isbaohu = 0, baohu2 = 1, baohu3 = 1;
  }
}

void Player::Bounce() {
  // An early return leaves `tan` set, so a bounce waits for the Dao state at tier 0. This needs
  // the tier ComboTier has just computed.
  if (!tan || !stateInfo.IsName("Dao") || isbaohu != 0) return;
  // Kind 2 skips both the Yinti test and the baohu2 scaling. The request is used up below even
  // when Bati or Jingang prevents the jump.
  if (!Bati() && !Jingang()) ReadyJump(0.3f, 2, nullptr);
  tan = false;
}

void Player::FindOpponent() {
  // A fighter is expected on child 0 of each tagged root. The first one with the other lra wins;
  // if there is none, the old references stay.
  for (engine::Object* root : world().FindAllWithTag("Player")) {
    engine::Object* body = root->Child(0);
    Player* fighter = body ? body->Get<Player>() : nullptr;
    if (fighter && fighter->lra != lra) {
      othertrans = root;
      otherplayer = fighter;
      return;
    }
  }
}

void Player::TrackOpponent() {
  if (!othertrans || !parentTrans) return;
  const engine::Vec3 own = Root().WorldPosition();
  const engine::Vec3 foe = othertrans->WorldPosition();
  // Distance is measured along the facing direction: own x 1 and foe x 3 give 2 when facing right
  // and -2 when facing left. Up to half a unit behind still counts as in front; from there on mx
  // becomes kBehind.
  const float along = FacesRight(Root()) ? foe.x - own.x : -(foe.x - own.x);
  mx = along <= -0.5f ? kBehind : along;
  my = std::fabs(own.y - foe.y);
}

void Player::ApplyDeath() {
  // Die follows health every frame, so restoring health above 0 clears it again. In training it is
  // never set.
  anim->SetBool("Die", healtha <= 0 && !Inf().istrain);
  if (healtha < 0) healtha = 0;
}

void Player::PlaceBody() {
  // The local y is kept because it is the jump height; sideways movement belongs to the root.
  auto& position = object().transform.position;
  position.x = 0;
  position.z = 0;
  const std::string& layer = lra ? "Player1" : "Player";
  object().layer = layer;
  Root().layer = layer;
}

void Player::ApplyStateLocks() {
  // Closing the turn window here stops RunTurnWindow, which comes later in the same Tick, from
  // turning a fighter who is held, airborne or in a j state.
  if (stateInfo.IsTag("j") || jianga > 0 || isJump || zhuaa > 0) turntime = 0;
  if (stateInfo.IsTag("j") || stateInfo.IsTag("t")) rig->velocity = {0, 0};
  // Stand is used up here either way, but it ends the jianga time and the dash only when iswu is
  // set.
  if (stateInfo.IsName("Jiang") && anim->GetBool("Stand")) {
    if (iswu) {
      anim->SetFloat("Jiang", 0);
      jianga = 0;
      rig->velocity = {0, 0};
      dashTimeLeft = 0;
    }
    anim->SetBool("Stand", false);
  }
  // While zhua is set, Stand is kept for later instead of being used up.
  if (stateInfo.IsName("Fly") && !zhua && anim->GetBool("Stand")) anim->SetBool("Stand", false);
  if (engine::Object* hitbox = object().Child(0))
    if (auto* attack = hitbox->Get<lr>()) attack->lra = lra;
  // Pins the body to the ground, discarding any jump height; LateTick does so again for most
  // states.
  if (stateInfo.IsTag("ti") || anim->GetBool("Ti")) object().transform.position = {0, 0, 0};
  Down(batib2, FrameTime());
  Down(yinti2, FrameTime());
  Down(jingang2, FrameTime());
  Down(skill, FrameTime());
  Down(Invincible, FrameTime());
  // One answer drives both the collider and the see-through sprite, so the picture shows when the
  // root's box is off. LateTick sets the collider again in case the answer has changed since.
  const bool invincible = RootBoxOff();
  if (parentBox) parentBox->SetEnabled(!invincible);
  if (sprite) sprite->color = engine::Color::Bytes(255, 255, 255, invincible ? 120 : 255);
}

void Player::RunTurnWindow() {
  if (!(turntime > 0)) return;
  Down(turntime, FrameTime());
  // The countdown above may have just ended the window, so it is tested again. The first direction
  // pressed turns the root and closes the window.
  if (!(turntime > 0) || ai || jianga > 0 || zhuaa > 0 || isJump) return;
  const float input = system->InputMoveX(lra);
  if (input < 0) {
    Root().transform.rotation.y = 180;
    turntime = 0;
  } else if (input > 0) {
    Root().transform.rotation.y = 0;
    turntime = 0;
  }
}

void Player::RunSkillCooldowns() {
  const float step = BattleTime();
  Down(cdo, step);
  // References into system's shared per-side flags: the assignments below change them for everyone
  // who reads them.
  bool& side_i = lra ? system::ri : system::li;
  bool& side_u = lra ? system::ru : system::lu;
  // ispeed is a rate: at 2, a 5 second cooldown ends after 2.5 seconds of battle time.
  if (cdi > 0) cdi -= step * ispeed;
  if (!(cdi > 0)) {
    cdi = 0;
    if (!gorv) side_i = false;
  }
  if (gorv && !(cdi1 > 0)) side_i = false;
  if (cdu > 0) cdu -= step * uspeed;
  if (!(cdu > 0)) {
    cdu = 0;
    side_u = false;
  }
  Down(tisheng, step);
  Down(mijuancd, step);
}

void Player::SyncJiang() {
  const bool downed_or_flying = stateInfo.IsName("Dao") || stateInfo.IsName("Fly");
  // The exact test on zhuaa works because Down stops at 0. Jingang therefore clears jianga only
  // once zhuaa has run out.
  if (downed_or_flying || (isJump && jianzhen <= 0) || (Jingang() && zhuaa == 0)) {
    anim->SetFloat("Jiang", 0);
    jianga = 0;
  } else {
    anim->SetFloat("Jiang", jianga);
  }
}

void Player::Flip() {
  // Dash a may push a fighter backwards and dash c already moves along the facing, so neither may
  // turn the root.
  if (!stateInfo.IsTag("j") && !isDashinga && !isDashingc) {
    const float vx = rig->velocity.x;
    if (vx > 0.1f && vx > std::numeric_limits<float>::epsilon()) Root().transform.rotation.y = 0;
    if (vx < -0.1f && -vx > std::numeric_limits<float>::epsilon()) Root().transform.rotation.y = 180;
    // In a run state the input direction is applied last and overrides the velocity.
    if (stateInfo.IsTag("run")) {
      if (movex > 0) Root().transform.rotation.y = 0;
      if (movex < 0) Root().transform.rotation.y = 180;
    }
  }
  // Dash multiplies by this sign, so it is refreshed even when turning was blocked above.
  horizontalMove = FacesRight(Root()) ? 1.0f : -1.0f;
}

void Player::LateTick() {
  // Meters are cleared late in the frame, so a LongPress call made earlier can still read the
  // length of a press that has just ended.
  InputKey();
  if (parentBox) parentBox->SetEnabled(!RootBoxOff());
  if (anim->GetBool("Ti") && !stateInfo.IsName("Idle") && !stateInfo.IsName("Run") && !stateInfo.IsTag("j"))
    object().transform.position = {0, 0, 0};
  // Clears again what may have been set since Tick, so Jingang leaves no leftover jianga or zhuaa
  // time.
  if (Jingang()) {
    isstand = false;
    jianga = 0;
    zhuaa = 0;
  }
  if (stateInfo.IsTag("j")) Stop();
  if (stateInfo.IsName("Dao")) rig->velocity = {0, 0};
}

void Player::PhysicsTick() {
  // Dash times and velocity_Y are left alone during a freeze, so the motion resumes afterwards
  // where it stopped.
  if (jianzhen != 0) {
    rig->velocity = {0, 0};
  } else {
    Dash();
    Jump();
  }
  const bool moving_state = stateInfo.IsTag("idle") || stateInfo.IsTag("run") || isrun;
  // Repeated from Move because Move is not called here for an ai fighter.
  if (!moving_state || system::stop != results::kRunning) anim->SetFloat("Running", 0);
  // Move comes last, so in an idle or run state the walking velocity replaces whatever Dash wrote.
  if (!ai && jianzhen == 0) Move();
}

// ------------------------------------------------------------------------------------------ motion

void Player::Move() {
  const bool moving_state = stateInfo.IsTag("idle") || stateInfo.IsTag("run") || isrun;
  if (!moving_state || system::stop != results::kRunning) {
    anim->SetFloat("Running", 0);
    return;
  }
  // An ai caller has to fill movex and movey before calling.
  if (!ai) {
    movex = system->InputMoveX(lra);
    movey = system->InputMoveY(lra);
  }
  const float factor = jiansu > 0 ? 0.35f : 1.0f;
  // Vertical walking is half as fast. With Speed 4 and both inputs at 1 the velocity is {4, 2},
  // and under jiansu {1.4, 0.7}.
  rig->velocity = {Speed * movex * factor, Speed * factor * movey * 0.5f};
  anim->SetFloat("Running", std::fabs(rig->velocity.x + rig->velocity.y));
}

void Player::Dash() {
  const float dt = world().time().FixedStep();
  auto& velocity = rig->velocity;
  // Four dashes can overlap: the plain one, a and c write x in that order, so the last active one
  // wins, while b writes y. Whichever ends zeroes both axes for that moment.
  if (isDashing) {
    if (dashTimeLeft > 0) {
      // Speed fades linearly with the time left: dashSpeed 10 starts at 10 and is 5 at the halfway
      // point.
      velocity.x = dashTimeLeft / dashl * horizontalMove * dashSpeed;
      // Time drains at twice the step, so a dash given 0.4 lasts about 0.2 seconds. The other
      // dashes do the same.
      dashTimeLeft -= 2 * dt;
    } else {
      isDashing = false;
      dashl = 0;
      velocity = {0, 0};
    }
  } else {
    // An idle dash loses its speed on every physics step, so ReadyToDash1 and ReadyToDash2 must
    // both come before the next one.
    dashSpeed = 0;
  }
  if (isDashinga) {
    if (dashTimeLefta > 0) {
      // The speed is constant and carries its own sign; facing plays no part, unlike in the plain
      // dash and dash c.
      velocity.x = dashSpeeda;
      dashTimeLefta -= 2 * dt;
    } else {
      isDashinga = false;
      velocity = {0, 0};
    }
  } else {
    dashSpeeda = 0;
  }
  if (isDashingb) {
    if (dashTimeLeftb > 0) {
      velocity.y = dashSpeedb * dashTimeLeftb / dashlb;
      dashTimeLeftb -= 2 * dt;
    } else {
      isDashingb = false;
      velocity = {0, 0};
    }
  } else {
    dashSpeedb = 0;
  }
  if (isDashingc) {
    if (dashTimeLeftc > 0) {
      velocity.x = dashSpeedc * horizontalMove;
      dashTimeLeftc -= 2 * dt;
    } else {
      isDashingc = false;
      velocity = {0, 0};
    }
  } else {
    dashSpeedc = 0;
  }
}

void Player::Jump() {
  const float dt = world().time().FixedStep();
  auto& position = object().transform.position;
  velocity_Y += aSpeed * dt;
  // Gravity pulls on a standing fighter too, and this branch cancels it each step. Snapping y to
  // exactly 0 is what makes the equality test in Grounded work.
  if (position.y <= 0.05f && velocity_Y < 0) {
    velocity_Y = 0;
    position.y = 0;
    if (Grounded()) isJump = false;
  }
  position.y += velocity_Y * dt;
}

bool Player::Grounded() const { return object().transform.position.y == 0; }

// The peak is about 1.25 times `high`: 0.3 gives a speed of sqrt(9.375), about 3.06, and a rise of
// about 0.375.
float Player::Launch(float high) const { return std::sqrt(high * -2.5f * aSpeed); }

void Player::ReadyJump(float high, int kind, game::lr* lr) {
  if (Invincible > 0 || Invincible2 > 0) return;
  if (kind == 1 && Yinti()) return;
  // Bati refuses a launch only when an attack is passed and its zhua1 is 0; a null attack gets
  // past this test.
  if (Bati() && lr && lr->zhua1 == 0) return;
  if (Jingang() || high == 0) return;
  isJump = true;
  float product = high * -2.5f * aSpeed;
  // The factor applies to the squared speed and so scales the height directly: 0.48 gives 48
  // percent of the normal rise.
  if (kind != 2 && kind != 3) product *= baohu2;
  velocity_Y = std::sqrt(product);
}

// Sets the speed without the refusals of ReadyJump and without raising isJump.
void Player::ReadyJump2(float high) {
  if (high != 0) velocity_Y = Launch(high);
}

// Dash a is left running on purpose of its caller-given push; the other three end on the next Dash
// step, which sees no time left.
void Player::Stop() {
  if (rig) rig->velocity = {0, 0};
  dashTimeLeft = 0;
  dashTimeLeftb = 0;
  dashTimeLeftc = 0;
}

void Player::ReadyToDash1(float speed) { dashSpeed = speed; }

void Player::ReadyToDash2(float dashTime) {
  dashTimeLeft = dashl = dashTime;
  isDashing = true;
}

// The push a hit gives: Jingang, Bati or zhua refuse it outright, Yinti only against an attack of
// kind 1. The sign of `speed` sets the direction.
void Player::ReadyToDash3(float dashTime, float speed, game::lr* lr) {
  if (Jingang() || Bati() || zhua) return;
  if (lr && lr->kind == 1 && Yinti()) return;
  dashSpeeda = speed;
  isDashinga = true;
  dashTimeLefta = dashTime;
}

void Player::ReadyToDash4(float dashTime, float speed) {
  dashSpeedb = speed;
  dashTimeLeftb = dashlb = dashTime;
  isDashingb = true;
}

// Pairs with ReadyToDash6 as 1 does with 2: both must come before the same physics step, or Dash
// clears the speed.
void Player::ReadyToDash5(float speed) { dashSpeedc = speed; }

void Player::ReadyToDash6(float dashTime) {
  dashTimeLeftc = dashlc = dashTime;
  isDashingc = true;
}

// ------------------------------------------------------------------------------------------ long presses

float Player::LongPress(float& meter, bool side, char action, float tim) {
  if (system::Frozen()) return 0;
  // Returns 0 while the press is still undecided. With tim 0.5, a key released after 0.2 seconds
  // returns about 0.2, and one held on returns its meter once that reaches 0.5. The caller must
  // ask before InputKey resets the meter in LateTick.
  if (system->KeyHeld(side, action) && meter < tim) {
    meter += FrameTime();
    return 0;
  }
  return meter;
}

float Player::InputUlong(bool side, float tim) { return LongPress(ulon, side, 'u', tim); }
float Player::InputIlong(bool side, float tim) { return LongPress(ilon, side, 'i', tim); }
float Player::InputGlong(bool side, float tim) { return LongPress(glon, side, 'g', tim); }
float Player::InputHlong(bool side, float tim) { return LongPress(hlon, side, 'h', tim); }

void Player::InputKey() {
  if (ai) return;
  if (!system->KeyHeld(lra, 'u')) ulon = 0;
  if (!system->KeyHeld(lra, 'i')) ilon = 0;
  if (!system->KeyHeld(lra, 'h')) hlon = 0;
  if (!system->KeyHeld(lra, 'g')) glon = 0;
}

// ------------------------------------------------------------------------------------------ helpers

float Player::BattleTime() const { return system->systemTime(); }

// lra picks the r value here just as it picks ri and ru in RunSkillCooldowns.
float Player::MaxHealth() const { return lra ? system->cp->maxhr : system->cp->maxhl; }

bool Player::Isw() { return anim && anim->set_name() == entries::kFrogSet; }

bool Player::RankedVsComputer() const {
  const Information& inf = Inf();
  return inf.isget && (inf.gamemode > 0 || inf.ischaofan) && inf.isai;
}

engine::Object* Player::SpawnAt(const engine::Template* source, engine::Vec3 position, engine::Vec3 rotation,
                                engine::Object* parent) {
  // A null template is accepted and gives null, so Prepare can pass the result of TryGet straight
  // in.
  if (!source) return nullptr;
  return world().Spawn(*source, position, rotation, parent);
}

}  // namespace game
