/*
 * Runs one visit to the map: builds the scenery, displays and controls, and passes changes in one
 * part on to the others. Each frame Framer advances the offers, friends, countdowns and scroller.
 * Touches go to the scroller and map_keys_ while the map is touchable, and to the base screen
 * otherwise. The rectangles of the buttons are gathered from the displays and given to the
 * scroller, which uses them to keep level tags within reach, so a change in the buttons is
 * followed by WidenForTags.
 */
#include "map/map_manager.h"

#include <utility>
#include <vector>

#include "map/coin_counter.h"
#include "map/hearts_display.h"
#include "map/map_buttons.h"
#include "map/map_view.h"
#include "map/player_marker.h"
#include "map/timed_offers.h"
#include "online/invite_window.h"
#include "shell/buff_btn.h"
#include "shell/config.h"
#include "shell/game.h"
#include "shell/sound.h"

namespace torvane {
namespace {

constexpr WindowOptions kWindowOptions{.notice = {.row = {.shrink_to_fit = true},
                                                  .endless = NoticeStyle::Endless::kByNameOrCount,
                                                  .ok_control = "close_notify_base"}};

constexpr std::size_t kKeyLength = 3;

void StartMusic() {
  AdoptSoundSwitch();
  AdoptMusicSwitch();
  PlayMusic(Config::map_mus);
  if (Config::music) Config::from_title = false;
}

// The banner is given because Config forgets one that the server has withdrawn.
void DismissAdvert(DisplayObject& banner) {
  Config::no_ads = true;
  banner.visible = false;
  if (Config::advert_splash) Config::advert_splash->visible = false;
}

// The banner and its glow are kept for the next visit.
void DetachAdvert() {
  for (const auto& picture : {Config::advert_title, Config::advert_splash}) {
    if (!picture) continue;
    // The banner's pulse repeats for ever, so it is ended before the picture leaves the map; the
    // next layout starts a new one.
    Config::tweens().Remove(*picture);
    picture->RemoveFromParent();
  }
}

// The stage rectangles of everything in `object` that takes taps.
void CollectButtons(const DisplayObject& object, std::vector<Rect>& buttons) {
  // A hidden or untouchable container shuts out everything inside it. An open one adds only its
  // children's bounds, so the gaps between buttons stay free.
  if (!object.visible || !object.touchable) return;
  const auto* container = dynamic_cast<const Container*>(&object);
  if (!container) return buttons.push_back(object.StageBounds());
  for (const Ref<DisplayObject>& child : container->Children()) CollectButtons(*child, buttons);
}

}  // namespace

MapManager::MapManager() : MapScreen(kWindowOptions), shown_(ShownMap::Survey()) {}

void MapManager::InitMap() {
  StartMusic();
  AddScenery();
  AddDisplays();
  AddMapKeys();
  AddWindowControls();
  // The hooks come before the entry offers, so that a window opened there already pauses the timed
  // offers and closes the map to touches.
  HookWindows();

  RunEntryOffers();
  // Both stay lit over the entry offers, so that a gift of coins is seen to arrive.
  BringToFront(*hearts_);
  BringToFront(*coins_);
  Config::main->DarkFirst();

  Listen();
  // The end of a touch goes straight to the root if what it began on has gone, as the transition soon does.
  Config::stage->root().OnTouch(*this, [this](const Touch& touch) {
    // HandleTouch does not release the scroller, so a lifted finger ends its drag here. Release
    // ignores a finger other than the one that pressed.
    if (touch.phase == TouchPhase::kEnded) scroller_->Release(touch);
  });
  AlignUI(true);
  const bool offer_due = offers_->CheckAction();
  // Done again after CheckAction, so that the rectangles taken from offers_ are the ones it leaves
  // behind.
  WidenForTags();
  UncoverShownTag(false);
  if (offer_due) CreateWindow("action_window");
}

void MapManager::DestroyMap() {
  player_icon_->FinishWalk();
  // The friends' pictures and the advert are held in Config beyond this visit, so both come off
  // the map before it is torn down.
  friends_->RemovePictures();
  DetachAdvert();
  TearDown();
}

void MapManager::AlignUI() { AlignUI(false); }

void MapManager::RefreshText() {
  MapScreen::RefreshText();
  hearts_->Show();
}

void MapManager::CreateBlock(std::string_view text_id) {
  offers_->Pause();
  MapScreen::CreateBlock(text_id);
}

void MapManager::RemoveBlock() {
  MapScreen::RemoveBlock();
  offers_->Resume();
}

void MapManager::ShowHeartsClock(int heart_cd_remain) { hearts_->SetClock(heart_cd_remain); }

void MapManager::ShowFullHearts() { hearts_->StopClock(); }

void MapManager::ShowCoins() { coins_->Show(); }

// A banner that arrives as the map opens may not cover its level. One that is there before the layout is left to it.
void MapManager::SizeAdvert() {
  buttons_->TakeAdvert(Config::advert_title, Config::advert_splash);
  WidenForTags();
  // Once a finger has pressed the map, it is not moved under the player; the wider range set above
  // still applies.
  if (scroller_->untouched()) UncoverShownTag(true);
}

void MapManager::RunReward(std::optional<InfoNotify> notice) {
  // The notice only joins the queue here, and Framer has the queue checked when the delay runs
  // out. Another reward before then starts the wait anew.
  if (notice) winds.notifs.push_back(*std::move(notice));
  UpdateBuffTexts(*this);
  notice_delay_.Restart();
}

void MapManager::Leave(std::string_view step) {
  StopListening();
  Config::main->CreateDark(step);
}

void MapManager::GoToMap(int number) {
  Config::cur_map = number;
  Config::from_title = true;
  Config::main->CreateDark("from_map_to_map");
}

void MapManager::AddScenery() {
  cont_ = std::make_shared<MapView>(shown_);
  // The table takes its picture from the map's atlas, so the map is made first but added second,
  // which puts it on top.
  table_ = Add<TiledImage>(cont_->atlas["wood_2"], Config::stage->size);
  table_->blend = Blend::kOpaque;
  AddChild(cont_);
  player_icon_ = std::make_shared<PlayerMarker>(shown_, *cont_);
  cont_->AddTopLayer(player_icon_);
  scroller_.emplace(*cont_);
  friends_.emplace(shown_, *cont_, *player_icon_);
}

void MapManager::AddDisplays() {
  buttons_ = Add<MapButtons>();
  // SizeAdvert needs buttons_ and the scroller, so both exist before the advert is placed.
  Config::PlaceAdvert();
  offers_ = Add<TimedOffers>(shown_);
  hearts_ = Add<HeartsDisplay>(shown_.data->cd_time);
  coins_ = Add<CoinCounter>();
  post_gift_.emplace(*this, buttons_->post_view());
  post_gift_->on_granted = [this] { RunReward(std::nullopt); };
}

void MapManager::AddMapKeys() {
  const auto open_advert = [this](DisplayObject& banner) {
    DismissAdvert(banner);
    // The banner is hidden by now, so AdvertReach gives nothing and the range is worked out
    // without it.
    WidenForTags();
    CreateWindow("adv_window");
  };
  map_keys_.Add({{"lev", [this](DisplayObject& tag) { TapLevel(cont_->LevelOf(tag)); }},
                 {"set", [this](DisplayObject&) { CreateWindow("settings_panel"); }},
                 {"pos", [this](DisplayObject&) { post_gift_->OpenOffer(); }},
                 {"inv", [this](DisplayObject&) { OpenInvitations(*this); }},
                 {"act", [this](DisplayObject&) { CreateWindow("action_window"); }},
                 {"hea", [this](DisplayObject&) { CreateWindow("not_full_hearts"); }},
                 {"adv", open_advert},
                 {"ban", [this](DisplayObject&) { Leave("from_map_to_bank"); }},
                 {"spi", [this](DisplayObject&) { Leave("from_map_to_spin"); }},
                 {"aru", [this](DisplayObject&) { GoToMap(Config::cur_map + 1); }},
                 {"ard", [this](DisplayObject&) { GoToMap(Config::cur_map - 1); }}});
}

void MapManager::HookWindows() {
  winds.hooks.before_open = [this] { offers_->Pause(); };
  winds.hooks.after_open = [this] {
    // The scroller's Step does nothing during a drag, so ending it lets the map settle behind the
    // window even with the finger still down.
    scroller_->EndDrag();
    cont_->touchable = false;
  };
  winds.hooks.on_empty = [this] {
    // Under a block the offers stay paused when the last window closes; RemoveBlock resumes them.
    if (!IsBlocked()) {
      offers_->Resume();
      offers_->RotateSoon();
    }
    player_icon_->Walk(0.5);
    cont_->touchable = true;
  };
}

void MapManager::AlignUI(bool first) {
  table_->area = {Config::space, kStageHeight};
  buttons_->AlignUI();
  offers_->AlignUI();
  hearts_->AlignUI();
  coins_->AlignUI();
  // This sets the range back to the map's edges, so the widening has to follow it, and uncovering
  // the tag comes last because it looks only within the range. The buttons are laid out earlier,
  // as both steps measure them.
  scroller_->AlignUI(first);
  WidenForTags();
  UncoverShownTag(false);
  MapScreen::AlignUI();
}

std::vector<Rect> MapManager::Buttons() const {
  std::vector<Rect> buttons;
  for (const DisplayObject* display :
       std::initializer_list<const DisplayObject*>{buttons_.get(), offers_.get(), hearts_.get(), coins_.get()}) {
    // Displays are added one by one, so a call made during AddDisplays may find some still null.
    if (display) CollectButtons(*display, buttons);
  }
  // The banner is a sibling of buttons_ and not its child, so the walk above does not meet it.
  if (const auto banner = buttons_->AdvertReach()) buttons.push_back(*banner);
  return buttons;
}

void MapManager::WidenForTags() { scroller_->Widen(cont_->OpenFaces(), Buttons()); }

void MapManager::UncoverShownTag(bool glide) {
  // A tag already clear where the map will rest changes nothing. Otherwise a glide sets a new aim,
  // while a jump moves the map at once and drops any glide under way.
  if (const Image* tag = cont_->ShownTag()) scroller_->KeepClear(tag->Bounds(), Buttons(), glide);
}

void MapManager::Framer() {
  offers_->Step();
  friends_->Poll();
  if (notice_delay_.Tick()) winds.CheckNotifs();
  if (hearts_->timed() && tick_cnt_.Tick()) hearts_->UpdateHeartCd();
  if (post_gift_->wait_post() && tick_cnt_.Tick()) post_gift_->UpdatePostCd();
  cont_->PulseShine();
  scroller_->Step();
}

void MapManager::onTouch(const Touch& touch) {
  if (cont_->touchable) {
    HandleTouch(touch);
  } else {
    MapScreen::onTouch(touch);
  }
}

void MapManager::HandleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::kBegan) return scroller_->Press(touch);
  if (touch.phase == TouchPhase::kMoved) return scroller_->HandleMove(touch);
  // A touch that dragged the map is no tap. Release leaves movy() set until the next press, so it
  // does not matter whether the root's handler ran first.
  DisplayObject* control = scroller_->movy() ? nullptr : ControlUnder(touch);
  if (!control) return;
  // Only the touched object itself goes by its first letters; the name of a container around it counts whole.
  const std::string_view name = control->name;
  // A touched "postgift" is cut to "pos" and opens the offer, while a container of that name would
  // match no key. A name shorter than three letters is passed as it is.
  map_keys_.Run(control == touch.target ? name.substr(0, kKeyLength) : name, *control);
}

}  // namespace torvane
