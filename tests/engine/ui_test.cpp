/*
 * Exercises layout, drawing, input and handler calls by building small object trees in a real
 * World that draws through fakes. Tests feed pointer or key events in, run world.Frame() to have
 * them handled, and then read component state, the Panel's log or the draw calls recorded by
 * world.Draw(). The fixture's output is 1280x720, where one canvas unit is one pixel, so expected
 * numbers can be worked out by hand. Canvas y runs upwards and screen y downwards, which is why
 * many expectations subtract from 720. The final test builds its scene from Lua instead of C++.
 */
#include "engine/ui.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui_layout.h"
#include "ui_fakes.h"

namespace engine {
namespace {

using testing::FakeRasterizer;
using testing::FakeRenderer;

/// Handlers that buttons and sliders call, recording what they were given.
struct Panel : Component {
  std::vector<std::string> log;
  void Open(bool of) { log.push_back(of ? "open" : "close"); }
  void Pick(int n) { log.push_back("pick " + std::to_string(n)); }
  void Say(std::string what) { log.push_back("say " + what); }
  // std::to_string prints six decimals, so 0.5 is logged as "volume 0.500000"; the expected
  // strings depend on that.
  void Volume(float v) { log.push_back("volume " + std::to_string(v)); }
  void Hit() { log.push_back("hit"); }
  void Show(Ref<Object> what) { log.push_back("show " + what->name); }
  void Vanish() {
    // Logs before destroying, because the log belongs to this component and Destroy takes the
    // object that holds it.
    log.push_back("vanish");
    world().Destroy(&object());
  }
  static void Describe(Schema<Panel>& schema) {
    // Binds each method to the string that on_click and similar lists refer to. The parameter
    // types differ on purpose of coverage: bool, int, string, float, none and object reference
    // each need their own argument conversion.
    schema.Handler("Open", &Panel::Open)
        .Handler("Pick", &Panel::Pick)
        .Handler("Say", &Panel::Say)
        .Handler("Volume", &Panel::Volume)
        .Handler("Hit", &Panel::Hit)
        .Handler("Show", &Panel::Show)
        .Handler("Vanish", &Panel::Vanish);
  }
};

/// A second class with a handler of the same name, to tell "Class.Method" apart from "Method".
struct OtherPanel : Component {
  int hits = 0;
  void Hit() { ++hits; }
  static void Describe(Schema<OtherPanel>& schema) { schema.Handler("Hit", &OtherPanel::Hit); }
};

/// Takes drags and key events.
struct Stick : Component, DragReceiver {
  std::vector<std::string> log;
  std::vector<int> keys;
  void DragBegin(const PointerEvent& e) override {
    // Logs where the finger went down, not where it is now. By the time a drag is recognised the
    // pointer has already moved on, so "begin 200 200" can come right before "drag 260 230".
    log.push_back(fmt::format("begin {} {}", e.press_position.x, e.press_position.y));
  }
  void Drag(const PointerEvent& e) override {
    log.push_back(fmt::format("drag {} {}", e.position.x, e.position.y));
  }
  void DragEnd(const PointerEvent& e) override {
    log.push_back(fmt::format("end {} {}", e.position.x, e.position.y));
  }
  void GuiEvent(const UiEvent& e) override {
    if (e.is_key) keys.push_back(e.key);
  }
  static void Describe(Schema<Stick>&) {}
};

// Every test starts with a canvas object named "Canvas" and, outside it, an object "Controller"
// holding the Panel that handlers target. The names matter, since some tests address these objects
// by path, such as "/Canvas/B" and "/Controller".
class UiTest : public ::testing::Test {
 protected:
  UiTest()
      : content(registry), world(registry, content, Services{.renderer = &renderer, .text = &rasterizer}) {
    RegisterEngine(registry);
    registry.Register<Panel>("Panel");
    registry.Register<OtherPanel>("OtherPanel");
    registry.Register<Stick>("Stick");
    root = world.CreateObject("Canvas");
    canvas = root->Add<Canvas>();
    panel = world.CreateObject("Controller")->Add<Panel>();
  }

  // Makes a rectangle tied to a single anchor point of its parent. With anchor {0, 0}, position
  // {400, 300} and size {200, 80} on the canvas it covers x 300 to 500 and y 260 to 340. Tests
  // that need another pivot set it afterwards.
  Object* Element(Object* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object* o = world.CreateObject(name, parent);
    auto* rect = o->Add<UiRect>();
    rect->Place(anchor, position, size);
    rect->pivot = {0.5f, 0.5f};  // `position` is the centre
    return o;
  }
  /// A 200x80 button centred at a canvas point, with an image and a label, calling Panel.Hit on click.
  Button* MakeButton(const std::string& name, Vec2 center, const std::string& label = "",
                     Object* parent = nullptr) {
    Object* o = Element(parent ? parent : root, name, {0, 0}, center, {200, 80});
    o->Add<Image>();
    auto* button = o->Add<Button>();
    // The entry holds target, handler name and argument; the argument is null because Hit takes
    // none.
    button->on_click.push_back({Ref<Object>(&panel->object()), "Hit", nullptr});
    if (!label.empty()) {
      Object* text = world.CreateObject("Label", o);
      auto* rect = text->Add<UiRect>();
      // `size` is added to the span between the anchors, so opposite corners with a zero size make
      // the label exactly as large as the button.
      rect->anchor_min = {0, 0};
      rect->anchor_max = {1, 1};
      rect->size = {0, 0};
      text->Add<Text>()->text = label;
    }
    return button;
  }
  // Pointer input is in output pixels with y running down. At 1280x720 the canvas point {400, 300}
  // becomes {400, 420}. It reads the current renderer.output, so it follows a test that changes
  // the resolution.
  Vec2 Screen(Vec2 canvas_point) const { return canvas->CanvasToScreen(canvas_point, renderer.output); }
  void Down(int id, Vec2 p) { world.input().PointerDown(id, Screen(p)); }
  void MoveTo(int id, Vec2 p) { world.input().PointerMove(id, Screen(p)); }
  void Up(int id, Vec2 p) { world.input().PointerUp(id, Screen(p)); }
  // Press and release both arrive before the one Frame, so the click has already run when Tap
  // returns, while the button still reads as held until the next Frame.
  void Tap(Vec2 p) {
    Down(0, p);
    Up(0, p);
    world.Frame();
  }
  // Counts entries in the fixture's own Panel only. Hits on an OtherPanel, or on a Panel added to
  // another object, do not show up here, and clearing panel->log resets the count.
  int Hits() const { return static_cast<int>(std::count(panel->log.begin(), panel->log.end(), "hit")); }

