#include "platform/sdl/sdl_system.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>

namespace torvane {
namespace {

template <typename T>
using SdlPtr = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

// SDL hands the address to the system's opener as one argument, with no shell in between.
void SdlBrowser::Show(const std::string& web_address) { SDL_OpenURL(web_address.c_str()); }

std::string ProgramFolder() {
  const SdlPtr<char> folder(SDL_GetBasePath(), SDL_free);
  return folder ? folder.get() : "./";
}

std::string UserFolder() {
  const SdlPtr<char> folder(SDL_GetPrefPath("", "torvane"), SDL_free);
  if (!folder) throw std::runtime_error(std::string("cannot make the save folder: ") + SDL_GetError());
  return folder.get();
}

std::string UserLanguage() {
  const SdlPtr<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL passes the locales "C" and "POSIX" on as if they were languages.
  const bool is_language = locales && locales->language && SDL_islower(locales->language[0]) != 0;
  return is_language ? locales->language : "en";
}

}  // namespace torvane
