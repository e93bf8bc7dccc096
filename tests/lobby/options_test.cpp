// The lobby's options: rebinding keys, the touch layout editor, the switches and the lobby's own save.
// Most tests play the game's own lobby scene with taps and key presses; the save test uses a small scene
// and records made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_system.h"
#include "battle/constants.h"
#include "battle/creat_player.h"
#include "engine/content.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "engine/video.h"
#include "engine/world.h"
#include "game.h"
#include "lobby/keboard2.h"
#include "state/information.h"
#include "state/memory_files.h"
#include "state/read_bag.h"
#include "state/save_files.h"
#include "state/save_format.h"

namespace game {
namespace {

namespace keys = engine::keys;
// Slot numbers also form the names of the scene's buttons: the helpers below look up "Slot" +
// number, so slot 8 is tapped as "Slot8".
constexpr int kRightSlot = 8;  // the first player's right
constexpr int kLeftSlot = 9;   // the first player's left
constexpr int kAttackSlot = 0;

// ------------------------------------------------------------------------------------------ plain rules

KeyBorad Bindings() {
  // No two keys start on the same code. After a swap, the code found in a field therefore tells
  // which key it came from.
  KeyBorad k;
  k.j = 'j', k.u = 'u', k.i = 'i', k.o = 'o', k.k = 'k', k.l = 'l', k.g = 'g', k.h = 'h', k.t = keys::kSpace;
  k.w1 = 'w', k.a1 = 'a', k.s1 = 's', k.d1 = 'd';
  k.j1 = keys::kPad0 + 1, k.u1 = keys::kPad0 + 4, k.i1 = keys::kPad0 + 5, k.o1 = keys::kPad0 + 6;
  k.k1 = keys::kPad0 + 2, k.l1 = keys::kPad0 + 3, k.g1 = keys::kPad0 + 7, k.h1 = keys::kPad0 + 8;
  k.t1 = keys::kPad0;
  k.w2 = keys::kUp, k.a2 = keys::kLeft, k.s2 = keys::kDown, k.d2 = keys::kRight;
  k.bu = {{-470, -210, 0}, {520, -250, 0}};
  return k;
}

// Each case starts from a fresh set of bindings, so the order of the table does not matter.
// `field` is the key that the slot should write and `other` is one that must either take the old
// code or keep its own. With slot 8 and 'j', d1 goes from 'd' to 'j' and j takes the 'd' that d1
// gave up.
TEST(Rebind, SlotsBindTheirFieldsAndAKeyIsNeverBoundTwice) {
  struct Case {
    const char* what;
    int slot, code;
    // A pointer to member lets a table row name a field, which `k.*c.field` then reads from that
    // round's own record.
    int KeyBorad::*field;
    int expected;
    int KeyBorad::*other;  ///< a slot that must read `other_expected` afterwards
    int other_expected;
  };
  const Case cases[] = {
      {"a free key", kRightSlot, 'n', &KeyBorad::d1, 'n', &KeyBorad::a1, 'a'},
      {"the key of another slot swaps the two", kRightSlot, 'j', &KeyBorad::d1, 'j', &KeyBorad::j, 'd'},
      {"a key of the other player swaps too", kAttackSlot, keys::kUp, &KeyBorad::j, keys::kUp, &KeyBorad::w2,
       'j'},
      {"its own key again changes nothing", kLeftSlot, 'a', &KeyBorad::a1, 'a', &KeyBorad::d1, 'd'},
      {"the last slot is the second player's escape", 25, 'p', &KeyBorad::t1, 'p', &KeyBorad::t,
       keys::kSpace},
  };
  for (const auto& c : cases) {
    KeyBorad k = Bindings();
    Rebind(k, c.slot, c.code);
    EXPECT_EQ(k.*c.field, c.expected) << c.what;
    EXPECT_EQ(k.*c.other, c.other_expected) << c.what;
  }
  // The nearest numbers outside the table on either side. Comparing the saved text of the whole
  // record, instead of one field, shows that no other binding moved either.
  for (int slot : {-1, KeBoard2::kKeySlots}) {
    KeyBorad k = Bindings();
    Rebind(k, slot, 'n');
    EXPECT_EQ(SaveText(k), SaveText(Bindings())) << "slot " << slot << " binds nothing";
  }
}

// Every slot writes its own mark through SlotKey and the record is then read field by field. A key
// that no slot reaches keeps its initial code and fails the check. Two slots sharing a field would
// show as well, since some other key would then be left without a mark.
TEST(Rebind, TheSlotTableCoversEveryKeyOnce) {
  KeyBorad k;
  for (int slot = 0; slot < KeBoard2::kKeySlots; ++slot) *SlotKey(k, slot) = 1000 + slot;
  const int all[] = {k.j,  k.u,  k.i,  k.o,  k.k,  k.l,  k.g,  k.h,  k.t,  k.j1, k.u1, k.i1, k.o1,
                     k.k1, k.l1, k.g1, k.h1, k.t1, k.w1, k.a1, k.s1, k.d1, k.w2, k.a2, k.s2, k.d2};
  for (int code : all) EXPECT_GE(code, 1000) << "a key that no slot binds";
  // The order of the slots is pinned at three points: a mark of 1024 in t means that slot 24 wrote
  // it, and 1025 in t1 means slot 25. The scene's button names depend on these numbers.
  EXPECT_EQ(k.d1, 1000 + kRightSlot);
  EXPECT_EQ(k.t, 1024);
  EXPECT_EQ(k.t1, 1025);
}

// ------------------------------------------------------------------------------------------ the lobby's save

/// A lobby controller in a small scene, over a catalogue of three fighters, a scroll and two summons.
class LobbySaveTest : public ::testing::Test {
 protected:
  LobbySaveTest() : content(registry) {
    // The records and components below name their classes as text, so the classes have to be
    // registered before any of them is loaded.
    RegisterGame(registry);
    using engine::Data;
    // The bag starts with `bug` set because the lobby runs its one-time progress reset on a frame
    // that finds it false. A test that wants the reset clears it first.
    content.LoadRecords(Data{{"Information",
                              {{"class", "Information"},
                               {"pl", Data::array({"F0", "F1", "F2"})},
                               {"mj", Data::array({"M0"})},
                               {"tl", Data::array({"T0", "T1"})}}},
                             {"F0", {{"class", "PlayerInformation"}}},
                             {"F1", {{"class", "PlayerInformation"}}},
                             {"F2", {{"class", "PlayerInformation"}}},
                             {"M0", {{"class", "MijuanInformation"}}},
                             {"T0", {{"class", "TonglingInformation"}}},
                             {"T1", {{"class", "TonglingInformation"}}},
                             {"Bag", {{"class", "Bag"}, {"bug", true}}},
                             {"Settings", {{"class", "Settings"}}},
                             {"默认", {{"class", "KeyBorad"}}},
                             {"自定义", {{"class", "KeyBorad"}}}},
                        "records");
    // Two objects are enough: one holds ReadBag and the other the lobby controller. The
    // controller's "read" is a path to the first object in the scene, while its other entries are
    // names of the records loaded above.
    content.AddScene(
        "Lobby", "lobby.lua",
        Data::array(
            {Data{{"name", "Date"},
                  {"components",
                   Data::array({Data{{"class", "ReadBag"}, {"bag", "Bag"}, {"inf", "Information"}}})}},
             Data{{"name", "Lobby"},
                  {"components", Data::array({Data{{"class", "KeBoard2"},
                                                   {"settings", "Settings"},
                                                   {"bag", "Bag"},
                                                   {"inf", "Information"},
                                                   {"read", "/Date"},
                                                   {"默认", "默认"},
                                                   {"自定义", "自定义"}}})}}}));
    engine::Services services;
    services.files = &files;
    world = std::make_unique<engine::World>(registry, content, services);
    world->LoadScene("Lobby");
    world->Frame();
  }