  // The declaration order matters: members are built from top to bottom, and `world` is given the
  // registry, the content and pointers to both fakes. It must stay below them, which also means it
  // is destroyed before them.
  Registry registry;
  FakeRenderer renderer;
  FakeRasterizer rasterizer;
  Content content;
  World world;
  Object* root = nullptr;
  Canvas* canvas = nullptr;
  Panel* panel = nullptr;
};

// ------------------------------------------------------------------------------------------ layout

TEST_F(UiTest, AnchorsKeepCornersAndStretchesAcrossFourThreeToTwentyOneNine) {
  Object* corner = Element(root, "Corner", {1, 1}, {-20, -20}, {100, 50});
  // The rectangle's own top right now sits at the anchor plus the offset, 20 units in from both
  // edges. Its left edge is therefore at width - 20 - 100 and its bottom at 720 - 20 - 50 = 650.
  corner->Get<UiRect>()->pivot = {1, 1};
  Object* bar = world.CreateObject("Bar", root);
  auto* bar_rect = bar->Add<UiRect>();
  bar_rect->anchor_min = {0, 0};
  bar_rect->anchor_max = {1, 0};
  bar_rect->pivot = {0.5f, 0};
  // The anchors span the full width, so -40 is taken off it: 1280 - 40 = 1240 units, starting at
  // 20. Vertically both anchors are 0, so 60 is simply the height.
  bar_rect->size = {-40, 60};
  // A child of the corner, anchored to its bottom left and scaled with its parent.
  Object* pip = Element(corner, "Pip", {0, 0}, {10, 10}, {20, 20});
  pip->Get<UiRect>()->pivot = {0, 0};
  struct Case {
    Vec2 output;
    float canvas_width;
  };
  // The canvas is 720 units high at each of these outputs and its width follows the aspect ratio:
  // 1440x1080 gives 720 * 1440 / 1080 = 960.
  for (const Case& c : {Case{{1440, 1080}, 960}, Case{{1920, 1080}, 1280}, Case{{2520, 1080}, 1680},
                        Case{{2400, 1080}, 1600 * 1.0f}}) {
    SCOPED_TRACE(c.output.x);
    renderer.output = c.output;
    EXPECT_FLOAT_EQ(canvas->CanvasSize(c.output).y, 720);
    EXPECT_FLOAT_EQ(canvas->CanvasSize(c.output).x, c.canvas_width);
    const Rect r = corner->Get<UiRect>()->CanvasRect();
    EXPECT_FLOAT_EQ(r.x, c.canvas_width - 120);
    EXPECT_FLOAT_EQ(r.y, 720 - 70);
    EXPECT_FLOAT_EQ(r.w, 100);
    const Rect b = bar_rect->CanvasRect();
    EXPECT_FLOAT_EQ(b.x, 20);
    EXPECT_FLOAT_EQ(b.w, c.canvas_width - 40);
    EXPECT_FLOAT_EQ(b.h, 60);
    // The corner's top right lands 20 units in from the output's top right, in pixels.
    const float scale = c.output.y / 720;
    const Vec2 top_right = canvas->CanvasToScreen({r.x + r.w, r.y + r.h}, c.output);
    EXPECT_FLOAT_EQ(top_right.x, c.output.x - 20 * scale);
    // Canvas y 700 is 20 units below the top edge, which is 30 pixels at 1080 lines.
    EXPECT_FLOAT_EQ(top_right.y, 20 * scale);
  }
  // Scaling the parent about its pivot (its top right) carries the child along.
  renderer.output = {1280, 720};
  corner->transform.scale = {2, 2, 1};
  const Rect grown = corner->Get<UiRect>()->CanvasRect();
  // The pivot stays at x 1260 while the width doubles to 200, so the corner grows to the left,
  // down to x 1060.
  EXPECT_FLOAT_EQ(grown.x + grown.w, 1260);
  EXPECT_FLOAT_EQ(grown.w, 200);
  const Rect p = pip->Get<UiRect>()->CanvasRect();
  EXPECT_FLOAT_EQ(p.x, grown.x + 20);
  EXPECT_FLOAT_EQ(p.w, 40);
  // Going back to local units divides by the inherited scale: an offset of {20, 40} canvas units
  // from the pip's bottom left is {10, 20} in its own.
  EXPECT_EQ(pip->Get<UiRect>()->CanvasToLocal({p.x + 20, p.y + 40}), Vec2(10, 20));
}

TEST_F(UiTest, GridPlacesCellsByColumnsOrRowsAndFitsItsContent) {
  Object* grid_object = Element(root, "Grid", {0, 1}, {0, 0}, {400, 0});
  grid_object->Get<UiRect>()->pivot = {0, 1};
  auto* grid = grid_object->Add<GridLayout>();
  grid->cell_size = {100, 50};
  grid->spacing = {10, 5};
  grid->columns = 3;
  grid->fit = true;
  std::vector<Object*> cells;
  // The cells get a size and anchors that the grid has to override; otherwise they would all sit
  // in the middle at 1x1.
  for (int i = 0; i < 5; ++i) cells.push_back(Element(grid_object, "Cell", {0.5f, 0.5f}, {0, 0}, {1, 1}));
  cells[1]->SetActive(false);  // hidden cells take no place
  world.Frame();
  auto at = [&](int i) {
    const Rect r = cells[static_cast<std::size_t>(i)]->Get<UiRect>()->CanvasRect();
    // Returns the top left corner, because the grid fills from the top while a Rect's y is its
    // bottom edge.
    return Vec2{r.x, r.y + r.h};
  };
  EXPECT_EQ(at(0), Vec2(0, 720));
  EXPECT_EQ(at(2), Vec2(110, 720));
  EXPECT_EQ(at(3), Vec2(220, 720));
  // This is the fourth visible cell, so it wraps to the second row, whose top is at 720 - 50 - 5 =
  // 665.
  EXPECT_EQ(at(4), Vec2(0, 665));
  // Four visible cells in three columns need two rows: 2 * 50 + 5 = 105.
  EXPECT_FLOAT_EQ(grid_object->Get<UiRect>()->size.y, 105);
  grid->columns = 0;
  // With columns at 0 the row count decides and cells run down each column first: cells 0 and 2
  // fill the first, 3 and 4 the second. Fitting now sets the width: 2 * 100 + 10 = 210.
  grid->rows = 2;
  world.Frame();
  EXPECT_EQ(at(2), Vec2(0, 665));
  EXPECT_EQ(at(3), Vec2(110, 720));
  EXPECT_FLOAT_EQ(grid_object->Get<UiRect>()->size.x, 210);
}

// ------------------------------------------------------------------------------------------ images

TEST_F(UiTest, FillGeometryCoversItsShareFromItsOrigin) {
  Object* o = Element(root, "Icon", {0, 0}, {50, 50}, {100, 100});
  auto* image = o->Add<Image>();
  const Rect rect{0, 0, 100, 100};
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;  // of the rectangle's area
    Rect within;  // every vertex lies in here
  };
  const Rect all{0, 0, 100, 100};
  // A radial fill with origin 0 starts at the top centre and turns from there. Origin 1 fills from
  // the right when horizontal and from the top when vertical. Amounts outside 0 to 1 clamp, so 1.5
  // covers everything and -0.5 nothing, and NAN counts as empty.
  const Case cases[] = {
      {FillMethod::Radial, 0, true, 0, 0, all},
      {FillMethod::Radial, 0, true, 0.25f, 0.25f, {50, 50, 50, 50}},  // top right quarter
      {FillMethod::Radial, 0, false, 0.25f, 0.25f, {0, 50, 50, 50}},  // top left quarter
      {FillMethod::Radial, 0, true, 0.125f, 0.125f, {50, 50, 50, 50}},
      {FillMethod::Radial, 0, true, 0.75f, 0.75f, all},
      {FillMethod::Radial, 0, true, 1, 1, all},
      {FillMethod::Radial, 0, true, 1.5f, 1, all},
      {FillMethod::Radial, 0, true, -0.5f, 0, all},
      {FillMethod::Radial, 0, true, NAN, 0, all},
      {FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {0, 0, 25, 100}},
      {FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {75, 0, 25, 100}},
      {FillMethod::Horizontal, 0, true, 0, 0, all},
      {FillMethod::Horizontal, 0, true, 2, 1, all},
      {FillMethod::Vertical, 0, true, 0.25f, 0.25f, {0, 0, 100, 25}},
      {FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0, 75, 100, 25}},
      {FillMethod::Vertical, 1, true, 1, 1, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("method {} origin {} clockwise {} amount {}", static_cast<int>(c.method),
                             c.origin, c.clockwise, c.amount));
    image->fill_method = static_cast<int>(c.method);
    image->fill_origin = c.origin;
    image->fill_clockwise = c.clockwise;
    image->fill_amount = c.amount;
    const UiMesh mesh = ImageMesh(*image, rect, {});
    // The rectangle has an area of 10000, so a quarter fill must cover 2500. Area alone would also
    // accept the wrong quarter, hence the bounds check on each vertex below.
    EXPECT_NEAR(mesh.Area(), c.share * 10000, 1);
    for (const Vertex& v : mesh.vertices) {
      const float e = 1e-3f;
      EXPECT_TRUE(v.position.x >= c.within.x - e && v.position.x <= c.within.x + c.within.w + e &&
                  v.position.y >= c.within.y - e && v.position.y <= c.within.y + c.within.h + e)
          << v.position.x << "," << v.position.y;
      // Texture coordinates follow the position: u from the left, v from the top.
      EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-5);
      EXPECT_NEAR(v.uv.y, 1 - v.position.y / 100, 1e-5);
    }
  }
  // A circular mask covers the inscribed ellipse, and a radial fill a share of it.
  image->circle = true;
  image->fill_method = static_cast<int>(FillMethod::None);
  // The ellipse has radius 50, so its area is about 7854. The mesh approximates the curve with
  // straight edges, and the tolerance leaves room for that.
  EXPECT_NEAR(ImageMesh(*image, rect, {}).Area(), 2500 * std::numbers::pi, 15);
  image->fill_method = static_cast<int>(FillMethod::Radial);
  image->fill_amount = 0.25f;
  EXPECT_NEAR(ImageMesh(*image, rect, {}).Area(), 2500 * std::numbers::pi / 4, 5);
}

