#pragma once
// The lobby's progress load and network date (ReadBag), and the network clock (Test).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "state/information.h"

namespace game {

/// The clock's text of a date and time, "yyyy/M/d H:mm:ss".
std::string ClockText(const engine::DateTime& time);

/// On the lobby scene: loads the progress files at creation, then asks the network for the date and runs the
/// daily and seventh-day resets on a new day; shows the holiday mail and pays it out.
class ReadBag : public engine::Component, public engine::BusyReporter {
 public:
  engine::RecordRef<Bag> bag;
  bool 重置 = false;    ///< the network date of this visit has arrived (the lobby's full reset waits for it)
  int week = 0;         ///< weekday of the network date, 1 Monday to 7 Sunday
  engine::DateTime dt;  ///< the network date in local time (run time only; not described)
  engine::RecordRef<Information> inf;
  engine::Ref<engine::Object> e1;  ///< the mail icon; may be unset
  engine::Ref<engine::Object> e2;  ///< the mail window; its second child holds the mail text
  std::vector<std::string> p;      ///< mail texts by holiday (see MailTextIndex)

  static void Describe(engine::Schema<ReadBag>& schema);

  void Init() override;
  void Tick() override;
  /// Busy while the date request is out.
  bool IsBusy() const override { return asking_; }

  /// Button: claims the mail (400 coins and 3 draw tickets) and closes the window.
  void 领取();
  /// Button: shows or hides the mail window.
  void 奖励(bool of);

 private:
  engine::Routine FetchDate();
  bool asking_ = false;
};

/// The network clock: a text that shows the network date and runs on by real seconds.
class Test : public engine::Component, public engine::BusyReporter {
 public:
  engine::Ref<engine::Text> BeiJingTime_Text;  ///< the clock text; unset: the text on this object

  static void Describe(engine::Schema<Test>& schema);

  void Prepare() override;
  /// Busy while the date request is out.
  bool IsBusy() const override { return asking_; }

 private:
  engine::Routine Clock();
  void Show(const std::string& text);
  bool asking_ = false;
};

}  // namespace game