  // Members are destroyed in reverse order, so the world goes first, while the registry, the
  // content and the file store that it was given still exist. Keep it declared after them.
  engine::Registry registry;
  engine::Content content;
  testing::MemoryFileStore files;
  std::unique_ptr<engine::World> world;
};

TEST_F(LobbySaveTest, SaveWritesTheKeysSettingsBagAndEveryCatalogueFileIntoANewFolder) {
  // As on a first run, before anything was saved.
  files.files.clear();
  files.folders.clear();
  // F1 is the second fighter in the catalogue list, so its file is pl1.txt: the number is the
  // place in the list, counted from 0, not part of the record's name.
  auto& fighter = content.Record<PlayerInformation>("F1")->data;
  fighter.isget = true;
  fighter.now = 12;  // fragments bought with coins: they must not be lost with a killed process
  fighter.star = 3;
  content.Record<Bag>("Bag")->coin1 = 5;
  world->FindByName("Lobby")->Get<KeBoard2>()->Save();
  // Three fighters, one scroll and two summons give pl0 to pl2, mj0, tl0 and tl1. The whole set is
  // compared, so a file too many fails just as a missing one does.
  const std::set<std::string> expected = {"key.txt", "set.txt", "bag.txt", "pl0.txt", "pl1.txt",
                                          "pl2.txt", "mj0.txt", "tl0.txt", "tl1.txt"};
  EXPECT_EQ(files.Names(kSaveFolder), expected);
  // The searched text holds the fields in sequence, so this also fixes their order and the lack of
  // spaces in the saved file.
  EXPECT_NE(files.files[SavePath("pl1.txt")].find(R"({"isget":true,"now":12,"star":3})"), std::string::npos);
  EXPECT_NE(files.files[SavePath("bag.txt")].find(R"("coin1":5)"), std::string::npos);
}

// The reset is run twice: first by a direct call, without and then with the date, and then by the
// lobby's own frame. Both the records in memory and the saved files are checked, because a reset
// that was not written would be undone by the next load.
TEST_F(LobbySaveTest, TheProgressResetWaitsForTheDateThenClearsTheProgressAndKeepsTheDrawsAndShop) {
  Bag& bag = *content.Record<Bag>("Bag");
  auto& fighter = content.Record<PlayerInformation>("F2")->data;
  auto* lobby = world->FindByName("Lobby")->Get<KeBoard2>();
  auto* date = world->FindByName("Date")->Get<ReadBag>();
  // The reset copies this value into the bag. A number set here by hand shows that the bag's
  // health comes from the catalogue and not from a constant.
  content.Record<Information>("Information")->bhealth = 90000;
  // Puts the records into the state of a well-played save. Some values must be cleared by the
  // reset, while gzs, a1, mjnum and email must survive it. It leaves `bug` alone, which the last
  // part of the test relies on.
  auto played = [&] {
    bag.coin1 = 777, bag.floor = 40, bag.win = 3, bag.eday = 9, bag.塔1 = false;
    // The list lengths differ from what the reset should leave: bgm has 25 entries and ends with
    // 20, map has 2 and ends with 6. Clearing the entries in place would not pass.
    bag.bgm = std::vector<bool>(25, true);
    bag.map = {true, true};
    bag.cover = std::vector<bool>(12, true);
    bag.gzs = 3, bag.a1 = 2, bag.mjnum = 41, bag.email = true;
    fighter = {true, 30, 4};
  };
  played();
  // Forgets the writes made so far, so that the check for an empty list speaks of the next call
  // alone.
  files.written.clear();
  lobby->重置存档();
  EXPECT_EQ(bag.coin1, 777) << "no network date yet: nothing changes";
  EXPECT_TRUE(files.written.empty());

  // This flag lets the reset go ahead. The date and week set with it are what the reset must copy
  // into the bag.
  date->重置 = true;
  date->dt = {2026, 3, 14};
  date->week = 6;
  lobby->重置存档();
  EXPECT_EQ(bag.coin1, 0);
  EXPECT_EQ(bag.floor, 1);
  EXPECT_EQ(bag.win, 0);
  EXPECT_EQ(bag.eday, 1);
  EXPECT_TRUE(bag.塔1);
  EXPECT_EQ(bag.bhealth, 90000);
  EXPECT_EQ((std::vector{bag.year, bag.month, bag.day, bag.week}), (std::vector{2026, 3, 14, 6}));
  // After the reset each list has its fixed length and only its first entry is unlocked. The size
  // is asserted first because reading entry 0 of an empty list would be undefined.
  for (auto [list, size] : {std::pair{&bag.bgm, 20u}, std::pair{&bag.map, 6u}, std::pair{&bag.cover, 12u}}) {
    ASSERT_EQ(list->size(), size);
    EXPECT_TRUE((*list)[0]);
    EXPECT_EQ(std::count(list->begin(), list->end(), true), 1);
  }
  EXPECT_EQ((std::vector{bag.gzs, bag.a1, bag.mjnum}), (std::vector{3, 2, 41}));
  EXPECT_TRUE(bag.email);
  EXPECT_FALSE(fighter.isget);
  EXPECT_EQ(fighter.now, 0);
  EXPECT_EQ(fighter.star, 0);
  EXPECT_NE(files.files[SavePath("pl2.txt")].find(R"({"isget":false,"now":0,"star":0})"), std::string::npos);
  EXPECT_NE(files.files[SavePath("bag.txt")].find(R"("coin1":0)"), std::string::npos);

  // The lobby runs it once, for a save that has not had it, and clears the trial's unlocks with it.
  played();
  Settings& settings = *content.Record<Settings>("Settings");
  settings.per = settings.dv = true;
  // A false `bug` marks a save that has not had the reset. The next frame runs it and sets the
  // flag, so when played() fills the records again, the frame after that leaves coin1 at 777.
  bag.bug = false;
  world->Frame();
  EXPECT_TRUE(bag.bug);
  EXPECT_EQ(bag.coin1, 0);
  EXPECT_FALSE(settings.per || settings.dv);
  played();
  world->Frame();
  EXPECT_EQ(bag.coin1, 777);
}

// ------------------------------------------------------------------------------------------ the real lobby

class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest() : content(registry) {
    RegisterGame(registry);
    // These tests load the game's full content for every test, so changes made to the records by
    // one test do not reach the next.
    content.SetFolders(LANTERN_CONTENT_DIR, LANTERN_ASSETS_DIR);
    LoadContent(content);
    files.folders.insert("");
    engine::Services services;
    services.files = &files;
    world = std::make_unique<engine::World>(registry, content, services);
    world->ui().SetScreenSize({1280, 720});
    // Pointers to the records that the world itself uses: a test can prepare them before a scene
    // loads and read the results straight from them.
    keys_ = content.Record<KeyBorad>("自定义");
    defaults = content.Record<KeyBorad>("默认");
    settings = content.Record<Settings>("Settings");
  }
  void TearDown() override {
    // Errors that the world collected along the way fail the test even when all of its own checks
    // passed.
    for (const auto& error : world->errors()) ADD_FAILURE() << error;
  }