TEST_F(UiTest, SlicedImagesKeepTheirBordersAndNativeSizeFollowsTheBakedScale) {
  Picture picture("frame", "frame.png", 300, 150);
  Object* o = Element(root, "Frame", {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto* image = o->Add<Image>();
  image->picture = Asset<Picture>(&picture, "frame");
  // Takes the size from the picture: 300 * 720 / 1080 = 200 and 150 * 720 / 1080 = 100.
  image->SetNativeSize();
  EXPECT_EQ(o->Get<UiRect>()->size, Vec2(200, 100));  // baked for 1080 lines, shown on 720 units
  image->sliced = true;
  image->border = {30, 15, 30, 15};  // picture pixels: 20 and 10 units
  const UiMesh mesh = ImageMesh(*image, {0, 0, 400, 100}, {});
  // Nine patches share a 4 by 4 grid of vertices, stored row by row from the bottom. Vertices 1
  // and 2 are the inner column lines of the first row, and vertex 4 begins the second row.
  ASSERT_EQ(mesh.vertices.size(), 16u);
  EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, 20);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 380);
  // Texture coordinates use the border in picture pixels, 30 / 300 = 0.1, although the same border
  // is 20 units wide on the canvas.
  EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 0.1f);
  EXPECT_FLOAT_EQ(mesh.vertices[4].position.y, 10);
  // The full 400 * 100 shows that the patches leave no gap and do not overlap.
  EXPECT_NEAR(mesh.Area(), 40000, 0.5);
}

// ------------------------------------------------------------------------------------------ texts

