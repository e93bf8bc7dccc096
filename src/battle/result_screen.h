#pragma once
// A plain end-of-match screen for "Loading": the result in words; any key goes back to the lobby.
#include <string>

#include "engine/object.h"
#include "engine/schema.h"
#include "engine/ui.h"
#include "state/information.h"

namespace game {

/// Shows the match result of Information.loading and leaves for the lobby on any key.
class ResultScreen : public engine::Component {
 public:
  engine::RecordRef<Information> inf;  ///< holder of the result code
  engine::Ref<engine::Text> text;      ///< where the result is written

  static void Describe(engine::Schema<ResultScreen>& schema);
  /// The words of a result code (the banner texts of the battle).
  static std::string Words(int code);
  void Prepare() override;
  void Tick() override;

 private:
  bool left_ = false;
};

}  // namespace game
