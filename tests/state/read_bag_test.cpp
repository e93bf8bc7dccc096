/*
 * Runs the lobby's network-date routine and the on-screen clock frame by frame, with the web and
 * the device clock under the test's control. Enter() loads the scene and runs the frame that sends
 * the requests; a test then moves the device clock to stand for the request's duration, answers or
 * fails the requests, and runs another frame to let the scene react. The bag lives in the content
 * rather than in the scene, so its changes outlast a second Enter(). Results are read from the
 * bag, the ReadBag component and the texts on screen.
 */
#include "state/read_bag.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/world.h"
#include "state/log_capture.h"
#include "state/memory_files.h"
#include "state/register_state.h"

namespace game {
namespace {

using testing::MemoryFileStore;

/// A web server that answers when the test says so: every request still waiting gets the same answer.
class FakeWeb : public engine::WebClient {
 public:
  // Shared between the fake and the code that asked, so a test can fill in the response long after
  // Get() has returned.
  struct Request : engine::WebRequest {
    bool done = false;
    engine::WebResponse response;
    bool Done() const override { return done; }
    const engine::WebResponse& Response() const override { return response; }
  };

  // Returns a request that is not done yet; it stays so until Answer() or Fail() is called,
  // however many frames run.
  std::shared_ptr<engine::WebRequest> Get(const std::string& url) override {
    urls.push_back(url);
    requests.push_back(std::make_shared<Request>());
    return requests.back();
  }
  // Empty because answers come from the test's own calls, not from polling.
  void Poll() override {}

  // An unrelated header comes first, so the code under test has to find the date by its name and
  // not by its place.
  void AnswerDate(const std::string& value) { Answer({{"Server", "test"}, {"date", value}}); }
  void Answer(const std::vector<std::pair<std::string, std::string>>& headers) {
    for (auto& request : Waiting()) {
      request->response.ok = true;
      request->response.status = 200;
      request->response.headers = headers;
      request->done = true;
    }
  }
  void Fail() {
    for (auto& request : Waiting()) {
      request->response.error = "could not connect";
      request->done = true;
    }
  }

  std::vector<std::string> urls;
  std::vector<std::shared_ptr<Request>> requests;

 private:
  // Leaves out requests that are already done, so an answer given after a second Enter() goes to
  // the new visit's requests and the first visit's keep theirs.
  std::vector<std::shared_ptr<Request>> Waiting() {
    std::vector<std::shared_ptr<Request>> out;
    for (auto& request : requests)
      if (!request->done) out.push_back(request);
    return out;
  }
};

/// The device clock, in Beijing's zone (UTC+8).
class FakeSystem : public engine::SystemServices {
 public:
  bool OpenLink(const std::string&) override { return true; }
  std::int64_t LocalMillis() override { return now; }
  int LocalOffsetMinutes(std::int64_t) override { return 8 * 60; }
  // The starting value is arbitrary. The expected times depend on how far a test moves it between
  // request and answer: 250 more turns 10:00:00.000 into 10:00:00.500.
  std::int64_t now = 1'000'000;
};

engine::Data Lobby() {
  using engine::Data;
  // The two paths name root objects of this same scene, so renaming Mail or Window below means
  // changing them here too.
  Data read_bag = {
      {"class", "ReadBag"}, {"bag", "Bag"}, {"inf", "Information"}, {"e1", "/Mail"}, {"e2", "/Window"}};
  Data texts = Data::array();
  // Nine texts numbered from 0, one for each text index from 0 to 8, so the text on screen tells
  // which index was picked.
  for (int i = 0; i < 9; ++i) texts.push_back("mail " + std::to_string(i));
  read_bag["p"] = texts;
  Data body = {{"name", "Body"},
               {"components", Data::array({Data{{"class", "Text"}, {"text", "as authored"}}})}};
  // Body must stay the second child, because mail_text() reads the Text of Child(1).
  Data window = {
      {"name", "Window"}, {"active", false}, {"children", Data::array({Data{{"name", "Title"}}, body})}};
  Data clock = {{"name", "Clock"},
                {"components", Data::array({Data{{"class", "Text"}}, Data{{"class", "Test"}}})}};
  // The order of the roots matters: mail() and window() fetch them by index, 1 and 2. Both start
  // inactive, so a test can see them being switched on.
  return Data::array({Data{{"name", "Lobby"}, {"components", Data::array({read_bag})}},
                      Data{{"name", "Mail"}, {"active", false}}, window, clock});
}

class ReadBagTest : public ::testing::Test {
 protected:
  // Classes are registered before the records load, since the records name their classes by text.
  // With eday2 at 6, the next new day is the seventh and brings the weekly reset as well.
  ReadBagTest() : content(registry) {
    engine::RegisterEngine(registry);
    RegisterState(registry);
    content.LoadRecords(
        engine::Data{
            {"Bag",
             {{"class", "Bag"},
              {"year", 2024},
              {"month", 5},
              {"day", 3},
              {"eday", 1},
              {"eday2", 6},
              {"coin1", 10},
              {"bgm", engine::Data::array({true})}}},
            {"Settings", {{"class", "Settings"}}},
            {"Information", {{"class", "Information"}, {"bag", "Bag"}, {"settings", "Settings"}}},
        },
        "catalogue/test.lua");
    content.AddScene("Player2", "scenes/lobby.lua", Lobby());
    services.files = &store;
    services.web = &web;
    services.system = &system;
    // Nothing listens there; FakeWeb records the address and never connects.
    services.time_url = "https://127.0.0.1:8443/";
    world = std::make_unique<engine::World>(registry, content, services);
    // A fixed seed makes the random offers drawn by a reset the same on every run.
    world->random().Seed(5);
  }

