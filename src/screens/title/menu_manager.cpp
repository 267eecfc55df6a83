/*
 * Runs the title screen. InitMenu builds the cover and the buttons, settles the identity, and ties
 * the named controls to handlers that start the game, log in or open a window. AlignUI and Framer
 * use the parts that InitMenu creates, so neither may be called before it.
 */
#include "screens/title/menu_manager.h"

#include <utility>

#include "online/social_windows.h"
#include "screens/title/install_identity.h"
#include "screens/title/progress_resync.h"
#include "screens/title/title_buttons.h"
#include "screens/title/title_cover.h"
#include "shell/config.h"
#include "shell/game.h"
#include "shell/sound.h"

namespace torvane {
namespace {

// On Android the tune starts whenever the application comes to the front, launch included.
void StartTitleMusic() {
  // The flag set by StartGame is cleared as it is read, so it holds the tune back once only. With
  // music off the exchange is not reached and the flag stays as it was.
  if (!Config::music || std::exchange(Config::from_title, false)) return;
  if (Config::platform == TargetPlatform::kIos) PlayMusic(Config::fon_mus);
}

void StartGame() {
  Config::from_title = true;
  PlayEffect("start_game");
  Config::main->CreateDark("destroy_menu");
}

}  // namespace

MenuManager::MenuManager()
    : MenuScreen({.portrait_offset = false, .notice = {.message_width = 450, .ok_control = "close_notify_base"}}) {}

void MenuManager::InitMenu() {
  const Atlas atlas = Config::CreateAtlas("title_atlas", "title_atlas.png");
  cover_ = Add<TitleCover>(atlas);
  Config::RegisterFont();
  SettleInstallIdentity();
  ReportLaunch();

  buttons_ = Add<TitleButtons>(atlas);
  if (Config::IsFb()) HideLoginButtons();
  ResyncProgressOnce();
  // Works on views that belong to the buttons, so the buttons must exist first. CreateWindow,
  // Framer and CreatePostTime all dereference it.
  post_gift_.emplace(*this, buttons_->PostGiftView());
  Config::main->DarkFirst();

  AdoptSoundSwitch();
  AdoptMusicSwitch();
  StartTitleMusic();
  AddControls();
  Listen();
  AlignUI();
}

void MenuManager::AlignUI() {
  cover_->AlignUI();
  // The cover goes first, because in portrait START is placed by the logo's bottom edge, which is
  // known only once the logo has been scaled and moved.
  buttons_->AlignUI(cover_->LogoBottom());
  MenuScreen::AlignUI();
}

void MenuManager::CreateWindow(std::string_view kind) {
  // The post gift gets the first look at the kind; what it does not open goes on to the social
  // windows.
  if (post_gift_->OpenResult(kind)) return;
  OpenSocialWindow(*this, SocialPlace::kTitle, kind);
}

void MenuManager::HideLoginButtons() { buttons_->HideLoginButtons(); }

void MenuManager::AddControls() {
  const auto log_in = [this](DisplayObject&) {
    just_logined = true;
    Config::loginFacebook();
  };
  AddSocialControls(*this);
  controls.Add({{"START", [](DisplayObject&) { StartGame(); }},
                {"fb", log_in},
                {"info_fb", [this](DisplayObject&) { CreateWindow("fb_info"); }},
                {"POSTGIFT", [this](DisplayObject&) { post_gift_->OpenOffer(); }}});
  // START does not react while a window is open, and comes back once the last one has gone.
  winds.hooks.before_open = [this] { buttons_->EnableStart(false); };
  winds.hooks.on_empty = [this] { buttons_->EnableStart(true); };
}

void MenuManager::Framer() {
  // The counter is ticked only while a post is being waited for, because the left side is tested
  // first.
  if (post_gift_->wait_post() && tick_.Tick()) post_gift_->UpdatePostCd();
}

}  // namespace torvane