TEST(WrapText, BreaksChineseAnywhereButBeforeClosingOrAfterOpeningPunctuationAndLatinAtSpaces) {
  // Wide characters measure 2, the rest 1.
  auto measure = [](const std::string& s) {
    float w = 0;
    std::size_t at = 0;
    while (at < s.size()) w += utf8::IsWide(utf8::Next(s, at)) ? 2.0f : 1.0f;
    return w;
  };
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // At width 10 five wide characters fit. In the second case the comma would then start a line, so
  // 五 moves down with it. In "按下Space开始" at width 8, 按下 takes 4 and Space would make 9, so the
  // line breaks; Space and 开 then take 7, and 始 no longer fits.
  const Case cases[] = {
      {"今天天气很好，我们去看灯会。", 10, {"今天天气很", "好，我们去", "看灯会。"}},
      {"一二三四五，六", 10, {"一二三四", "五，六"}},  // the comma never starts a line
      {"一二三四五！？", 10, {"一二三四", "五！？"}},
      {"一二三「灯」", 8, {"一二三", "「灯」"}},  // the opening mark never ends one
      {"the quick brown fox", 10, {"the quick", "brown fox"}},
      {"the quick  brown", 9, {"the quick", "brown"}},  // spaces at a break vanish
      {"按下Space开始", 8, {"按下", "Space开", "始"}},
      {"点击Start！", 7, {"点击", "Start！"}},        // a closing mark stays with a Latin word
      {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},  // a word too long alone breaks anywhere
      {"第一行\n第二行", 20, {"第一行", "第二行"}},
      {"", 10, {""}},
      {"很长很长", 1, {"很", "长", "很", "长"}},  // narrower than a character: one a line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WrapText(c.text, c.width, measure), c.lines);
  }
}

TEST_F(UiTest, TextsRenderAtTheOutputsPixelSizeAndReuseCachedLines) {
  Object* o = Element(root, "Title", {0.5f, 0.5f}, {0, 0}, {200, 100});
  auto* text = o->Add<Text>();
  text->text = "灯会争锋";
  text->size = 28;
  text->outline = 2;
  renderer.output = {2400, 1080};  // 1.5 pixels a unit
  world.Frame();
  world.Draw();
  ASSERT_FALSE(rasterizer.rendered.empty());
  // The font size scales with the output, 28 * 1.5 = 42, and so does the outline, 2 * 1.5 = 3. The
  // outlined bitmap is the second one requested, although it is the first one drawn.
  EXPECT_EQ(rasterizer.rendered[0].size, 42);
  EXPECT_EQ(rasterizer.rendered[1].outline, 3);
  // The line is drawn at exactly its pixel size: outline first, the glyphs over it.
  ASSERT_EQ(renderer.calls.size(), 2u);
  const auto& glyphs = renderer.calls[1].vertices;
  EXPECT_FLOAT_EQ(glyphs[1].position.x - glyphs[0].position.x, 4 * 42);
  EXPECT_FLOAT_EQ(glyphs[2].position.y - glyphs[1].position.y, 42);
  const float outline_width =
      renderer.calls[0].vertices[1].position.x - renderer.calls[0].vertices[0].position.x;
  // The outline adds 3 pixels at the left and 3 at the right of the 168 pixels of glyphs.
  EXPECT_FLOAT_EQ(outline_width, 4 * 42 + 6);
  // Centred (align 4) on the canvas centre, on whole pixels.
  EXPECT_FLOAT_EQ(glyphs[0].position.x, 1200 - 84);
  EXPECT_EQ(glyphs[0].position.y, std::round(glyphs[0].position.y));
  // Remembers the texture count so the loop below can show that assigning the same string again
  // creates nothing.
  const int created = renderer.created;
  for (int i = 0; i < 5; ++i) {
    text->text = "灯会争锋";  // set every frame, as the HUD does
    world.Frame();
    world.Draw();
  }
  EXPECT_EQ(renderer.created, created);
  text->text = "第二回合";
  world.Frame();
  world.Draw();
  // A new string costs two textures: one for the glyphs and one for the outline.
  EXPECT_EQ(renderer.created, created + 2);
}

TEST_F(UiTest, AlignmentPlacesWrappedLinesInTheirRectangle) {
  Object* o = Element(root, "Note", {0, 0}, {100, 100}, {100, 100});
  auto* text = o->Add<Text>();
  text->text = "一二三四五六七";  // 28 units a character here: three fit a line
  text->align = 8;                // bottom right
  world.Frame();
  world.Draw();
  // Three characters take 84 of the 100 units and a fourth would need 112, so seven characters
  // make three lines.
  EXPECT_EQ(text->lines(), (std::vector<std::string>{"一二三", "四五六", "七"}));
  // Without an outline each line is a single draw call, so call 2 is the last line.
  ASSERT_EQ(renderer.calls.size(), 3u);
  const auto& last = renderer.calls[2].vertices;
  // The rectangle is centred on {100, 100}, so it spans 50 to 150 both ways. Vertex 0 is the top
  // left of a line's quad on screen, 1 the top right and 2 the bottom right.
  EXPECT_FLOAT_EQ(last[1].position.x, 150);       // right edge of the rectangle
  EXPECT_FLOAT_EQ(last[2].position.y, 720 - 50);  // bottom edge
  text->align = 0;                                // top left
  world.Draw();
  // Index 0 is the first line again, because each world.Draw() starts a fresh record.
  EXPECT_FLOAT_EQ(renderer.calls[0].vertices[0].position.x, 50);
  EXPECT_FLOAT_EQ(renderer.calls[0].vertices[0].position.y, 720 - 150);
}

// ------------------------------------------------------------------------------------------ buttons

TEST_F(UiTest, AClickNeedsPressAndReleaseOnTheSameButton) {
  MakeButton("A", {200, 200});
  MakeButton("B", {600, 200});
  // The Frame after each event makes press and release land in separate frames, unlike Tap, so the
  // button has to remember which pointer pressed it.
  Down(0, {200, 200});
  world.Frame();
  Up(0, {600, 200});  // released on another button
  world.Frame();
  Down(0, {900, 500});  // pressed on nothing
  world.Frame();
  Up(0, {200, 200});
  world.Frame();
  EXPECT_EQ(Hits(), 0);
  Down(0, {200, 200});
  world.Frame();
  MoveTo(0, {250, 210});  // wandering within the button is fine
  world.Frame();
  Up(0, {250, 210});
  world.Frame();
  EXPECT_EQ(Hits(), 1);
  EXPECT_EQ(world.error_count(), 0);
}

