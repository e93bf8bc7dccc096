/*
 * Checks how SDL events become engine input: KeyCode reduces a key and its scancode to one number,
 * and EventTranslator::Handle passes keys, text, touches, mouse buttons and window events on to a
 * real World. Events are built by hand, so no window or event loop is needed. Keys and pointers
 * are read after the input begins a frame, so a test sends, begins a frame, then looks. Focus and
 * background events show their effect without waiting for a frame.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include "engine/content.h"
#include "engine/world.h"
#include "platform/sdl_input.h"

namespace platform {
namespace {

namespace keys = engine::keys;

TEST(KeyCode, MapsSdlKeysToTheCodesTheKeyFileStores) {
  struct Case {
    SDL_Keycode key;
    SDL_Scancode scancode;
    int code;
  };
  // The rows fix which of the two values wins. A plain Latin character is taken from the keycode,
  // so the layout is respected; a number pad key goes by its scancode; a letter outside ASCII
  // falls back to the scancode; and an unknown key gives 0. The pad digits and F keys are reached
  // by adding to kPad0 and kF1, so those codes must stay consecutive.
  const Case cases[] = {
      {SDLK_j, SDL_SCANCODE_J, 'j'},
      {SDLK_a, SDL_SCANCODE_A, 97},
      {SDLK_1, SDL_SCANCODE_1, 49},
      {SDLK_9, SDL_SCANCODE_9, 57},
      {SDLK_0, SDL_SCANCODE_0, 48},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {SDLK_TAB, SDL_SCANCODE_TAB, 9},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 127},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, ','},
      {SDLK_SLASH, SDL_SCANCODE_SLASH, '/'},
      {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, '['},
      // An azerty keyboard: the key where q is on a qwerty one gives a.
      {SDLK_a, SDL_SCANCODE_Q, 'a'},
      {SDLK_UP, SDL_SCANCODE_UP, keys::kUp},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, keys::kDown},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, keys::kLeft},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, keys::kRight},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, keys::kInsert},
      {SDLK_HOME, SDL_SCANCODE_HOME, keys::kHome},
      {SDLK_END, SDL_SCANCODE_END, keys::kEnd},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, keys::kPageUp},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, keys::kPageDown},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, keys::kPad0},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, keys::kPad0 + 5},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, keys::kPad0 + 9},
      // With Num Lock off the pad's keys may arrive as arrows; the position decides.
      {SDLK_UP, SDL_SCANCODE_KP_8, keys::kPad0 + 8},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, keys::kPadPeriod},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, keys::kPadDivide},
      {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, keys::kPadMultiply},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, keys::kPadMinus},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, keys::kPadPlus},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, keys::kPadEnter},
      {SDLK_KP_EQUALS, SDL_SCANCODE_KP_EQUALS, keys::kPadEquals},
      {SDLK_F1, SDL_SCANCODE_F1, keys::kF1},
      {SDLK_F12, SDL_SCANCODE_F12, keys::kF1 + 11},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, keys::kLeftShift},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, keys::kRightShift},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, keys::kLeftCtrl},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, keys::kRightCtrl},
      {SDLK_LALT, SDL_SCANCODE_LALT, keys::kLeftAlt},
      {SDLK_RALT, SDL_SCANCODE_RALT, keys::kRightAlt},
      // A Cyrillic layout: the J key gives a letter that is not Latin; it still plays as J.
      {0x043e, SDL_SCANCODE_J, 'j'},
      // Keys the game does not know.
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0},
      {SDLK_LGUI, SDL_SCANCODE_LGUI, 0},
      {SDLK_F13, SDL_SCANCODE_F13, 0},
      {0x00e9, SDL_SCANCODE_2, '2'},  // é on the 2 key of a French keyboard
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyCode(c.key, c.scancode), c.code)
        << SDL_GetKeyName(c.key) << " / " << SDL_GetScancodeName(c.scancode);
  }
}

/// Counts the application hooks it receives.
struct AppWatcher : engine::Component {
  static void Describe(engine::Schema<AppWatcher>&) {}
  int quits = 0;
  std::vector<bool> focus;
  void AppQuit() override { ++quits; }
  void AppFocus(bool focused) override { focus.push_back(focused); }
};

class EventTest : public ::testing::Test {
 protected:
  EventTest() : content(registry), world(registry, content, {}), events(world) {
    registry.Register<AppWatcher>("AppWatcher");
    watcher = world.CreateObject("Watcher")->Add<AppWatcher>();
    // Window and output have the same size here, so mouse positions pass through unchanged.
    events.SetWindow({1280, 720}, {1280, 720});
  }

  // SDL gives finger positions as fractions of the window, 0 to 1. The default touch device
  // differs from SDL_MOUSE_TOUCHID, which marks touches made up from a mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }
  // Unlike fingers, mouse positions are in window units. The default mouse differs from
  // SDL_TOUCH_MOUSEID, which marks clicks made up from a touch.
  static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
  }
  static SDL_Event Plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
  }

  void Send(const SDL_Event& event) { events.Handle(event); }
  /// The next frame's view of the pointers.
  const std::vector<engine::Pointer>& Pointers() {
    // This moves the input on by a frame, so a second call is not a mere second look: pressed and
    // released marks belong to one frame, and a lifted pointer is gone from the next.
    world.input().BeginFrame();
    return world.input().pointers();
  }
  // Looks at the current frame without beginning a new one, so it can be called repeatedly. Gives
  // null when no pointer has the id; use the result before the next frame, as it points into the
  // input's own list.
  const engine::Pointer* PointerWithId(int id) {
    for (const auto& p : world.input().pointers())
      if (p.id == id) return &p;
    return nullptr;
  }

  // The order of these members matters: content is built from registry, world from both, and
  // events from world. They are destroyed in reverse, so the translator goes before the world it
  // feeds.
  engine::Registry registry;
  engine::Content content;
  engine::World world;
  EventTranslator events;
  AppWatcher* watcher = nullptr;
};

TEST_F(EventTest, FingersArePointersOneToFiveAtWindowPixelsAndFreeTheirIdWhenLifted) {
  Send(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 1002, 0.0f, 1.0f));
  ASSERT_EQ(Pointers().size(), 2u);
  ASSERT_TRUE(PointerWithId(1));
  // 0.5 of 1280 is 640 and 0.25 of 720 is 180.
  EXPECT_EQ(PointerWithId(1)->position, engine::Vec2(640, 180));
  EXPECT_TRUE(PointerWithId(1)->pressed);
  EXPECT_EQ(PointerWithId(2)->position, engine::Vec2(0, 720));

  Send(Finger(SDL_FINGERMOTION, 1002, 0.25f, 0.5f));
  Send(Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f));
  Pointers();
  EXPECT_EQ(PointerWithId(2)->position, engine::Vec2(320, 360));
  EXPECT_TRUE(PointerWithId(1)->released);

  // A new finger takes the lowest free id.
  Send(Finger(SDL_FINGERDOWN, 1003, 0.1f, 0.1f));
  Pointers();
  ASSERT_TRUE(PointerWithId(1));
  EXPECT_TRUE(PointerWithId(1)->pressed);
  // Id 1 came free when finger 1001 lifted, while finger 1002 still holds 2. SDL's own finger
  // numbers do not matter, just the lowest gap.
  EXPECT_EQ(PointerWithId(1)->position, engine::Vec2(128, 72));
}

TEST_F(EventTest, ASixthFingerIsIgnoredUntilItLifts) {
  for (SDL_FingerID f = 1; f <= 6; ++f) Send(Finger(SDL_FINGERDOWN, f, 0.1f * static_cast<float>(f), 0.5f));
  EXPECT_EQ(Pointers().size(), 5u);
  Send(Finger(SDL_FINGERUP, 2, 0.2f, 0.5f));
  // The sixth finger moving or lifting after a slot came free changes nothing.
  Send(Finger(SDL_FINGERMOTION, 6, 0.9f, 0.9f));
  Send(Finger(SDL_FINGERUP, 6, 0.9f, 0.9f));
  Pointers();
  ASSERT_TRUE(PointerWithId(2));
  EXPECT_TRUE(PointerWithId(2)->released);
  // 0.2 of 1280 is 256, where finger 2 lifted. Had finger 6 been let into the free slot, the
  // pointer would have moved to 0.9 of the width, 1152.
  EXPECT_EQ(PointerWithId(2)->position, engine::Vec2(256, 360));
  // The lifted finger was still listed in the frame of its release; this call begins the next one,
  // which leaves four.
  EXPECT_EQ(Pointers().size(), 4u);
}

TEST_F(EventTest, TheMouseIsPointerZeroAndCopiesOfTouchesAreDropped) {
  // SDL can report one touch both as a finger and as a mouse click, and a click as a finger too.
  // Letting the copies through would make one tap press two pointers.
  Send(Button(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  Send(Button(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(Pointers().empty());

  Send(Button(SDL_MOUSEBUTTONDOWN, 100, 50));
  ASSERT_EQ(Pointers().size(), 1u);
  EXPECT_EQ(world.input().pointers()[0].id, 0);
  EXPECT_EQ(world.input().pointers()[0].position, engine::Vec2(100, 50));
  Send(Button(SDL_MOUSEBUTTONUP, 110, 60));
  Pointers();
  EXPECT_TRUE(PointerWithId(0)->released);
}

TEST_F(EventTest, OnAHighDensityScreenPointersAreInTheRenderersPixels) {
  // The output has twice the window's pixels each way. A mouse position is doubled, 100 to 200,
  // while a finger's fraction is taken of the output directly, 0.5 of 2560 being 1280.
  events.SetWindow({1280, 720}, {2560, 1440});
  Send(Button(SDL_MOUSEBUTTONDOWN, 100, 50));
  Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  Pointers();
  EXPECT_EQ(PointerWithId(0)->position, engine::Vec2(200, 100));
  EXPECT_EQ(PointerWithId(1)->position, engine::Vec2(1280, 720));
}

TEST_F(EventTest, KeysAndTextReachTheInputAndRepeatsDoNotPressAgain) {
  Send(Key(SDL_KEYDOWN, SDLK_j, SDL_SCANCODE_J));
  SDL_Event text = Plain(SDL_TEXTINPUT);
  // The event holds its text in a fixed array; snprintf stays within it and ends it with a zero.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "灯");
  Send(text);
  world.input().BeginFrame();
  EXPECT_TRUE(world.input().Pressed('j'));
  EXPECT_EQ(world.input().TextThisFrame(), "灯");
  // The last argument marks this as the system's key repeat. The key was not let go, so it stays
  // held without counting as a new press.
  Send(Key(SDL_KEYDOWN, SDLK_j, SDL_SCANCODE_J, 1));
  world.input().BeginFrame();
  EXPECT_FALSE(world.input().Pressed('j'));
  EXPECT_TRUE(world.input().Held('j'));
  Send(Key(SDL_KEYUP, SDLK_j, SDL_SCANCODE_J));
  world.input().BeginFrame();
  EXPECT_TRUE(world.input().Released('j'));
  EXPECT_FALSE(world.input().Held('j'));
}

TEST_F(EventTest, LosingFocusTellsTheGameAndReleasesKeysAndFingers) {
  Send(Key(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP));
  Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f));
  Pointers();
  // No key-up or finger-up is sent in this test, so whatever is released below was released by the
  // loss of focus alone.
  Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(world.focus());
  world.input().BeginFrame();
  EXPECT_FALSE(world.input().Held(keys::kUp));
  EXPECT_FALSE(world.input().AnyPointerDown());

  // SDL may never report those fingers lifting; the next touch still gets the first id.
  Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(world.focus());
  // If the slots of fingers 1 and 2 were still taken, this one would get id 3.
  Send(Finger(SDL_FINGERDOWN, 9, 0.2f, 0.2f));
  Pointers();
  ASSERT_TRUE(PointerWithId(1));
  EXPECT_TRUE(PointerWithId(1)->down);
  // One call per change, in order, with no repeats.
  EXPECT_EQ(watcher->focus, (std::vector<bool>{false, true}));
}

TEST_F(EventTest, ClosingTheWindowQuitsAndGoingToTheBackgroundSavesOncePerTrip) {
  EXPECT_EQ(events.Handle(Plain(SDL_QUIT)), EventTranslator::Outcome::Quit);
  EXPECT_EQ(events.Handle(Plain(SDL_APP_TERMINATING)), EventTranslator::Outcome::Quit);
  EXPECT_EQ(watcher->quits, 0);  // the loop runs the quit path as it stops

  // Both events belong to one trip to the background. The first runs the AppQuit hook and the
  // second must not run it again, so the count stays at 1.
  EXPECT_EQ(events.Handle(Plain(SDL_APP_WILLENTERBACKGROUND)), EventTranslator::Outcome::None);
  EXPECT_EQ(events.Handle(Plain(SDL_APP_DIDENTERBACKGROUND)), EventTranslator::Outcome::None);
  EXPECT_EQ(watcher->quits, 1);
  // Just the first event of the returning pair reports Foreground, so the caller reacts once.
  EXPECT_EQ(events.Handle(Plain(SDL_APP_WILLENTERFOREGROUND)), EventTranslator::Outcome::Foreground);
  EXPECT_EQ(events.Handle(Plain(SDL_APP_DIDENTERFOREGROUND)), EventTranslator::Outcome::None);
  // A system that sends only one of the pair still saves.
  Send(Plain(SDL_APP_DIDENTERBACKGROUND));
  // Coming back to the foreground ended the first trip, so this event starts a new one and the
  // hook runs again.
  EXPECT_EQ(watcher->quits, 2);
  // The game goes on afterwards.
  world.Frame();
  // Running the AppQuit hook for the background must not be mistaken for a request to stop.
  EXPECT_FALSE(world.quit_requested());
}

}  // namespace
}  // namespace platform