  // Loads the scene from the start and looks the controller up again, since a pointer from an
  // earlier load would be stale. The assertion leaves only this helper, not the test that called
  // it.
  void OpenLobby() {
    world->LoadScene("Player2");
    Frames(3);
    lobby = world->FindByName("Lobby")->Get<KeBoard2>();
    ASSERT_TRUE(lobby);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame();
  }
  void Tap(const std::string& label) {
    auto spot = world->ui().FindButton(label);
    ASSERT_TRUE(spot) << label;
    // A button hidden under another element could not be tapped by a player, so the test stops
    // here and names what covers it, instead of sending a tap that lands elsewhere.
    ASSERT_FALSE(spot->covered()) << label << " under " << spot->cover->name;
    // Press and release fall in separate frames, so the interface sees the pointer down for one
    // whole frame before it is let go.
    world->input().PointerDown(0, spot->center);
    Frames(1);
    world->input().PointerUp(0, spot->center);
    Frames(1);
  }
  void Press(int code) {
    world->input().KeyDown(code);
    Frames(1);
    world->input().KeyUp(code);
    Frames(1);
  }
  void OpenKeys() {
    OpenLobby();
    Tap("设置");
    Tap("按键设置");
  }
  engine::Image& SlotImage(int slot) {
    return *world->FindByName("Slot" + std::to_string(slot))->Get<engine::Image>();
  }
  std::string SlotText(int slot) {
    return world->FindByName("Slot" + std::to_string(slot))->Child(0)->Get<engine::Text>()->text;
  }
  std::string Prompt() { return world->FindByName("Prompt")->Get<engine::Text>()->text; }
  /// A button of the layout editor, which must be open.
  engine::UiRect& Handle(const std::string& name) {
    engine::Object* editor = world->FindByName("Layout");
    engine::Object* handle =
        editor ? editor->Find(name == "Stick" ? "LeftHand/Stick" : "RightHand/" + name) : nullptr;
    if (!handle) throw std::runtime_error("no layout button " + name);
    return *handle->Get<engine::UiRect>();
  }
  // Layout boxes are in canvas units while pointer events are in screen pixels, so the centre of
  // the box is converted before a finger is put on it.
  engine::Vec2 ScreenCentre(const engine::UiRect& rect) {
    const engine::Rect box = rect.CanvasRect();
    const auto* canvas = world->FindByName("Canvas")->Get<engine::Canvas>();
    return canvas->CanvasToScreen({box.x + box.w / 2, box.y + box.h / 2}, world->ui().ScreenSize());
  }
  /// A finger presses `rect` and drags it by `by` screen pixels, in ten steps.
  void DragBy(const engine::UiRect& rect, engine::Vec2 by) {
    // The start is measured once, before the press, and every step is counted from it. A button
    // that stops at an edge therefore does not bend the finger's path: a drag of 3000 pixels moves
    // 300 per step throughout.
    const engine::Vec2 from = ScreenCentre(rect);
    world->input().PointerDown(1, from);
    Frames(1);
    for (int step = 1; step <= 10; ++step) {
      world->input().PointerMove(1, from + by * (static_cast<float>(step) / 10));
      Frames(1);
    }
    world->input().PointerUp(1, from + by);
    Frames(1);
  }
  bool OnScreen(const engine::UiRect& rect) {
    const engine::Rect box = rect.CanvasRect();
    // The canvas is 720 units high and its width follows the shape of the screen: 960x720 gives
    // 960 units and 1680x720 gives 1680. The small margin `e` absorbs rounding for a button that
    // rests exactly on an edge.
    const float width = world->ui().ScreenSize().x * 720 / world->ui().ScreenSize().y;
    const float e = 0.01f;
    return box.x >= -e && box.y >= -e && box.x + box.w <= width + e && box.y + box.h <= 720 + e;
  }

