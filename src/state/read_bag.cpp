#include "state/read_bag.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/log.h"
#include "engine/world.h"
#include "state/network_date.h"

namespace game {

std::string ClockText(const engine::DateTime& time) {
  return fmt::format("{}/{}/{} {}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                     time.second);
}

namespace {

/// A request for the time server's Date header, answered or failed.
struct DateAnswer {
  std::shared_ptr<engine::WebRequest> request;
  std::int64_t start = 0;  ///< local time when it was sent, ms
};

/// The server answered. A reply with an error status (4xx, 5xx) is an error of the request, as no reply is.
bool Answered(const DateAnswer& answer) {
  if (!answer.request || !answer.request->Done()) return false;
  const engine::WebResponse& response = answer.request->Response();
  return response.ok && response.status < 400;
}

DateAnswer AskForDate(engine::World& world) {
  DateAnswer answer;
  answer.start = world.services().system->LocalMillis();
  answer.request = world.services().web->Get(world.services().time_url);
  return answer;
}

/// Without a web client, a clock or a time server, the game is offline.
bool CanAsk(const engine::World& world) {
  const engine::Services& services = world.services();
  return services.web && services.system && !services.time_url.empty();
}

/// The Date header's value, or nothing when there is none or it is empty.
std::optional<std::string> DateHeader(const engine::WebResponse& response) {
  std::optional<std::string> value = response.Header("DATE");
  if (!value || value->empty()) return std::nullopt;
  return value;
}

}  // namespace

// ------------------------------------------------------------------------------------------ ReadBag

void ReadBag::Describe(engine::Schema<ReadBag>& schema) {
  schema.Field("bag", &ReadBag::bag)
      .Field("重置", &ReadBag::重置)
      .Field("week", &ReadBag::week)
      .Field("inf", &ReadBag::inf)
      .Field("e1", &ReadBag::e1)
      .Field("e2", &ReadBag::e2)
      .Field("p", &ReadBag::p)
      .Handler("领取", &ReadBag::领取)
      .Handler("奖励", &ReadBag::奖励);
}

void ReadBag::Init() {
  if (engine::FileStore* files = world().services().files) {
    SaveFiles(*files, inf->save_book).LoadProgress(*bag, *inf);
  } else {
    engine::Log::Warning("no file store: the progress files are not read");
  }
  Start(FetchDate());
}

engine::Routine ReadBag::FetchDate() {
  if (!CanAsk(world())) co_return;
  const DateAnswer answer = AskForDate(world());
  asking_ = true;
  co_await engine::Until([request = answer.request.get()] { return !request || request->Done(); });
  asking_ = false;
  if (!Answered(answer)) co_return;  // offline: nothing is reset
  const std::optional<std::string> header = DateHeader(answer.request->Response());
  if (!header) {
    engine::Log::Warning("network date: the answer has no Date header; taken as offline");
    co_return;
  }
  engine::SystemServices& system = *world().services().system;
  const auto [local, parsed] = FormattingGMT(*header, system);
  // A date that does not read is no date: going on with the minimum date would re-arm the daily rewards.
  if (!parsed) co_return;
  engine::DateTime t = local.AddMillis(system.LocalMillis() - answer.start);
  t = t.AddMillis(t.millisecond);  // the millisecond part counts twice, as it always has
  重置 = true;
  dt = t;
  week = t.Weekday();
  bag->NewDate(t.year, t.month, t.day, week, world().random());
}

void ReadBag::Tick() {
  if (!e1) return;
  e1->SetActive(bag->email);
  if (!e2) return;
  const int index = MailTextIndex(bag->month, bag->day);
  if (index < 0) return;
  engine::Object* holder = e2->Child(1);
  engine::Text* text = holder ? holder->GetInChildren<engine::Text>(true) : nullptr;
  if (!text) throw engine::EmptyReference("the mail window's second child holds no text");
  text->text = p.at(static_cast<std::size_t>(index));
}

void ReadBag::领取() {
  if (!bag->ClaimMail()) return;
  if (e2) e2->SetActive(false);
}

void ReadBag::奖励(bool of) {
  if (e2) e2->SetActive(of);
}

// ------------------------------------------------------------------------------------------ Test

void Test::Describe(engine::Schema<Test>& schema) {
  schema.Field("BeiJingTime_Text", &Test::BeiJingTime_Text);
}

void Test::Prepare() { Start(Clock()); }

void Test::Show(const std::string& text) {
  engine::Text* target = BeiJingTime_Text ? BeiJingTime_Text.Get() : object().Get<engine::Text>();
  if (!target) throw engine::EmptyReference("the clock has no text to show");
  target->text = text;
}

engine::Routine Test::Clock() {
  Show("获取北京时间中...");
  if (!CanAsk(world())) {
    Show("无法链接");
    co_return;
  }
  const DateAnswer answer = AskForDate(world());
  asking_ = true;
  co_await engine::Until([request = answer.request.get()] { return !request || request->Done(); });
  asking_ = false;
  if (!Answered(answer)) {
    Show("无法链接");
    co_return;
  }
  const std::optional<std::string> header = DateHeader(answer.request->Response());
  if (!header) {
    Show("没有获取到key为DATE对应的Value值...");
    co_return;
  }
  engine::SystemServices& system = *world().services().system;
  const auto [local, parsed] = FormattingGMT(*header, system);
  if (!parsed) {
    Show("无法链接");  // a date that does not read counts as no answer
    co_return;
  }
  const std::int64_t took = system.LocalMillis() - answer.start;
  engine::Log::Info("时间差为：{}ms", took % 1000);
  const engine::DateTime base = local.AddMillis(took);
  double offset = base.millisecond;  // ms shown past the base
  const auto at = [&base](double ms) { return ClockText(base.AddMillis(static_cast<std::int64_t>(ms))); };
  const std::string first = at(offset);
  // Wait for the shown second to turn, then tick on by real seconds.
  do {
    co_await engine::NextFrame();
    engine::Log::Write(engine::LogLevel::Debug, "修正时间");
    offset += static_cast<double>(UnscaledFrameTime()) * 1000.0;  // the clock counts real time
  } while (at(offset) == first);
  for (;;) {
    co_await engine::RealSeconds(1);
    offset += 1000;
    Show(at(offset));
  }
}

}  // namespace game
