#include "battle/loading_screen.h"

#include "battle/constants.h"
#include "engine/animation.h"
#include "engine/world.h"

namespace game {

namespace {

const engine::Color kWonColour = engine::Color::Bytes(0, 255, 42);     ///< 胜利
const engine::Color kOtherColour = engine::Color::Bytes(229, 0, 255);  ///< 失败 and 平局
const engine::Color kLeftSide = engine::Color::Bytes(60, 200, 220);    ///< the left side's cyan
const engine::Color kRightSide = engine::Color::Bytes(224, 69, 43);    ///< the right side's vermilion
const engine::Color kEven = engine::Color::Bytes(240, 181, 69);        ///< a draw: gold

/// Element `i` of a line-up list, or null past its end (a short list shows empty places).
template <class T>
const T* At(const std::vector<engine::RecordRef<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].TryGet() : nullptr;
}

/// Puts a picture on an image; without one the image keeps its authored picture (the empty place).
void Show(engine::Image* image, const engine::Asset<engine::Picture>& picture) {
  if (image && picture) image->picture = picture;
}

engine::Image* ChildImage(engine::Image* image, int child) {
  if (!image || image->object().ChildCount() <= static_cast<std::size_t>(child)) return nullptr;
  return image->object().Child(static_cast<std::size_t>(child))->Get<engine::Image>();
}

}  // namespace

LoadingView LoadingView::Of(int code, bool isai, int gamemode) {
  LoadingView view;
  const auto won = [&](bool right) {
    view.parameter = "a2";
    view.right_portraits = right;
    view.word = "胜利";
    view.color = kWonColour;
  };
  const auto lost = [&] {
    view.parameter = "a2";
    view.right_portraits = true;
    view.word = "失败";
    view.color = kOtherColour;
  };
  const int mode_plate = gamemode == modes::kTower ? kTowerPlate : kTrialPlate;
  switch (code) {
    case loading::kLineUp:
      view.parameter = "a1";
      return view;
    case loading::kLeftWon:
      won(false);
      break;
    case loading::kLeftLost:
      // Against the computer the left player lost; between two players the right-hand one won.
      if (isai) {
        lost();
        view.plate = kLostPlate;
      } else {
        won(true);
      }
      break;
    case loading::kBothTeamsOut:
      view.parameter = "a2";
      view.word = "平局";
      view.color = kOtherColour;
      view.plate = kDrawPlate;
      break;
    case loading::kLostTowerOrTrial:
      lost();
      view.plate = mode_plate;
      return view;  // no way back to the selection after a lost tower or trial run
    case loading::kTowerOrLastTrialWon:
      won(false);
      view.plate = mode_plate;
      break;
    default:
      if (code >= loading::kTrialWinFirst && code <= loading::kTrialWinLast) {
        // A won trial floor: the run goes on from the trial panel in the lobby.
        won(false);
        view.plate = kTrialPlate;
        return view;
      }
      return view;
  }
  view.again = gamemode != modes::kBoss;  // the boss is challenged from the lobby, not the selection
  return view;
}

void 加载::Describe(engine::Schema<加载>& schema) {
  schema.Field("inf", &加载::inf)
      .Field("l", &加载::l)
      .Field("r", &加载::r)
      .Field("rz", &加载::rz)
      .Field("text", &加载::text)
      .Field("again", &加载::again)
      .Field("plate", &加载::plate)
      .Field("plates", &加载::plates)
      .Field("glow", &加载::glow)
      .Field("selection", &加载::selection);
}

void 加载::Prepare() {
  world().time().SetScale(1);  // the battle may have ended in a time stop
  if (!inf) return;
  const Information& in = *inf;
  const LoadingView view = LoadingView::Of(in.loading, in.isai, in.gamemode);
  if (!view.parameter) return;
  if (auto* animator = object().Get<engine::Animator>()) animator->SetBool(view.parameter, true);
  if (in.loading == loading::kLineUp)
    ShowVersus(in);
  else
    ShowBanner(in, view);
}

void 加载::ShowVersus(const Information& in) {
  const auto side = [](std::vector<engine::Ref<engine::Image>>& images,
                       const Information::Refs<PlayerInformation>& fighters,
                       const Information::Refs<MijuanInformation>& scrolls,
                       const Information::Refs<TonglingInformation>& summons) {
    for (std::size_t i = 0; i < 3; ++i) {
      const engine::Asset<engine::Picture> none;
      const PlayerInformation* fighter = At(fighters, i);
      const auto& portrait = fighter ? fighter->playersprite3 : none;
      engine::Image* big = i < images.size() ? images[i].TryGet() : nullptr;
      engine::Image* card = i + 3 < images.size() ? images[i + 3].TryGet() : nullptr;
      Show(big, portrait);
      Show(card, portrait);
      const MijuanInformation* scroll = At(scrolls, i);
      const TonglingInformation* summon = At(summons, i);
      Show(ChildImage(card, 0), scroll ? scroll->sprite : none);
      Show(ChildImage(card, 1), summon ? summon->sprite : none);
    }
  };
  side(l, in.lrz, in.lm, in.lt);
  side(r, in.rrz, in.rm, in.rt);
}

void 加载::ShowBanner(const Information& in, const LoadingView& view) {
  const auto& line_up = view.right_portraits ? in.rrz : in.lrz;
  for (std::size_t i = 0; i < rz.size(); ++i) {
    const PlayerInformation* fighter = At(line_up, i);
    if (fighter) Show(rz[i].TryGet(), fighter->playersprite3);
  }
  if (text) {
    text->text = view.word;
    text->color = view.color;
  }
  if (again) again->SetActive(view.again && world().content().FindScene(selection));
  if (plate && static_cast<std::size_t>(view.plate) < plates.size())
    Show(plate.TryGet(), plates[static_cast<std::size_t>(view.plate)]);
  if (glow) {
    const bool even = in.loading == loading::kBothTeamsOut;
    engine::Color colour = even ? kEven : view.right_portraits ? kRightSide : kLeftSide;
    colour.a = glow->color.a;
    glow->color = colour;
  }
}

}  // namespace game
