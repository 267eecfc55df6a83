/*
 * Makes the short-lived texts over the board: score numbers, praise that appears letter by letter,
 * and plain messages. Numbers hang in a panel among the board's effects and use its coordinates,
 * while praise and messages belong to this container and are placed by BoardCentre. Tweens move
 * and fade each text and at last remove it. AlignUI clears numbers and messages early but lets
 * praise run out.
 */
#include "level/floating_texts.h"

#include <algorithm>

#include "board/board.h"
#include "engine/utf8.h"
#include "shell/config.h"
#include "shell/sound.h"

namespace torvane {
namespace {

constexpr double kPortraitScale = 0.6;
constexpr double kLetterStep = 50;
constexpr double kLetterSeconds = 0.1;  // From one letter to the next.

double TextScale() { return Config::IsPortrait() ? kPortraitScale : 1; }

std::string_view PhraseFor(int destroyed_cells) {
  // Finds the first threshold greater than the count, so with thresholds 10 and 20 a count of 10
  // gets the second phrase. Counts at or past the last threshold get the last phrase. The table
  // must be sorted by threshold and not empty.
  const auto* phrase = std::ranges::upper_bound(Config::phrase, destroyed_cells, {}, &Config::Phrase::threshold);
  return (phrase == Config::phrase.end() ? Config::phrase.back() : *phrase).id;
}

void Appear(DisplayObject& text, double scale, double seconds) {
  text.SetScale(scale / 2);
  text.alpha = 0;
  Config::tweens().To(text, seconds, {.alpha = 1, .scale = scale});
}

// Dims the gems behind the letters, as high as they jump.
void ShadeUnder(Panel& phrase) {
  // The shade is a child of the phrase and is scaled with it, so its size comes from the unscaled
  // width.
  const double width = phrase.Width() / phrase.scale_x;
  const auto shade = phrase.AddPicture("phrase_shade", {.at = {0, -15}});
  phrase.SendToBack(*shade);
  shade->SetSize({width + 260, 200});
  shade->alpha = 0;
  Config::tweens().To(*shade, 0.3, {.alpha = 1}, {.delay = 0.4});
}

void DriftAway(DisplayObject& phrase) {
  Config::tweens().To(phrase, 3, {.y = phrase.y - 60});
  // The fade ends after 2.5 seconds and removes the phrase before its 3 second rise is over.
  Config::tweens().To(phrase, 1, {.alpha = 0}, {.delay = 1.5}).ThenRemove();
}

}  // namespace

FloatingTexts::FloatingTexts(const Board& board, const ParticleConfig& letter_sparks)
    : board_(board),
      numbers_(board.buff_cont()->Add<Panel>()),
      messages_(Add<Panel>()),
      ps_letter_(Add<ParticleEmitter>(letter_sparks, Config::atlas["part"])) {}

void FloatingTexts::CreateScoreInfo(int points, Vec2 position) {
  Container& effects = *board_.buff_cont();
  effects.BringToFront(*numbers_);
  const auto number = numbers_->AddLabel(std::to_string(points), {.at = position, .box = {190, 70}, .size = 20});
  Appear(*number, Config::IsPortrait() ? kPortraitScale : 1.2 * effects.scale_x, 0.2);
  Tweens& tweens = Config::tweens();
  tweens.To(*number, 0.3, {.scale = 1}, {.delay = 0.2});
  tweens.To(*number, 1, {.y = position.y - 6});
  // Fades from 0.5 to 1 second, so the number goes just as its rise ends.
  tweens.To(*number, 0.5, {.alpha = 0}, {.delay = 0.5}).ThenRemove();
}

void FloatingTexts::CreatePhrase(int destroyed_cells) {
  const std::string& text = Config::Text(PhraseFor(destroyed_cells));
  if (text.empty()) return;
  PlayEffect("text_fx");
  const auto phrase = Add<Panel>();
  CreateMagicText(text, *phrase);
  const double board_scale = board_.par_cont()->scale_x;
  phrase->SetScale(board_scale * TextScale());
  const Vec2 at = BoardCentre() + Vec2{40 * board_scale, 35};
  ShrinkToWidth(*phrase, 1.8 * (Config::space - at.x));  // A long word must not run off the stage.
  // Comes after the fitting, which should measure the letters without the wider shade.
  ShadeUnder(*phrase);
  ps_letter_->SetScale(phrase->scale_x);
  phrase->MoveTo(at);
  // Must follow MoveTo, because the drift's end is reckoned from the present y.
  DriftAway(*phrase);
}

void FloatingTexts::CreateCommonPhrase(std::string_view text) {
  // The label is scaled afterwards, so the stage's width is divided by that scale: in portrait a
  // width of 480 gives 480 / 0.6 = 800.
  const Vec2 box{std::min(900.0, Config::space / TextScale()), 140};
  const auto message = messages_->AddLabel(text, {.at = BoardCentre(), .box = box, .size = 50});
  Appear(*message, TextScale(), 0.3);
  DriftAway(*message);
}

void FloatingTexts::AlignUI() {
  numbers_->RemoveChildren();
  messages_->RemoveChildren();
}

void FloatingTexts::CreateMagicText(std::string_view text, Panel& phrase) {
  Tweens& tweens = Config::tweens();
  const std::vector<std::string> characters = SplitCharacters(text);
  const int count = static_cast<int>(characters.size());
  for (int i = count - 1; i >= 0; --i) {
    // Centres the row on the phrase's origin: three letters stand at -50, 0 and 50, four at -75,
    // -25, 25 and 75.
    const Vec2 at{kLetterStep * (i - (count - 1) / 2.0), 0};
    TextField& letter = *phrase.AddLabel(characters[i], {.at = at, .box = {100, 120}, .size = 56});
    letter.alpha = 0;
    letter.SetScale(0.2);
    const double delay = kLetterSeconds * i;
    tweens.To(letter, 0.2, {.alpha = 1, .scale = 1.4}, {.delay = delay + 0.5}).Then(*this, [this, &phrase, i] {
      ps_letter_->Burst(ps_letter_->StageToLocal(phrase.LocalToStage({kLetterStep * i - 70, -30})), 0.5);
    });
    tweens.To(letter, 0.8, {.y = -50}, {.delay = delay, .ease = Ease::kInBack, .repeat = 2, .reverse = true});
    // Starts when the swelling to 1.4 ends, at 0.5 + 0.2 seconds after the letter's delay.
    tweens.To(letter, 0.2, {.scale = 1}, {.delay = delay + 0.7});
  }
}

Vec2 FloatingTexts::BoardCentre() const { return board_.par_cont()->LocalToStage(board_.Size() / 2); }

}  // namespace torvane
