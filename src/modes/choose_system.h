#pragma once
// The selection screen: both sides pick fighters, secret scrolls and summons, one of each or teams of three,
// and the confirm hands the line-up to the battle through Information.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/schema.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "state/information.h"

namespace game {

class ChooseSystem;

/// One fighter button of the grid; its object name is its index in the grid.
class ChooseButton : public engine::Component {
 public:
  engine::RecordRef<PlayerInformation> pl;  ///< the fighter it offers

  static void Describe(engine::Schema<ChooseButton>& schema);
  void Prepare() override;
  /// Bound to the button's click: hands itself to the screen.
  void Click();
};

/// One secret-scroll button of the grid.
class ChooseButton2 : public engine::Component {
 public:
  engine::RecordRef<MijuanInformation> mj;  ///< the scroll it offers

  static void Describe(engine::Schema<ChooseButton2>& schema);
  void Prepare() override;
  void Click();
};

/// Keeps each tab looking chosen while the panel it opens is shown, and plain otherwise.
class TabLook : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> tabs;    ///< the tab buttons, in order
  std::vector<engine::Ref<engine::Object>> panels;  ///< the panel each tab opens, in the same order
  engine::Asset<engine::Picture> chosen;            ///< the look of the tab whose panel is shown
  engine::Asset<engine::Picture> plain;             ///< the look of the others

  static void Describe(engine::Schema<TabLook>& schema);
  void Tick() override;
};

/// One summon button of the grid.
class ChooseButton3 : public engine::Component {
 public:
  engine::RecordRef<TonglingInformation> tl;  ///< the summon it offers

  static void Describe(engine::Schema<ChooseButton3>& schema);
  void Prepare() override;
  void Click();
};

/// Builds the three grids of buttons from the catalogue when the screen starts.
class CreatButton : public engine::Component {
 public:
  engine::RecordRef<Information> inf;       ///< shared game state
  engine::RecordRef<Bag> bag;               ///< saved progress
  engine::RecordRef<PlayerInformation> go;  ///< extra fighter offered once the boss is beaten
  engine::Ref<engine::Object> r;            ///< parent of the fighter grid
  engine::Ref<engine::Object> m;            ///< parent of the scroll grid
  engine::Ref<engine::Object> t;            ///< parent of the summon grid
  engine::Asset<engine::Template> rz;       ///< fighter button
  engine::Asset<engine::Template> mj;       ///< scroll button
  engine::Asset<engine::Template> tl;       ///< summon button

  static void Describe(engine::Schema<CreatButton>& schema);
  void Prepare() override;

 private:
  engine::Object* Make(const engine::Asset<engine::Template>& cell, engine::Object* parent, int index,
                       const char* click);
};

/// The screen controller: both sides' picks, the previews and pick-order labels, and the confirm.
class ChooseSystem : public engine::Component {
 public:
  template <class T>
  using Refs = std::vector<engine::RecordRef<T>>;

  /// Where a confirm leaves for.
  enum class Leave { Stay, Versus, Play };
  /// What a side still lacks before the confirm goes on.
  struct Missing {
    int fighters = 0, scrolls = 0, summons = 0;
    bool none() const { return fighters == 0 && scrolls == 0 && summons == 0; }
  };

  Refs<PlayerInformation> l, r;            ///< fighters picked by the left and the right side
  Refs<MijuanInformation> l1, r1;          ///< scrolls picked per side
  Refs<TonglingInformation> l2, r2;        ///< summons picked per side
  std::vector<int> la, ra;                 ///< grid indices of the picked fighters, parallel to l and r
  std::vector<int> l1a, r1a;               ///< grid indices of the picked scrolls
  std::vector<int> l2a, r2a;               ///< grid indices of the picked summons
  engine::Asset<engine::Picture> wu;       ///< shown in a preview slot without a pick
  engine::Ref<engine::Image> aiimage;      ///< the computer toggle; its colour shows Information.isai
  engine::Ref<engine::Object> mj, rz, tl;  ///< the scroll, fighter and summon grid panels
  engine::Ref<engine::Object> mjb, tlb;    ///< the scroll and summon tab buttons
  engine::Ref<engine::Object> t, t1, t2;   ///< the fighter, scroll and summon grids (buttons in index order)
  engine::Ref<engine::Object> p1, p2;      ///< left and right fighter previews
  engine::Ref<engine::Object> p1m, p2m;    ///< left and right scroll and summon previews
  Refs<PlayerInformation> m6r;    ///< computer roster: tower opponents and computer teams (groups of three)
  Refs<MijuanInformation> m6m;    ///< the scroll of each roster entry
  Refs<TonglingInformation> m6t;  ///< the summon of each roster entry
  engine::RecordRef<MijuanInformation> 暴怒, 活, 查克拉;  ///< the weekday arenas' fixed scrolls
  engine::RecordRef<TonglingInformation> None;            ///< stands for no summon
  engine::RecordRef<MijuanInformation> None1;             ///< stands for no scroll
  engine::RecordRef<PlayerInformation> Null;              ///< empty portrait that fills a line-up to three
  engine::RecordRef<PlayerInformation> Boss;              ///< the boss fighter
  int num = 0;  ///< 0 left side picks, 1 right side picks, 2 or 3 handed over
  engine::RecordRef<Information> inf;
  engine::RecordRef<Bag> bag;
  engine::RecordRef<Settings> settings;
  // The screen's words: whose turn it is, what is still missing, and the confirm's label.
  engine::Ref<engine::Text> side;     ///< "左方选择" or "右方选择"
  engine::Ref<engine::Text> need;     ///< what the side picking still lacks
  engine::Ref<engine::Text> sure;     ///< the confirm button's label
  engine::Ref<engine::Object> glow1;  ///< lit while the left side picks
  engine::Ref<engine::Object> glow2;  ///< lit while the right side picks

  static void Describe(engine::Schema<ChooseSystem>& schema);
  void Prepare() override;
  void Tick() override;

  // Button handlers.
  void Choose(ChooseButton& cb);
  void Choose2(ChooseButton2& cb);
  void Choose3(ChooseButton3& cb);
  void Sure1();
  void Rz();
  void Mj();
  void Tl();
  void Ai();

  // The rules, apart from the screen.
  /// Clears the line-up of Information and puts in the arenas' fixed picks (the start of the screen).
  void Start();
  /// A grid that offers nothing is already picked for both sides: its "no scroll" or "no summon" entry.
  void FillEmpty(bool no_scrolls, bool no_summons);
  void PickFighter(int index, const engine::RecordRef<PlayerInformation>& entry);
  void PickScroll(int index, const engine::RecordRef<MijuanInformation>& entry);
  void PickSummon(int index, const engine::RecordRef<TonglingInformation>& entry);
  /// The confirm: hands the line-up over when it is complete, or moves on to the right side.
  Leave Confirm(engine::Random& random);
  /// What the side picking now still lacks.
  Missing StillMissing() const;
  bool Single() const;
  bool RightPicks() const { return num != 0; }
  /// The 1-based pick position of grid index i for the side picking, or 0.
  static int Order(const std::vector<int>& picks, int i);

 private:
  bool ComputerTeam() const;
  void HandOver();
  void FillSingle();
  float ArenaHealth() const;
  void Words();
  bool checked_ = false;  ///< the empty grids were looked at (after they were built)
};

}  // namespace game
