/*
 * Shows a finished match's result code as a word, written once in Prepare, then waits in Tick for
 * a press and passes control to the StartButton of the object tagged "Canvas".
 */
#include "battle/result_screen.h"

#include "battle/constants.h"
#include "engine/input.h"
#include "engine/world.h"
#include "state/scene_switch.h"

namespace game {

void ResultScreen::Describe(engine::Schema<ResultScreen>& schema) {
  schema.Field("inf", &ResultScreen::inf).Field("text", &ResultScreen::text);
}

std::string ResultScreen::Words(int code) {
  switch (code) {
    case loading::kLeftWon:
    case loading::kTowerOrLastTrialWon:
      return "胜利";
    case loading::kBothTeamsOut:
      return "平局";
    case loading::kLeftLost:
    case loading::kLostTowerOrTrial:
      return "败北";
    default:
      return code >= loading::kTrialWinFirst && code <= loading::kTrialWinLast ? "胜利" : "";
  }
}

void ResultScreen::Prepare() {
  if (text && inf) text->text = Words(inf->loading);
}

void ResultScreen::Tick() {
  if (left_ || !world().input().AnyPressed()) return;
  engine::Object* canvas = world().FindWithTag("Canvas");
  // left_ is set only when a StartButton was found, so an earlier press is simply tried again and
  // Change5 runs once.
  if (auto* button = canvas ? canvas->Get<StartButton>() : nullptr) {
    left_ = true;
    button->Change5("Player2");
  }
}

}  // namespace game
