/*
 * Fills the settings window and runs its three switches. Each handler changes and saves its
 * setting first, then asks for the picture that matches the new state and puts it on the tapped
 * icon. The language switch also reloads the strings and retexts the whole screen.
 */
#include "shell/settings_window.h"

#include "shell/config.h"
#include "shell/sound.h"

namespace torvane {
namespace {

std::string_view SoundPicture() { return Config::sound ? "sound_on" : "sound_off"; }
std::string_view MusicPicture() { return Config::music ? "music_on" : "music_off"; }
// The languages are numbered from 1, their pictures from 0.
std::string_view LanguagePicture() { return Config::locs->lang_menu[static_cast<int>(Config::lang) - 1]; }

void ShowSwitched(DisplayObject& control, std::string_view picture) {
  // A switch must be an Image: the cast to a reference throws std::bad_cast for anything else.
  auto& icon = dynamic_cast<Image&>(control);
  icon.SetRegion(Config::atlas[picture]);
  icon.Parent()->BringToFront(icon);
  Pop(icon);
}

void CheckSound(DisplayObject& icon) {
  ToggleSound();
  ShowSwitched(icon, SoundPicture());
}

void CheckMusic(DisplayObject& icon) {
  ToggleMusic();
  ShowSwitched(icon, MusicPicture());
}

void CheckLang(DisplayObject& icon, Screen& screen) {
  Config::lang = Config::lang == Language::kRussian ? Language::kEnglish : Language::kRussian;
  Config::my_so->Write(key::kLang, static_cast<int>(Config::lang));
  Config::my_so->Flush();
  // Has to come before RefreshText and the login label below, which read the strings that it
  // loads.
  Config::CreateStrings(Config::lang);
  ShowSwitched(icon, LanguagePicture());

  screen.RefreshText();
  // The one labelled button here that is not always named after its string.
  if (const auto login = screen.Find<Button>("fb_login")) login->SetText(Config::Text("fb_login_btn"));
}

}  // namespace

void BuildSettings(WindowPattern& window, std::string_view login_control) {
  window.AddCloseCross("no")->MoveTo({315, -225});
  window.AddText("settings", {.at = {0, -206}, .box = {314, 88}, .size = 48});

  const bool logged_in = Config::IsFb();
  window.AddButton(logged_in ? "fb_logout_btn" : login_control,
                   Config::Text(logged_in ? "fb_logout_btn" : "fb_login_btn"),
                   {.at = {0, 198}, .size = 28, .picture = "new_blue_btn"});

  window.AddPicture(SoundPicture(), {.at = {-225, -10}, .name = "sound_btn"});
  window.AddPicture(MusicPicture(), {.at = {-75, -10}, .name = "music_btn"});
  window.AddPicture(LanguagePicture(), {.at = {75, -10}, .name = "lang_btn"});
  window.AddPicture("exit_btn", {.at = {225, -10}, .name = "quit_btn"});
}

void AddSwitchControls(Screen& screen) {
  // "quit_btn" and the social button get no action here, so a screen that shows them has to add
  // its own.
  screen.controls.Add({{"sound_btn", CheckSound},
                       {"music_btn", CheckMusic},
                       {"lang_btn", [&screen](DisplayObject& icon) { CheckLang(icon, screen); }}});
}

}  // namespace torvane
