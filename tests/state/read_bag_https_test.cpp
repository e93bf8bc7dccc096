// The lobby's network date over real HTTPS, against a server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/world.h"
#include "platform/web_curl.h"
#include "state/log_capture.h"
#include "state/memory_files.h"
#include "state/read_bag.h"
#include "state/register_state.h"
#include "support/https_test_server.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using test_support::HttpsTestServer;
using test_support::ServerBehaviour;
using test_support::ServerCertificate;

// Stands still in UTC+8: no device time passes between request and answer, so nothing is added to
// the server's date, and 02:00 GMT becomes 10:00 on the same day.
class Clock : public engine::SystemServices {
 public:
  bool OpenLink(const std::string&) override { return false; }
  std::int64_t LocalMillis() override { return 0; }
  int LocalOffsetMinutes(std::int64_t) override { return 8 * 60; }
};

struct Visit {
  bool arrived = false;  ///< ReadBag::重置
  int day = 0;           ///< Bag.day afterwards
};

/// Enters a lobby whose date comes from the server, and runs frames until the date arrives or a bound passes.
Visit EnterLobby(const HttpsTestServer& server, std::chrono::milliseconds bound = 5s) {
  engine::Registry registry;
  engine::RegisterEngine(registry);
  RegisterState(registry);
  engine::Content content(registry);
  // The bag starts on 3 May 2024, one day before the date the servers here send. A day of 4
  // afterwards therefore means the reset ran, and 3 means it did not.
  content.LoadRecords(
      engine::Data{{"Bag", {{"class", "Bag"}, {"year", 2024}, {"month", 5}, {"day", 3}}},
                   {"Settings", {{"class", "Settings"}}},
                   {"Information", {{"class", "Information"}, {"bag", "Bag"}, {"settings", "Settings"}}}},
      "catalogue/test.lua");
  content.AddScene(
      "Player2", "scenes/lobby.lua",
      engine::Data::array({engine::Data{
          {"name", "Lobby"},
          {"components", engine::Data::array({engine::Data{
                             {"class", "ReadBag"}, {"bag", "Bag"}, {"inf", "Information"}}})}}}));
  testing::MemoryFileStore store;
  // Certificates are checked against the test server's own CA file, which lets the good server
  // pass while the self-signed and wrong-host ones fail.
  platform::CurlWebClient web(server.CaFile());
  Clock clock;
  engine::Services services;
  services.files = &store;
  services.web = &web;
  services.system = &clock;
  services.time_url = server.Url("/time");
  engine::World world(registry, content, services);
  world.LoadScene("Player2");
  const auto until = std::chrono::steady_clock::now() + bound;
  // Ends as soon as the world has nothing left to wait for. When the bound passes first, the state
  // is returned as it stands and the caller judges it.
  while (world.Busy() && std::chrono::steady_clock::now() < until) {
    world.Frame();
    // The answer comes over a real socket, so the pause gives it time to arrive instead of
    // spinning through frames.
    std::this_thread::sleep_for(2ms);
  }
  // Both values are copied into the result here, before world and content go out of scope.
  const ReadBag& read_bag = *world.FindByName("Lobby")->Get<ReadBag>();
  return {read_bag.重置, content.Record<Bag>("Bag")->day};
}

TEST(ReadBagOverHttps, ADateFromATrustedServerStartsTheNewDay) {
  HttpsTestServer server({.date = "Sat, 04 May 2024 02:00:00 GMT"});
  const Visit visit = EnterLobby(server);
  EXPECT_TRUE(visit.arrived);
  EXPECT_EQ(visit.day, 4);
}

// The two certificate cases send a perfectly good date, so the certificate alone can be why the
// day stays 3. The first two have a good certificate setting and fail on the header instead.
TEST(ReadBagOverHttps, AMissingOrGarbledDateOrAnUntrustedServerIsOffline) {
  struct Case {
    const char* name;
    ServerBehaviour behaviour;
  };
  for (const Case& c :
       {Case{"no date", {.date = std::nullopt}}, Case{"garbled date", {.date = "Garbled, 99 Foo 20x4 ::"}},
        Case{"self-signed",
             {.date = "Sat, 04 May 2024 02:00:00 GMT", .certificate = ServerCertificate::SelfSigned}},
        Case{"wrong host",
             {.date = "Sat, 04 May 2024 02:00:00 GMT", .certificate = ServerCertificate::WrongHost}}}) {
    SCOPED_TRACE(c.name);
    testing::LogCapture log;
    HttpsTestServer server(c.behaviour);
    const Visit visit = EnterLobby(server);
    EXPECT_FALSE(visit.arrived);
    EXPECT_EQ(visit.day, 3);
  }
}

TEST(ReadBagOverHttps, AServerThatNeverAnswersLeavesTheLobbyRunningAndResetsNothing) {
  // The connection gets no reply, so the loop would run to its bound; 300 ms keeps the test short
  // while still covering many frames.
  HttpsTestServer server({.date = "Sat, 04 May 2024 02:00:00 GMT", .answer = false});
  const Visit visit = EnterLobby(server, 300ms);
  EXPECT_FALSE(visit.arrived);
  EXPECT_EQ(visit.day, 3);
}

}  // namespace
}  // namespace game