TEST_F(UiTest, TwoFingersHoldTwoButtonsAndATapReadsAsHeldForItsFrame) {
  Button* attack = MakeButton("J", {200, 200});
  Button* skill = MakeButton("U", {600, 200});
  Down(1, {200, 200});
  Down(2, {600, 200});
  world.Frame();
  EXPECT_TRUE(attack->held());
  EXPECT_TRUE(skill->held());
  // A frame without any new event must not end a press; both fingers are still down.
  world.Frame();
  Up(1, {200, 200});
  world.Frame();
  EXPECT_FALSE(attack->held());
  EXPECT_TRUE(skill->held());
  Up(2, {600, 200});
  world.Frame();
  EXPECT_FALSE(skill->held());
  // Each finger's release clicked its own button, and both buttons call the same handler.
  EXPECT_EQ(Hits(), 2);
  // Down and up between two frames: held for that frame, clicked in it, let go in the next.
  Tap({200, 200});
  EXPECT_TRUE(attack->held());
  EXPECT_EQ(Hits(), 3);
  world.Frame();
  EXPECT_FALSE(attack->held());
}

TEST_F(UiTest, PressAndReleaseCallsRunForEachPointerAndReleaseAnywhere) {
  Button* button = MakeButton("J", {200, 200});
  // Drops the Hit entry that MakeButton added, so the log shows press and release calls alone.
  button->on_click.clear();
  button->on_press.push_back({Ref<Object>(&panel->object()), "Say", "j"});
  button->on_release.push_back({Ref<Object>(&panel->object()), "Open", false});
  Down(3, {200, 200});
  world.Frame();
  MoveTo(3, {800, 600});  // sliding off keeps the finger's press
  world.Frame();
  EXPECT_TRUE(button->held());
  Up(3, {800, 600});
  world.Frame();
  // The release handler ran although the finger was lifted far from the button, where a click
  // would not have counted.
  EXPECT_EQ(panel->log, (std::vector<std::string>{"say j", "close"}));
}

TEST_F(UiTest, ACoveredButtonIsNotHitAndACanvasGroupAtAlphaZeroStillBlocks) {
  MakeButton("Start", {400, 300}, "开始");
  // Created after the button, so it lies on top. It spans x 375 to 425 and hides the button's
  // centre, but leaves {480, 300} free.
  Object* cover = Element(root, "Cover", {0, 0}, {400, 300}, {50, 50});
  cover->Add<Image>();
  auto spot = world.ui().FindButton("开始");
  ASSERT_TRUE(spot);
  EXPECT_TRUE(spot->covered());
  EXPECT_EQ(spot->cover, cover);
  Tap({400, 300});
  world.Frame();
  EXPECT_EQ(Hits(), 0);
  // Beside the cover the same button takes the tap.
  Tap({480, 300});
  world.Frame();
  EXPECT_EQ(Hits(), 1);
  world.Destroy(cover);
  world.Frame();

  // A full-screen fade overlay that is fully transparent but blocks input, as during a scene fade.
  Object* fade = world.CreateObject("Fade", root);
  auto* fade_rect = fade->Add<UiRect>();
  fade_rect->anchor_min = {0, 0};
  fade_rect->anchor_max = {1, 1};
  fade_rect->size = {0, 0};
  fade->Add<Image>()->color = {0, 0, 0, 1};
  auto* group = fade->Add<CanvasGroup>();
  group->alpha = 0;
  spot = world.ui().FindButton("Start");  // by object name too
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->cover, fade);
  Tap({400, 300});
  world.Frame();
  EXPECT_EQ(Hits(), 1);
  world.Draw();
  // The overlay's colour has a red of 0, so any call with that value would be the overlay being
  // drawn despite its alpha of 0.
  for (const auto& call : renderer.calls)
    EXPECT_NE(call.vertices[0].color.r, 0.0f) << "the faded overlay drew";
  // Alpha decides what is drawn and this flag what catches the pointer; only now do taps reach the
  // button below.
  group->blocks_input = false;
  EXPECT_FALSE(world.ui().FindButton("开始")->covered());
  Tap({400, 300});
  world.Frame();
  EXPECT_EQ(Hits(), 2);
}

TEST_F(UiTest, HiddenOrFadedOrDisabledButtonsAreNotFound) {
  Button* button = MakeButton("Shop", {400, 300}, "商城");
  // The group sits on the button's own object, so it has to affect that object and not just its
  // children.
  auto* group = button->object().Add<CanvasGroup>();
  EXPECT_TRUE(world.ui().FindButton("商城"));
  group->alpha = 0;
  EXPECT_FALSE(world.ui().FindButton("商城"));
  group->alpha = 1;
  group->interactable = false;
  EXPECT_FALSE(world.ui().FindButton("商城"));
  Tap({400, 300});
  EXPECT_EQ(Hits(), 0);
  // Each condition is restored before the next one is tried, so that a lookup can fail for one
  // reason only.
  group->interactable = true;
  button->object().SetActive(false);
  EXPECT_FALSE(world.ui().FindButton("商城"));
  EXPECT_EQ(world.ui().VisibleTexts(), std::vector<std::string>{});
  button->object().SetActive(true);
  EXPECT_EQ(world.ui().VisibleTexts(), std::vector<std::string>{"商城"});
}

TEST_F(UiTest, PressingTwiceQuicklyIsSafeEvenWhenTheClickDestroysTheButton) {
  Button* button = MakeButton("Go", {400, 300});
  auto* own = button->object().Add<Panel>();
  // Vanish destroys the very object whose click list is being run. It comes after the Hit entry,
  // so the first tap still logs one hit on the fixture's Panel, which survives.
  button->on_click.push_back({Ref<Object>(&own->object()), "Vanish", nullptr});
  // Two taps before one frame, then another in the next frame, when the button is already gone.
  Tap({400, 300});
  Down(0, {400, 300});
  Up(0, {400, 300});
  Down(0, {400, 300});
  Up(0, {400, 300});
  world.Frame();
  world.Frame();
  EXPECT_EQ(Hits(), 1);
  EXPECT_EQ(world.error_count(), 0);
  EXPECT_FALSE(world.ui().FindButton("Go"));
}