  engine::Registry registry;
  engine::Content content;
  testing::MemoryFileStore files;
  std::unique_ptr<engine::World> world;
  KeyBorad* keys_ = nullptr;
  KeyBorad* defaults = nullptr;
  Settings* settings = nullptr;
  KeBoard2* lobby = nullptr;
};

TEST_F(OptionsTest, ASlotTakesTheNextKeyAndSaysWhichSlotWaits) {
  OpenKeys();
  // The labels show key names instead of codes: a capital for a letter, a word for the space bar
  // and an arrow for an arrow key.
  EXPECT_EQ(SlotText(kRightSlot), "D");
  EXPECT_EQ(SlotText(24), "空格");
  EXPECT_EQ(SlotText(20), "→");
  Tap("Slot8");
  EXPECT_EQ(Prompt(), "请按下新的按键：玩家一「右」");
  // Yellow marks the slot that waits for a key. Once the key arrives the slot returns to grey and
  // `ischange` drops, which ends the capture.
  EXPECT_EQ(SlotImage(kRightSlot).color, engine::Color::Bytes(250, 210, 0, 255));
  Press('n');
  EXPECT_EQ(keys_->d1, 'n');
  EXPECT_EQ(SlotText(kRightSlot), "N");
  EXPECT_EQ(SlotImage(kRightSlot).color, engine::Color::Bytes(161, 161, 161, 255));
  EXPECT_FALSE(lobby->ischange);
  // Closing the panel saves the key file.
  Tap("Close");
  // Keys are saved as numbers, and 110 is the character code of 'n'.
  EXPECT_NE(files.files[SavePath("key.txt")].find(R"("d1":110)"), std::string::npos);
  // A key with no capture armed changes nothing.
  Tap("按键设置");
  Press('m');
  EXPECT_EQ(keys_->d1, 'n');
}

// Highlight and capture are separate states: the highlight ends with a second tap or with time,
// while the capture goes on until a key arrives and follows the slot tapped last.
TEST_F(OptionsTest, TappingTheWaitingSlotDropsItsHighlightButNotTheCaptureAndAnotherSlotTakesOver) {
  OpenKeys();
  Tap("Slot8");
  Tap("Slot8");
  EXPECT_EQ(SlotImage(kRightSlot).color, engine::Color::Bytes(161, 161, 161, 255));
  EXPECT_TRUE(lobby->ischange);
  Press('n');
  EXPECT_EQ(keys_->d1, 'n') << "the capture outlives its highlight";

  Tap("Slot8");
  Tap("Slot9");
  EXPECT_EQ(SlotImage(kRightSlot).color, engine::Color::Bytes(161, 161, 161, 255));
  EXPECT_EQ(SlotImage(kLeftSlot).color, engine::Color::Bytes(250, 210, 0, 255));
  // Tapping another slot starts the highlight time anew. Tap ends with the frame of the release,
  // in which one fixed step has already been taken off the full time.
  EXPECT_FLOAT_EQ(lobby->tim, KeBoard2::kCaptureHighlight - world->time().FixedStep());
  Press('b');
  EXPECT_EQ(keys_->a1, 'b');
  EXPECT_EQ(keys_->d1, 'n');
  // The highlight lasts two seconds; the capture waits on.
  Tap("Slot10");
  // Long enough to outlast the highlight. The prompt still names the slot afterwards, so the
  // player can see that a key is awaited.
  Frames(130);
  EXPECT_EQ(SlotImage(10).color, engine::Color::Bytes(161, 161, 161, 255));
  EXPECT_EQ(Prompt(), "请按下新的按键：玩家一「上」");
}

TEST_F(OptionsTest, DefaultsRestoreTheKeysAndLeaveTheLayoutAndTheLayoutDefaultsLeaveTheKeys) {
  OpenKeys();
  Tap("Slot8");
  Press('j');  // the attack's key: attack and right swap
  EXPECT_EQ(keys_->d1, 'j');
  EXPECT_EQ(keys_->j, 'd');
  // A place that no default uses, written straight into the record, so that restoring the keys
  // would be caught if it touched the layout too.
  keys_->bu[1] = {100, 50, 0};
  Tap("恢复默认");
  EXPECT_EQ(keys_->d1, defaults->d1);
  EXPECT_EQ(keys_->j, defaults->j);
  EXPECT_EQ(keys_->bu[1], (engine::Vec3{100, 50, 0}));

  // The reverse check needs a key that differs from its default; otherwise a layout reset that
  // also restored the keys would go unnoticed.
  Tap("Slot8");
  Press('n');
  Tap("Close");
  Tap("触屏布局");
  EXPECT_EQ(Handle("J").position, (engine::Vec2{100, 50}));
  Tap("LayoutDefaults");
  EXPECT_EQ(keys_->bu[1], defaults->bu[1]);
  EXPECT_EQ(Handle("J").position, (engine::Vec2{defaults->bu[1].x, defaults->bu[1].y}));
  EXPECT_EQ(keys_->d1, 'n');
}

TEST_F(OptionsTest, DraggedButtonsStayOnTheScreenAndTheirPlacesAreSaved) {
  for (const engine::Vec2 screen : {engine::Vec2{960, 720}, engine::Vec2{1680, 720}}) {
    SCOPED_TRACE(screen.x);
    // The size is set before the lobby loads, so the layout is built for this screen. One screen
    // is 4:3 and the other much wider, which moves the right edge from 960 to 1680.
    world->ui().SetScreenSize(screen);
    OpenLobby();
    Tap("设置");
    Tap("触屏布局");
    for (const char* name : {"Stick", "J", "U", "I", "O", "K", "L", "T", "G", "H"})
      EXPECT_TRUE(OnScreen(Handle(name))) << name << " at its default place";
    // Far past each edge: the button stops at the edge and follows the finger back.
    DragBy(Handle("J"), {3000, 3000});
    EXPECT_TRUE(OnScreen(Handle("J")));
    // The button's right side must lie exactly on the edge. Being on the screen alone would also
    // hold for a button that had never moved.
    EXPECT_NEAR(Handle("J").CanvasRect().x + Handle("J").CanvasRect().w, screen.x, 0.01f);
    DragBy(Handle("Stick"), {-3000, -3000});
    EXPECT_TRUE(OnScreen(Handle("Stick")));
    EXPECT_NEAR(Handle("Stick").CanvasRect().x, 0, 0.01f);
    engine::UiRect& u = Handle("U");
    // A copy, because `u` refers to the live button, whose position changes during the drag.
    const engine::Vec2 before = u.position;
    DragBy(u, {-200, -100});  // screen pixels are canvas units at 720 lines; y is down
    EXPECT_NEAR(u.position.x, before.x - 200, 0.01f);
    EXPECT_NEAR(u.position.y, before.y + 100, 0.01f);
    const engine::Vec2 attack = Handle("J").position;
    Tap("完成");
    // The layout button J is entry 1 of `bu` and U is entry 2. Finishing the editor copies the
    // dragged places into the record and saves the key file.
    EXPECT_EQ(keys_->bu[2].x, u.position.x);
    EXPECT_EQ(keys_->bu[2].y, u.position.y);
    EXPECT_EQ(keys_->bu[1].x, attack.x);
    EXPECT_NE(files.files[SavePath("key.txt")].find(R"("bu":[)"), std::string::npos);
    // The record outlives the scene, so without this the second screen would start with the
    // dragged places instead of the defaults that its first check expects.
    keys_->bu = defaults->bu;
  }
}

TEST_F(OptionsTest, TheSwitchesAndTheVolumeSliderSetTheSettings) {
  // Set before the lobby opens, because the switches' captions and the slider take their first
  // values from the record.
  settings->isphone = false;
  settings->islight = true;
  settings->sound = 0.8f;
  OpenLobby();
  Tap("设置");
  const auto state = [&](const char* name) {
    return world->FindByName(name)->Child(0)->Get<engine::Text>()->text;
  };
  EXPECT_EQ(state("Touch"), "关");
  EXPECT_EQ(state("Light"), "开");
  Tap("Touch");
  Tap("Light");
  EXPECT_TRUE(settings->isphone);
  EXPECT_FALSE(settings->islight);
  EXPECT_EQ(state("Touch"), "开");
  EXPECT_EQ(state("Light"), "关");
  auto* slider = world->FindByName("Volume")->Get<engine::Slider>();
  EXPECT_FLOAT_EQ(slider->value, 0.8f);
  slider->SetValue(0.25f, true);
  Frames(1);
  EXPECT_FLOAT_EQ(settings->sound, 0.25f);
  // Looked up while the panel is still open. Closing switches it off without destroying it, so the
  // pointer can be used for the check afterwards.
  engine::Object* panel = world->FindByName("Settings");
  Tap("Close");
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_NE(files.files[SavePath("set.txt")].find(R"("isphone":true,"islight":false)"), std::string::npos);
}

TEST_F(OptionsTest, TheBattleShowsTheTouchLayoutOnAnyScreenAndLeavesOutTheLightWhenItIsOff) {
  settings->isphone = true;
  settings->islight = false;
  keys_->bu[1] = {-1000, -250, 0};  // the attack button, far to the left of a 4:3 screen's edge
  world->ui().SetScreenSize({960, 720});
  auto* inf = content.Record<Information>("Information");
  const engine::RecordRef<PlayerInformation> dovren(content.Record<PlayerInformation>("Dovren"), "Dovren");
  // The battle scene is loaded directly, without the selection screen before it, so the test fills
  // in both line-ups itself, one fighter on each side.
  inf->l = inf->lrz = inf->r = inf->rrz = {dovren};
  inf->loading = loading::kLineUp;
  world->LoadScene("Play");
  Frames(3);
  engine::Object* attack = world->FindByName("Phone")->Find("RightHand/J");
  ASSERT_TRUE(attack);
  EXPECT_TRUE(OnScreen(*attack->Get<engine::UiRect>()));
  // The saved place lies beyond the left edge, so the battle pulls the button back until its left
  // side is at 0.
  EXPECT_NEAR(attack->Get<engine::UiRect>()->CanvasRect().x, 0, 0.01f);
  // The light object still exists when the setting is off; it is merely inactive.
  engine::Object* light = world->FindByName("Match")->Get<CreatPlayer>()->lig.TryGet();
  ASSERT_TRUE(light);
  EXPECT_EQ(light->name, "Light");
  EXPECT_FALSE(light->ActiveSelf());
}

// The six stages of the shop: the chosen one is shown alone, and of the lights under the light switch only
// its own goes with it.
TEST_F(OptionsTest, TheBattleShowsTheChosenStageAloneWithItsOwnLight) {
  settings->islight = true;
  auto* bag = content.Record<Bag>("Bag");
  auto* inf = content.Record<Information>("Information");
  const engine::RecordRef<PlayerInformation> dovren(content.Record<PlayerInformation>("Dovren"), "Dovren");
  for (int chosen = 0; chosen < static_cast<int>(bag->map.size()); ++chosen) {
    inf->l = inf->lrz = inf->r = inf->rrz = {dovren};
    inf->loading = loading::kLineUp;
    // The chosen stage is read when the battle loads, so every round sets it first and then loads
    // the scene again.
    bag->nowmap = chosen;
    world->LoadScene("Play");
    Frames(3);
    const auto& map = world->FindByName("System")->Get<system>()->map;
    ASSERT_EQ(map.size(), bag->map.size());
    engine::Object* lights = world->FindByName("Light");
    ASSERT_TRUE(lights && lights->ActiveSelf());
    // Lights and stages are paired by position, child n with stage n. Equal counts make sure that
    // every stage has a light to look up below.
    ASSERT_EQ(lights->ChildCount(), map.size());
    std::set<std::string> clips;
    for (std::size_t n = 0; n < map.size(); ++n) {
      ASSERT_TRUE(map[n]) << n;
      EXPECT_EQ(map[n]->ActiveSelf(), static_cast<int>(n) == chosen)
          << "stage " << n << " with map " << chosen;
      const auto* stage = map[n]->Get<engine::VideoPlayer>();
      const auto* light = lights->Child(n)->Get<engine::VideoPlayer>();
      ASSERT_TRUE(stage && stage->clip && light && light->clip) << n;
      // The light is tied to its stage by this reference, so it is the link that is checked here
      // and not whether the light is active.
      EXPECT_EQ(light->shown_with.TryGet(), map[n].TryGet()) << n;
      // A set drops duplicates, so its size reaches the number of stages only if no two of them
      // play the same clip.
      clips.insert(stage->clip.Get()->name);
    }
    EXPECT_EQ(clips.size(), map.size()) << "every stage is a place of its own";
  }
}

}  // namespace
}  // namespace game