  Bag& bag() { return *content.Record<Bag>("Bag"); }
  // Looks the component up on each call, so it follows the scene of the latest Enter(). It needs a
  // loaded lobby, as do the accessors below that go through the world.
  ReadBag& read_bag() { return *world->FindByName("Lobby")->Get<ReadBag>(); }
  engine::Object& mail() { return *world->Roots()[1]; }
  engine::Object& window() { return *world->Roots()[2]; }
  std::string& mail_text() { return window().Child(1)->Get<engine::Text>()->text; }
  std::string& clock_text() { return world->FindByName("Clock")->Get<engine::Text>()->text; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame();
  }
  /// Enters the lobby and lets its date request go out.
  void Enter() {
    world->LoadScene("Player2");
    world->Frame();
  }

  engine::Registry registry;
  engine::Content content;
  MemoryFileStore store;
  FakeWeb web;
  FakeSystem system;
  engine::Services services;
  // Declared last so that it is destroyed first, while the registry, content and services it was
  // built from still exist.
  std::unique_ptr<engine::World> world;
};

TEST_F(ReadBagTest, TheLobbyLoadsTheProgressThenANewNetworkDayRunsTheReset) {
  store.folders.insert("game_saveData");
  // The saved 77 coins differ from the authored 10, which shows that the file was read and not
  // just the record.
  store.files["game_saveData/bag.txt"] =
      WrapSaveText(R"({"coin1":77,"year":2024,"month":5,"day":3,"eday2":6,"bgm":[true]})");
  Enter();
  EXPECT_EQ(bag().coin1, 77);      // read at creation, before the date is known
  ASSERT_EQ(web.urls.size(), 2u);  // the date, and the clock
  EXPECT_EQ(web.urls[0], "https://127.0.0.1:8443/");
  system.now += 250;  // the request took 250 ms
  web.AnswerDate("Sat, 04 May 2024 02:00:00 GMT");
  world->Frame();
  ReadBag& component = read_bag();
  EXPECT_TRUE(component.重置);
  // 4 May 2024 is a Saturday, day 6 of a week that starts on Monday.
  EXPECT_EQ(component.week, 6);
  // Local time (UTC+8), plus the request's 250 ms, plus the result's own millisecond part once more.
  EXPECT_EQ(component.dt.year, 2024);
  EXPECT_EQ(component.dt.day, 4);
  EXPECT_EQ(component.dt.hour, 10);
  EXPECT_EQ(component.dt.millisecond, 500);
  EXPECT_EQ(bag().day, 4);
  EXPECT_EQ(bag().week, 6);
  EXPECT_EQ(bag().eday2, 7);
  EXPECT_EQ(bag().bnumber, 1.0f);  // the seventh counted day
  // 4 May raises the mail, and its window keeps the text it had.
  EXPECT_TRUE(bag().email);
  // The flag is set in the bag first; a further frame gives the scene the chance to show it.
  world->Frame();
  EXPECT_TRUE(mail().ActiveSelf());
  EXPECT_EQ(mail_text(), "as authored");
}

TEST_F(ReadBagTest, TheMillisecondPartIsAddedTwiceAndCanTurnTheDay) {
  Enter();
  // Moved before the answer is picked up, so the 1.3 s count as the time the request took.
  system.now += 1300;
  web.AnswerDate("Sat, 04 May 2024 15:59:58 GMT");  // 23:59:58 local
  world->Frame();
  // 23:59:58 + 1.3 s = 23:59:59.300, + 300 ms = 23:59:59.600
  EXPECT_EQ(read_bag().dt.second, 59);
  EXPECT_EQ(read_bag().dt.millisecond, 600);
  // The result stops 400 ms short of midnight, so the local day is still the 4th.
  EXPECT_EQ(bag().day, 4);
}

TEST_F(ReadBagTest, ASecondVisitOnTheSameNetworkDateChangesNothing) {
  Enter();
  web.AnswerDate("Sun, 05 May 2024 01:00:00 GMT");
  world->Frame();
  ASSERT_EQ(bag().day, 5);
  // A new day would clear this flag, so finding it still set later shows that no second reset ran.
  bag().isqiandao = true;  // signed in today
  // Leaving the lobby saves (as every scene change does), and the next visit reads it back.
  SaveFiles(store, content.Record<Information>("Information")->save_book)
      .SaveAll(*content.Record<Settings>("Settings"), KeyBorad{}, bag(),
               *content.Record<Information>("Information"));
  // Taken after the save and before the second visit, so the comparison covers the load as well as
  // the date check.
  const std::string before = SaveText(bag());
  Enter();
  // Eight hours later but the same local date: 09:00 and 17:00 in UTC+8 both fall on 5 May.
  web.AnswerDate("Sun, 05 May 2024 09:00:00 GMT");
  world->Frame();
  // The flag says that a date arrived, not that anything was reset, so it is set even on an
  // unchanged day.
  EXPECT_TRUE(read_bag().重置);
  EXPECT_EQ(SaveText(bag()), before);
}

struct Offline {
  // Becomes part of the generated test's name, which GoogleTest limits to letters, digits and
  // underscores.
  const char* name;
  std::function<void(FakeWeb&)> answer;
};

// GoogleTest finds this by argument type and prints the name in place of the object's raw bytes.
void PrintTo(const Offline& offline, std::ostream* out) { *out << offline.name; }

class OfflineLobby : public ReadBagTest, public ::testing::WithParamInterface<Offline> {};

TEST_P(OfflineLobby, ResetsNothingAndLeavesTheResetFlagClear) {
  Enter();
  // Taken after Enter(), so whatever loading the progress does is already included and only the
  // answer can make a difference.
  const std::string before = SaveText(bag());
  GetParam().answer(web);
  testing::LogCapture log;
  Frames(3);
  EXPECT_FALSE(read_bag().重置);
  EXPECT_EQ(read_bag().week, 0);
  EXPECT_EQ(SaveText(bag()), before);
  // Being offline is an ordinary outcome, so it must not count as a script error either.
  EXPECT_EQ(world->error_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(ReadBag, OfflineLobby,
                         ::testing::Values(Offline{"no_answer", [](FakeWeb& web) { web.Fail(); }},
                                           Offline{"no_date_header",
                                                   [](FakeWeb& web) {
                                                     web.Answer({{"Server", "test"}});
                                                   }},
                                           Offline{"empty_date_header",
                                                   [](FakeWeb& web) { web.AnswerDate(""); }},
                                           Offline{"garbled_date_header",
                                                   [](FakeWeb& web) { web.AnswerDate("kein Datum, bitte"); }},
                                           Offline{"server_error_with_a_date",
                                                   [](FakeWeb& web) {
                                                     // AnswerDate() marks the response ok with status
                                                     // 200, then the loop puts 503 over it. The date is
                                                     // valid and present, so the status alone has to turn
                                                     // it down.
                                                     web.AnswerDate("Sun, 05 May 2024 09:00:00 GMT");
                                                     for (auto& request : web.requests)
                                                       request->response.status = 503;
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadBagTest, WithoutATimeServerTheLobbyIsOffline) {
  services.time_url.clear();
  // The world is built again so that it starts out with the changed services.
  world = std::make_unique<engine::World>(registry, content, services);
  Enter();
  EXPECT_TRUE(web.urls.empty());
  EXPECT_FALSE(world->Busy());
  EXPECT_FALSE(read_bag().重置);
  EXPECT_EQ(clock_text(), "无法链接");
}

TEST_F(ReadBagTest, WithoutAnAnswerTheRoutineWaitsAndNeverBlocksAFrame) {
  Enter();
  // That these frames return at all shows that waiting is spread over frames and does not hold one
  // up.
  Frames(100);
  EXPECT_FALSE(read_bag().重置);
  EXPECT_EQ(bag().day, 3);
  EXPECT_TRUE(world->Busy());  // scripts that settle wait for the answer
  web.AnswerDate("Sun, 05 May 2024 01:00:00 GMT");
  world->Frame();
  EXPECT_FALSE(world->Busy());
  EXPECT_EQ(bag().day, 5);
}

TEST_F(ReadBagTest, TheMailIsClaimedOnceAndItsWindowCloses) {
  Enter();
  web.AnswerDate("Wed, 01 Jan 2025 04:00:00 GMT");
  // The first frame takes in the answer and the second lets the scene follow the bag.
  Frames(2);
  ASSERT_TRUE(bag().email);
  EXPECT_EQ(mail_text(), "mail 0");
  read_bag().奖励(true);
  EXPECT_TRUE(window().ActiveSelf());
  read_bag().领取();
  // The second claim must pay nothing: 10 coins plus one payment of 400 give 410, and gzq goes
  // from 0 to 3, not 6.
  read_bag().领取();
  EXPECT_EQ(bag().coin1, 410);
  EXPECT_EQ(bag().gzq, 3);
  EXPECT_FALSE(window().ActiveSelf());
  // Claiming closes the window at once, whereas the mail object is checked after a frame has
  // passed.
  world->Frame();
  EXPECT_FALSE(mail().ActiveSelf());
}

TEST_F(ReadBagTest, OnTheFirstOfAugustTheTextChangesButNoMailIsRaised) {
  Enter();
  // The text index and the mail flag are decided separately: 1 August picks text 6 but is no day
  // that raises mail.
  web.AnswerDate("Thu, 01 Aug 2024 04:00:00 GMT");
  Frames(2);
  EXPECT_FALSE(bag().email);
  EXPECT_FALSE(mail().ActiveSelf());
  EXPECT_EQ(mail_text(), "mail 6");
}

TEST_F(ReadBagTest, TheHandlersAreBoundByName) {
  // Scenes refer to handlers by text, so a renamed method or a changed argument type would show up
  // here and not in the compiler.
  const engine::ClassInfo* info = registry.Find("ReadBag");
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->FindHandler("领取"), nullptr);
  EXPECT_NE(info->FindHandler("奖励"), nullptr);
  EXPECT_EQ(info->FindHandler("奖励")->argument, "bool");
}

// ------------------------------------------------------------------------------------------ the clock

TEST_F(ReadBagTest, TheClockWaitsForTheSecondToTurnThenRunsBySeconds) {
  Enter();
  ASSERT_EQ(web.urls.size(), 2u);  // the lobby's date and the clock each ask
  EXPECT_EQ(clock_text(), "获取北京时间中...");
  system.now += 200;
  web.AnswerDate("Sat, 04 May 2024 02:00:00 GMT");
  int frames = 0;
  // The limit of 400 frames makes a clock that stays on its waiting text fail the test instead of
  // hanging it.
  while (clock_text() == "获取北京时间中..." && frames < 400) {
    world->Frame();
    ++frames;
  }
  // The base 10:00:00.200 is shown with its own millisecond part added, 10:00:00.400; that second turns
  // after 0.6 s (36 frames), and the text shows one real second (60 frames) after that.
  EXPECT_EQ(clock_text(), "2024/5/4 10:00:02");
  // The extra 1 is the frame that takes in the answer; the 36 and 60 are waits at 60 frames a
  // second.
  EXPECT_EQ(frames, 1 + 36 + 60);
  // Checks both sides of the step: 59 frames leave the text alone and the 60th moves it.
  Frames(59);
  EXPECT_EQ(clock_text(), "2024/5/4 10:00:02");
  Frames(1);
  EXPECT_EQ(clock_text(), "2024/5/4 10:00:03");
  // 3600 frames are 60 seconds, so the minute has to carry over as well.
  Frames(60 * 60);
  EXPECT_EQ(clock_text(), "2024/5/4 10:01:03");
}

TEST_F(ReadBagTest, TheClockSaysWhenThereIsNoAnswerOrNoDate) {
  Enter();
  web.Fail();
  world->Frame();
  EXPECT_EQ(clock_text(), "无法链接");
  // Loading the scene again starts a fresh clock with its own request. The failed ones are done,
  // so the next answer passes them by.
  Enter();
  web.Answer({{"Server", "test"}});
  world->Frame();
  EXPECT_EQ(clock_text(), "没有获取到key为DATE对应的Value值...");
}

}  // namespace
}  // namespace game