TEST_F(UiTest, HandlerArgumentsAreConvertedToTheHandlersType) {
  Button* button = MakeButton("B", {400, 300});
  Ref<Object> target(&panel->object());
  struct Case {
    std::string handler;
    Data argument;
    std::string logged;
  };
  // The handler's parameter type decides the conversion: "false", 0 and null all become false for
  // Open, 2.0f becomes the int 2 for Pick, and 3 becomes text for Say. For Show the string is a
  // path that is looked up as an object.
  const Case cases[] = {
      {"Open", true, "open"},
      {"Open", false, "close"},
      {"Open", 1, "open"},
      {"Open", 0, "close"},
      {"Open", "false", "close"},
      {"Open", nullptr, "close"},
      {"Panel.Open", true, "open"},
      {"Pick", 2.0f, "pick 2"},
      {"Pick", "7", "pick 7"},
      {"Say", 3, "say 3"},
      {"Say", "灯", "say 灯"},
      {"Volume", "0.5", "volume 0.500000"},
      {"Show", "/Canvas/B", "show B"},
      {"Show", "/Controller", "show Controller"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler + " " + c.argument.dump());
    panel->log.clear();
    // Replaces the whole list, including MakeButton's Hit, so exactly one entry is logged per tap.
    button->on_click = {{target, c.handler, c.argument}};
    Tap({400, 300});
    EXPECT_EQ(panel->log, std::vector<std::string>{c.logged});
  }
  EXPECT_EQ(world.error_count(), 0);
  // An argument that cannot be converted is an error, not a call.
  panel->log.clear();
  button->on_click = {{target, "Pick", "seven"}};
  Tap({400, 300});
  EXPECT_TRUE(panel->log.empty());
  EXPECT_EQ(world.error_count(), 1);
  // So is a path that names no object.
  button->on_click = {{target, "Show", "/Canvas/Nothing"}};
  Tap({400, 300});
  EXPECT_TRUE(panel->log.empty());
  // error_count keeps a running total, so this second failure brings it to 2.
  EXPECT_EQ(world.error_count(), 2);
  // "Class.Method" picks its class; "Method" the first component that has it.
  auto* other = panel->object().Add<OtherPanel>();
  button->on_click = {{target, "OtherPanel.Hit", nullptr}};
  Tap({400, 300});
  EXPECT_EQ(other->hits, 1);
  EXPECT_EQ(Hits(), 0);
  // Both components have a Hit. Panel was added to the object first, so the bare name goes to it.
  button->on_click = {{target, "Hit", nullptr}};
  Tap({400, 300});
  EXPECT_EQ(Hits(), 1);
}

TEST_F(UiTest, ContentWithAnUnknownHandlerFailsWhenTheSceneLoads) {
  auto node = [](const std::string& handler) {
    // The raw string is closed and reopened around `handler`, which splices the name into the
    // JSON. Only that name differs between the two scenes, so an error in one of them must come
    // from it.
    return Data::parse(R"({"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
      {"name": "Lobby", "components": [{"class": "Panel"}]},
      {"name": "Ok", "components": [{"class": "UiRect"}, {"class": "Button",
        "on_click": [{"target": "/Canvas/Lobby", "handler": ")" +
                       handler + R"(", "argument": true}]}]}]})");
  };
  content.AddScene("good", "scenes/good.lua", Data::array({node("Panel.Open")}));
  content.AddScene("bad", "scenes/bad.lua", Data::array({node("Panel.Shut")}));
  world.LoadScene("good");
  EXPECT_EQ(world.error_count(), 0);
  EXPECT_TRUE(registry.used_handlers().count("Panel.Open"));
  world.LoadScene("bad");
  // No button has been tapped: the name is checked while loading, and the message contains it so
  // the faulty entry can be found.
  ASSERT_EQ(world.error_count(), 1);
  EXPECT_NE(world.errors()[0].find("Panel.Shut"), std::string::npos);
}

TEST_F(UiTest, UiSoundsPlayOnPressThroughTheInstalledPlayer) {
  std::vector<std::string> played;
  world.ui().SetSoundPlayer([&](const std::string& name) { played.push_back(name); });
  Button* button = MakeButton("B", {400, 300});
  button->sound = "click";
  Tap({400, 300});
  // Hits empty canvas, so nothing is added to `played`.
  Tap({900, 600});
  EXPECT_EQ(played, std::vector<std::string>{"click"});
}

TEST_F(UiTest, PressedButtonsDrawTintedAndSmaller) {
  Button* button = MakeButton("B", {400, 300});
  world.Draw();
  const float wide = renderer.calls[0].vertices[1].position.x - renderer.calls[0].vertices[0].position.x;
  Down(0, {400, 300});
  // The size changes over several frames; ten are enough for it to settle, which lets the checks
  // below compare with the final values.
  for (int i = 0; i < 10; ++i) world.Frame();
  world.Draw();
  const auto& v = renderer.calls[0].vertices;
  EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, wide * button->press_scale);
  EXPECT_FLOAT_EQ(v[0].color.r, button->pressed_tint.r);
  Up(0, {400, 300});
  for (int i = 0; i < 10; ++i) world.Frame();
  world.Draw();
  EXPECT_FLOAT_EQ(renderer.calls[0].vertices[0].color.r, button->hover_tint.r);  // the mouse is still over it
}

// ------------------------------------------------------------------------------------------ other controls

