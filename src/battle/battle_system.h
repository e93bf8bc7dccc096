#pragma once
// The battle system object of the "Play" scene: both sides' input, the battle clock and the time stop,
// ultimate points, the round timer and the result code. It also calls the HUD's drawing.
#include <string>
#include <vector>

#include "battle/camera_rig.h"
#include "battle/constants.h"
#include "battle/creat_player.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/touch.h"
#include "engine/camera.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/schema.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "state/information.h"

namespace game {

class Player;

/// The one battle system object (named "System", tagged "system").
class system : public engine::Component {
 public:
  // ---- class-wide values: they live for the process; a new battle clears the time stop
  static float timestop;   ///< seconds left of the running time stop, unscaled
  static float timescale;  ///< engine time scale while a time stop runs
  static int stop;         ///< result code: results::kRunning, kLeftWins, kRightWins, kDraw
  static bool lu, li;      ///< the left side's current U / I cast has earned its point
  static bool ru, ri;      ///< the right side's likewise
  static int laoyi;        ///< ultimate points of the left side
  static int raoyi;        ///< ultimate points of the right side

  // ---- fields, in declared order
  bool ia = false;                               ///< copy of li, made every frame
  bool ua = false;                               ///< copy of lu, made every frame
  engine::Ref<engine::Object> black;             ///< darkening shown during a slowed time stop
  engine::Asset<engine::Template> batia;         ///< hit effect on a super-armoured victim
  engine::Ref<engine::Object> phone;             ///< HUD group of the touch layout
  engine::Ref<engine::Object> computer;          ///< HUD group of the keyboard layout
  engine::Ref<engine::Object> baonu;             ///< shown while either side's burst runs
  std::vector<engine::Ref<engine::Object>> map;  ///< stage backgrounds; only the chosen one is active
  // HUD references, drawn by the HUD.
  engine::Ref<engine::Image> gl, hl, gr, hr;        ///< G and H icons of the keyboard layout, left and right
  std::vector<engine::Ref<engine::Image>> lj1;      ///< left icons of the touch layout
  std::vector<engine::Ref<engine::Image>> lj, rj;   ///< left and right icons of the keyboard layout
  engine::Ref<engine::Text> Tim;                    ///< round timer text
  engine::Ref<engine::Text> leftwin, rightwin;      ///< result texts
  engine::Ref<engine::Image> lhea, rhea;            ///< health fills
  engine::Ref<engine::Image> lhea1, rhea1;          ///< trailing health fills
  engine::Ref<engine::Image> ln, rn;                ///< energy fills
  engine::Ref<engine::Image> ln1, rn1;              ///< energy frames
  engine::Ref<engine::Image> lb, rb;                ///< combo-protection marks
  engine::Ref<engine::Image> gp, hp;                ///< G and H icons of the touch layout
  float lh1 = 0, rh1 = 0;                           ///< trailing health values
  engine::Asset<engine::Picture> none, n1, n2, n3;  ///< point pips: unused, empty, filled, full
  std::vector<engine::Ref<engine::Image>> nl, nr;   ///< point pips of the left and right side
  float tim = 0;                                    ///< round timer, seconds
  engine::RecordRef<Settings> settings;             ///< saved options
  engine::RecordRef<KeyBorad> key;                  ///< key bindings in use
  engine::RecordRef<Bag> bag;                       ///< saved progress
  engine::RecordRef<Information> inf;               ///< the game state of the run
  float lbn = 0, rbn = 0;                           ///< burst timers of the left and right side
  float l怒 = 0, r怒 = 0;                           ///< rage timers of the left and right side
  std::vector<engine::Ref<engine::Object>> t;       ///< the fighter roots found at the first frame
  float lhealth = 0, rhealth = 0;                   ///< both healths, copied after every frame
  // On-screen button flags of the left side.
  bool j = false, e = false, u = false, i = false, o = false, l = false, g = false, h = false, q = false;
  engine::Ref<JoyStick2> js;               ///< the move stick
  engine::Ref<JoyStick2> uh, ih;           ///< the U and I aim sticks
  engine::Ref<CreatPlayer> cp;             ///< the match controller, holder of both maximum healths
  engine::Asset<engine::Template> 散;      ///< scatter hitbox spawned by a scroll-use card
  engine::Asset<engine::Template> 手里剑;  ///< thrown-weapon group spawned by a scroll-use card
  engine::Asset<engine::Template> 御;      ///< guard effect spawned by a card on an ultimate
  bool iscm = false;                       ///< aim mode: the U and I aim sticks are in use
  bool 六豆 = false;                       ///< six-point mode for the left side
  bool 超级 = false;                       ///< the left side's ultimate costs one point less
  int scale = 1;                           ///< 1 while the application has focus, 0 without
  int stoptype = 0;                        ///< clock mode of the running time stop
  float starttime = 0;                     ///< battle clock since the scene started

  static void Describe(engine::Schema<system>& schema);

  // ---- input of a side (false: left, true: right); every action reads false in a time stop or after the
  // result
  bool InputJ(bool lr);
  bool InputU(bool lr);
  bool InputI(bool lr);
  bool InputO(bool lr, int num);
  /// Like InputO, also during a time stop, with no discount and no training exception.
  bool InputO1(bool lr, int num);
  bool InputT(bool lr, int num);
  bool InputE(bool lr);
  bool InputQ(bool lr);
  bool InputG(bool lr);
  bool InputH(bool lr);
  float InputMoveX(bool lr);
  float InputMoveY(bool lr);
  /// Whether a side's action key is held, ignoring time stop and result (for the long-press meters).
  bool KeyHeld(bool lr, char action);

  // ---- time
  /// Starts a time stop of `tim` unscaled seconds at time scale `s`; `type` 1 keeps the battle clock running.
  void TimeStop(float tim, int type, float s);
  /// The battle clock's step this frame: unscaled in a type-1 stop, 0 in other stops, else scaled.
  float systemTime();

  // ---- points
  /// The side pays `num` points; the left side one less in super mode.
  void Aoyi(bool lr, int num);
  /// The side pays `num` points, never discounted.
  void Aoyi1(bool lr, int num);
  static int& Points(bool lr) { return lr ? raoyi : laoyi; }

  /// The collider filter of attack objects: 0 or 1 accept boxes, 2 boxes and polygons, others nothing.
  static bool Coll(float n, const engine::Collider& other);

  /// True while a time stop runs or a result is set.
  static bool Frozen() { return timestop > 0 || stop != results::kRunning; }

  void Init() override;
  void Prepare() override;
  void Tick() override;
  void LateTick() override;
  void AppFocus(bool focus) override;

 private:
  bool Training() const;
  bool Held(int code) const;
  bool ActionHeld(bool lr, int left_key, bool left_flag, int digit, int right_key);
  void BindAxes();
  void RunTimers();
  void RunTimeStop();
  void CapPoints();
  void ShowTimer();
  void ShowResultTexts();
  void CopyHealths();
  void SetResult();
  // The HUD's drawing, called at its places in the frame.
  void DrawHudBars();
  void DrawHudTrail();
  void DrawHudIcons();
  void PlaceTouchIcons();

  int bound_keys_[8] = {};  ///< direction keys the axes were last bound to
};

}  // namespace game
