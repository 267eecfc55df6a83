/*
 * Reads the command line and starts one of three runs: a traced replay of a single episode, a
 * campaign, or, without a subcommand, the soak. The status is 1 when the soak returns false or an
 * exception reaches main, which prints its message.
 */
#include <cstdio>
#include <exception>
#include <thread>

#include <CLI/CLI.hpp>

#include "soak/campaign.h"
#include "soak/episode.h"
#include "soak/soak_run.h"

namespace torvane {
namespace {

int Run(int argc, char** argv) {
  SoakOptions options{.jobs = static_cast<int>(std::thread::hardware_concurrency())};
  CLI::App cli("Plays the game at random on a fake device, and checks that nothing breaks");
  cli.option_defaults()->always_capture_default();
  cli.add_option("--frames", options.frames, "At least so many in all")->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.first_seed, "Of the first episode");
  cli.add_option("--jobs", options.jobs, "Episodes at a time")->check(CLI::PositiveNumber);
  cli.add_flag("--slice", options.slice, "Do not insist that every screen and window is visited");

  // Shared by both subcommands: replay insists on a seed, campaign falls back to this 1.
  std::uint64_t seed = 1;
  CLI::App* replay = cli.add_subcommand("replay", "Runs one episode again and prints all that is done in it");
  replay->add_option("seed", seed)->required();
  CLI::App* campaign = cli.add_subcommand("campaign", "Plays from a fresh install through the last level");
  campaign->add_option("seed", seed);
  // On help or a bad argument the macro returns from Run with the library's own exit code.
  CLI11_PARSE(cli, argc, argv);

  if (*replay) {
    RunEpisode(seed, /*trace=*/true);
  } else if (*campaign) {
    RunCampaign(seed);
  } else if (!RunSoak(options)) {
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) try { return torvane::Run(argc, argv); } catch (const std::exception& error) {
  std::fprintf(stderr, "torvane-soak: %s\n", error.what());
  return 1;
}