TEST_F(UiTest, SlidersClampAndFollowTheTrack) {
  Object* o = Element(root, "Volume", {0, 0}, {300, 100}, {200, 20});
  auto* slider = o->Add<Slider>();
  Object* fill = world.CreateObject("Fill", o);
  auto* fill_rect = fill->Add<UiRect>();
  Object* handle = Element(o, "Handle", {0, 0.5f}, {0, 0}, {20, 20});
  slider->fill = Ref<UiRect>(fill_rect);
  slider->handle = Ref<UiRect>(handle->Get<UiRect>());
  slider->on_change.push_back({Ref<Object>(&panel->object()), "Volume", nullptr});
  // The range is still 0 to 1 here, so the next Frame pulls 5 back to 1 and stretches the fill to
  // the full track.
  slider->value = 5;  // out of range, set by code
  world.Frame();
  EXPECT_FLOAT_EQ(slider->value, 1);
  EXPECT_FLOAT_EQ(fill_rect->anchor_max.x, 1);
  slider->min = 0;
  slider->max = 10;
  slider->value = -3;
  world.Frame();
  EXPECT_FLOAT_EQ(slider->value, 0);
  EXPECT_TRUE(panel->log.empty());  // code's changes call nothing
  // The track runs from x 200 to 400, so 250 is (250 - 200) / 200 = 0.25 of it, or 2.5 in the
  // range 0 to 10.
  Tap({250, 100});                  // a quarter along the track
  EXPECT_FLOAT_EQ(slider->value, 2.5f);
  EXPECT_FLOAT_EQ(handle->Get<UiRect>()->anchor_min.x, 0.25f);
  Down(0, {380, 100});
  world.Frame();
  // The slider keeps following the pointer after it leaves the track. The press at 380 gave 9, and
  // this move clamps to 10.
  MoveTo(0, {900, 400});  // dragged far past the end
  world.Frame();
  EXPECT_FLOAT_EQ(slider->value, 10);
  Up(0, {900, 400});
  world.Frame();
  // One entry per change: letting go at the same value adds none.
  EXPECT_EQ(panel->log, (std::vector<std::string>{"volume 2.500000", "volume 9.000000", "volume 10.000000"}));
}

TEST_F(UiTest, InputFieldsTakeTypingAndBackspaceWholeCharacters) {
  Object* o = Element(root, "Code", {0, 0}, {400, 300}, {300, 60});
  o->Add<Image>();
  auto* field = o->Add<InputField>();
  field->placeholder = "输入兑换码";
  // The limit counts characters, not bytes: 灯 alone takes three bytes in UTF-8.
  field->max_length = 5;
  Object* label_object = world.CreateObject("Text", o);
  auto* label_rect = label_object->Add<UiRect>();
  label_rect->anchor_min = {0, 0};
  label_rect->anchor_max = {1, 1};
  label_rect->size = {0, 0};
  field->label = Ref<Text>(label_object->Add<Text>());
  world.input().Text("ignored");  // not focused yet
  world.Frame();
  EXPECT_EQ(field->text, "");
  EXPECT_EQ(field->label->text, "输入兑换码");
  Tap({400, 300});
  EXPECT_TRUE(field->focused());
  world.input().Text("灯会ab\ncd");  // control characters drop; the rest stops at five characters
  world.Frame();
  EXPECT_EQ(field->text, "灯会abc");
  // Five presses empty the field; the sixth shows that a backspace on empty text does nothing. The
  // key is released each time so that every round is a new press.
  for (const std::string expected : {"灯会ab", "灯会a", "灯会", "灯", "", ""}) {
    world.input().KeyDown(keys::kBackspace);
    world.Frame();
    world.input().KeyUp(keys::kBackspace);
    world.Frame();
    EXPECT_EQ(field->text, expected);
  }
  world.input().Text("春");
  world.Frame();
  // While the text is empty the label shows the placeholder; any typed text replaces it.
  EXPECT_EQ(field->label->text, "春");
  Tap({900, 600});  // a tap elsewhere takes the focus away
  EXPECT_FALSE(field->focused());
  world.input().Text("x");
  world.Frame();
  EXPECT_EQ(field->text, "春");
}

TEST_F(UiTest, KeyPressesReachTheGuiEventHookOfActiveComponents) {
  Object* lobby = world.CreateObject("Lobby");
  auto* capture = lobby->Add<Stick>();
  auto* asleep = world.CreateObject("Asleep")->Add<Stick>();
  asleep->object().SetActive(false);
  world.input().KeyDown('j');
  world.input().KeyDown(keys::kUp);
  world.Frame();
  world.input().KeyUp('j');
  world.Frame();  // releases send nothing
  EXPECT_EQ(capture->keys, (std::vector<int>{'j', keys::kUp}));
  EXPECT_TRUE(asleep->keys.empty());
}

TEST_F(UiTest, DragsGoToTheReceiverUnderThePointerAndCancelTheClick) {
  Object* area = Element(root, "Stick", {0, 0}, {200, 200}, {300, 300});
  area->Add<Image>();
  auto* stick = area->Add<Stick>();
  // A button inside the stick area: dragging from it moves the stick instead of clicking.
  MakeButton("Knob", {150, 150}, "", area);
  Down(1, {200, 200});
  world.Frame();
  MoveTo(1, {202, 201});  // under the threshold
  world.Frame();
  EXPECT_TRUE(stick->log.empty());
  // This move passes the threshold, and the same frame delivers both DragBegin and the first Drag.
  MoveTo(1, {260, 230});
  world.Frame();
  MoveTo(1, {300, 240});
  world.Frame();
  Up(1, {300, 240});
  world.Frame();
  EXPECT_EQ(stick->log,
            (std::vector<std::string>{"begin 200 200", "drag 260 230", "drag 300 240", "end 300 240"}));
  EXPECT_EQ(Hits(), 0);
}

