#pragma once

#include <string>
#include <string_view>

#include "engine/random.h"

namespace torvane {

// The game server and the social network, as far as it takes to make up a well-formed answer to every request.
class SampleServers {
 public:
  explicit SampleServers(std::uint64_t seed) : random_(seed) {}

  std::string AnswerTo(std::string_view url);

  // Offers that download as the next version of the game data.
  void Publish(std::string main_data);

 private:
  std::string VersionFile();
  std::string DialogEnd();
  std::string People();
  std::string Picture();
  int SomeLevel();

  Random random_;
  int version_ = 1;
  std::string main_data_;
};

}  // namespace torvane
