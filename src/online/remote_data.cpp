#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "online/advert.h"
#include "online/web_service.h"
#include "platform/json_answer.h"
#include "platform/log.h"
#include "shell/config.h"
#include "shell/progress.h"

namespace torvane {
namespace {

// Calls `on_loaded` with the root element, unless the request fails or the file is not XML.
void FetchConfig(std::string_view file, std::function<void(pugi::xml_node)> on_loaded) {
  const std::string_view folder = Config::debug == 0 ? "/Torvane/config/config_1_5_10/" : "/Torvane/config_debug/";
  const auto parse = [on_loaded = std::move(on_loaded)](const Http::Answer& answer) {
    pugi::xml_document document;
    if (answer && document.load_buffer(answer->data(), answer->size())) on_loaded(document.document_element());
  };
  Config::services->http.Get(ServerUrl(folder).append(file), Config::lifetime, parse);
}

// Empty for an absent element, which no parser accepts.
std::string AsDocument(pugi::xml_node element) {
  std::ostringstream text;
  element.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

void onAdvertLoadComplete(pugi::xml_node main_data, int version) {
  if (version <= Config::data_version) return;  // A later download has overtaken this one.
  try {
    Config::AdoptGameData(AsDocument(main_data.child("locs")), AsDocument(main_data.child("ru")),
                          AsDocument(main_data.child("en")));
  } catch (const DataError& error) {
    Config::services->log.Write(fmt::format("Game data version {} is refused: {}", version, error.what()));
    return;
  }
  for (int map = static_cast<int>(Config::map_save.size()); map < Config::locs->MapCount(); ++map) MapProgress(map);

  Config::data_version = version;
  // Were the number saved without its data, no later start would download that data again.
  if (Config::data_so->Flush()) Config::my_so->Write(key::kDataVersion, version);
}

void onVersionLoadComplete(pugi::xml_node version_file) {
  const pugi::xml_node advert_cont = version_file.child("advert_cont");
  if (!advert_cont) return;
  AdoptAdvert(advert_cont);

  const int temp_ver = AsInt(version_file.child("version").attribute("num").value()).value_or(0);
  if (temp_ver <= Config::data_version) return;
  FetchConfig("main_data.xml", [temp_ver](pugi::xml_node main_data) { onAdvertLoadComplete(main_data, temp_ver); });
}

}  // namespace

void Config::FindAdvert() { FetchConfig("data_version.xml", onVersionLoadComplete); }

}  // namespace torvane