TEST_F(UiTest, ScrollListsClipScrollByDragAndWheelAndGlide) {
  Object* view = Element(root, "List", {0, 0}, {640, 360}, {400, 200});
  view->Add<Image>();
  auto* scroll = view->Add<ScrollList>();
  Object* rows = Element(view, "Rows", {0.5f, 1}, {0, 0}, {400, 0});
  // Anchor and pivot both at the top centre keep the first row at the view's top edge while the
  // fitted height grows downwards.
  rows->Get<UiRect>()->pivot = {0.5f, 1};
  auto* grid = rows->Add<GridLayout>();
  grid->cell_size = {400, 50};
  grid->columns = 1;
  grid->fit = true;
  for (int i = 0; i < 10; ++i) {
    MakeButton("Row" + std::to_string(i), {0, 0}, "第" + std::to_string(i) + "行", rows);
  }
  scroll->content = Ref<UiRect>(rows->Get<UiRect>());
  world.Frame();
  auto top = [&] {
    const Rect r = rows->Get<UiRect>()->CanvasRect();
    return r.y + r.h;
  };
  EXPECT_FLOAT_EQ(top(), 460);  // 500 units of rows in a 200 unit view, at the top
  // Rows below the view are clipped: not hit, not found, drawn inside the clip.
  EXPECT_FALSE(world.ui().FindButton("第6行"));
  EXPECT_TRUE(world.ui().FindButton("第1行"));
  world.Draw();
  ASSERT_FALSE(renderer.calls.empty());
  // Call 0 is the view's own image; the rows follow it.
  const auto& row_draw = renderer.calls[1];
  ASSERT_TRUE(row_draw.clip);
  // The clip is in output pixels with y running down, so the view's top edge at 460 becomes 260.
  EXPECT_FLOAT_EQ(row_draw.clip->y, 720 - 460);
  EXPECT_FLOAT_EQ(row_draw.clip->h, 200);
  // Drag up by 100: two rows further.
  Down(0, {640, 300});
  world.Frame();
  MoveTo(0, {640, 350});
  world.Frame();
  MoveTo(0, {640, 400});
  world.Frame();
  Up(0, {640, 400});
  world.Frame();
  EXPECT_EQ(Hits(), 0);
  // The drag itself moved the top from 460 to 560; anything beyond that comes from the speed left
  // at release.
  EXPECT_GT(top(), 560);  // it glides on after the release
  for (int i = 0; i < 600; ++i) world.Frame();
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
  // The list can move by its hidden part only: 500 - 200 = 300 units.
  EXPECT_LE(top(), 460 + 300 + 0.01f);  // never past the end
  // The wheel scrolls back to the top and no further.
  world.input().MouseMove(Screen({640, 360}));
  // A far larger turn than needed, to show that the position stops at the top.
  world.input().Wheel({0, 30});
  world.Frame();
  EXPECT_FLOAT_EQ(top(), 460);
}

TEST_F(UiTest, CanvasesDrawBySortingOrderAndGroupsMultiplyAlpha) {
  Object* over = world.CreateObject("Over");
  over->Add<Canvas>()->sorting_order = 5;
  Object* top_image = Element(over, "Top", {0.5f, 0.5f}, {0, 0}, {10, 10});
  top_image->Add<Image>()->color = {1, 0, 0, 1};
  Object* faded = Element(root, "Faded", {0.5f, 0.5f}, {0, 0}, {100, 100});
  faded->Add<CanvasGroup>()->alpha = 0.5f;
  faded->Add<Image>()->color = {0, 1, 0, 0.8f};
  Object* inner = Element(faded, "Inner", {0.5f, 0.5f}, {0, 0}, {10, 10});
  inner->Add<CanvasGroup>()->alpha = 0.5f;
  inner->Add<Image>()->color = {0, 0, 1, 1};
  world.Draw();
  ASSERT_EQ(renderer.calls.size(), 3u);
  // The image's own alpha times its group's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(renderer.calls[0].vertices[0].color.a, 0.4f);
  // Nested groups multiply: 1 * 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(renderer.calls[1].vertices[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(renderer.calls[2].vertices[0].color.r, 1.0f);  // the higher canvas last
  // and it takes the pointer first
  EXPECT_EQ(world.ui().Raycast(Screen({640, 360})), top_image);
}

TEST_F(UiTest, ScreensAuthoredWithTheLuaHelpersWork) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("lantern-ui-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The stream is a temporary that is destroyed at the end of this statement, which flushes and
  // closes the file before LoadLua reads it.
  std::ofstream(dir / "menu.lua") << R"(
    local ui = import("ui")
    local here = "/Menu/Controller"
    return { ui.canvas { name = "Menu", children = {
      { name = "Controller", components = { { class = "Panel" } } },
      ui.button { name = "Open", anchor = ui.bottom_left, at = {100, 100}, size = {200, 80}, text = "打开",
                  on_click = { ui.call(here, "Panel.Open", true) } },
      ui.slider { name = "Volume", anchor = ui.bottom_left, at = {400, 100}, size = {200, 20}, value = 0.5,
                  on_change = { ui.call(here, "Volume") } },
      ui.input { name = "Code", anchor = ui.bottom_left, at = {700, 100}, size = {300, 50}, placeholder = "兑换码" },
      ui.scroll { name = "List", anchor = ui.top_left, size = {300, 100}, cell = {300, 45}, columns = 1,
                  items = { ui.button { text = "一" }, ui.button { text = "二" }, ui.button { text = "三" } } },
      ui.image { name = "Cooldown", anchor = ui.top_right, size = {80, 80}, circle = true, fill = "radial",
                 fill_amount = 0.25 },
    } } }
  )";
  content.SetFolders(LANTERN_CONTENT_DIR, dir / "baked");
  content.AddScene("menu", "menu.lua", content.LoadLua((dir / "menu.lua").string()));
  // The scene already lives in `content` as data, so the source file is no longer needed when
  // LoadScene runs.
  std::filesystem::remove_all(dir);
  world.LoadScene("menu");
  world.Frame();
  ASSERT_EQ(world.error_count(), 0) << world.errors()[0];
  // The Lua entries target "/Menu/Controller", so the calls land in that scene's Panel and not in
  // the fixture's `panel`.
  auto* controller = world.FindByName("Controller")->Get<Panel>();
  auto open = world.ui().FindButton("打开");
  ASSERT_TRUE(open);
  EXPECT_FALSE(open->covered());
  // FindButton reports the centre in output pixels, so it goes to the input without Screen().
  world.input().PointerDown(0, open->center);
  world.input().PointerUp(0, open->center);
  world.Frame();
  EXPECT_EQ(controller->log, std::vector<std::string>{"open"});
  // The slider found its fill and handle; the field shows its placeholder; the list clips its third row.
  auto* volume = world.FindByName("Volume")->Get<Slider>();
  EXPECT_TRUE(volume->fill);
  EXPECT_FLOAT_EQ(volume->handle->anchor_min.x, 0.5f);
  const auto texts = world.ui().VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "兑换码"), texts.end());
  EXPECT_TRUE(world.ui().FindButton("二"));
  // Two cells of 45 use 90 of the view's 100 units, so at most 10 units of the third row can show.
  EXPECT_FALSE(world.ui().FindButton("三"));
  EXPECT_EQ(world.FindByName("Cooldown")->Get<Image>()->fill_method, static_cast<int>(FillMethod::Radial));
}

}  // namespace
}  // namespace engine
