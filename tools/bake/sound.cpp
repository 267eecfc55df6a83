#include "bake/sound.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/jobs.h"

namespace torvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kTuneLoudness = -24;  // RMS, in dB below full scale; leaves room for effects on top.

// Takes one score through MIDI and a few WAV files to "sound.ogg", all in one folder.
class Studio {
 public:
  Studio(fs::path score, fs::path folder) : score_(std::move(score)), folder_(std::move(folder)) {}

  void Perform(const fs::path& instruments) const {
    // abc2midi plays on through mistakes, such as a bar of the wrong length, and only mentions them.
    const std::string remarks = Run({"abc2midi", score_, "-o", File("score.mid")});
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
      throw BakeError(score_, remarks);
    }
    Run({"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--gain=0.3", "-o", "synth.dynamic-sample-loading=1", "-r",
         std::to_string(kSampleRate), "-O", "float", "-F", File("dry.wav"), instruments, File("score.mid")});
  }

  // What still rings after the last bar is folded over the first, where the next round would have it.
  void MasterTune() const {
    const std::string loop = fmt::format("{}s", LoopSamples());
    Run({"sox", File("dry.wav"), File("wet.wav"), "highpass", "40", "pad", "0", "3", "reverb", "45", "60", "80"});
    Run({"sox", File("wet.wav"), File("round.wav"), "trim", "0", loop});
    Run({"sox", File("wet.wav"), File("tail.wav"), "trim", loop});
    Run({"sox", "--combine", "mix", File("round.wav"), File("tail.wav"), File("master.wav")});
    Encode(kTuneLoudness - NumberAfter(Run({"sox", File("master.wav"), "-n", "stats"}), "RMS lev dB"));
  }

  void MasterEffect() const {
    Run({"sox", File("dry.wav"), File("wet.wav"), "highpass", "60", "pad", "0", "1", "reverb", "20", "60", "40", "norm",
         "-6"});
    Run({"sox", File("wet.wav"), File("master.wav"), "reverse", "silence", "1", "0.005", "-54d", "fade", "0.05",
         "reverse"});
    // sox looks for the loudest moment only after a run-in, which would swallow the attack.
    const std::string statistics = Run({"sox", File("master.wav"), "-n", "pad", "1", "stats"});
    Encode(NumberAfter(ReadFile(score_), "%%loudness") - NumberAfter(statistics, "RMS Pk dB"));
  }

 private:
  std::string File(const char* name) const { return folder_ / name; }
  std::string Run(const std::vector<std::string>& command) const { return RunTool(command, score_); }

  // The number that follows the last `label` in a text.
  double NumberAfter(const std::string& text, std::string_view label, size_t before = std::string::npos) const {
    const size_t at = text.rfind(label, before);
    if (at == std::string::npos) throw BakeError(score_, fmt::format("gives no \"{}\"", label));
    return std::strtod(text.c_str() + at + label.size(), nullptr);
  }

  // Up to the beat on which the last note ends. A tune keeps one tempo.
  long LoopSamples() const {
    const std::string events = Run({"mftext", File("score.mid")});
    double last_tick = 0;
    for (size_t at = events.find("Note off"); at != std::string::npos; at = events.find("Note off", at + 1)) {
      last_tick = std::max(last_tick, NumberAfter(events, "Time=", at));
    }
    const double beats = std::round(last_tick / NumberAfter(events, "division="));
    return std::lround(beats * NumberAfter(events, "quarter-note=") / 1e6 * kSampleRate);
  }

  void Encode(double gain) const {
    Run({"sox", "-R", File("master.wav"), "--compression", "3", "--comment", "", File("sound.ogg"), "gain",
         std::to_string(gain)});
    for (const fs::path& take : ListFiles(folder_, ".wav")) fs::remove(take);
  }

  fs::path score_;
  fs::path folder_;
};

}  // namespace

void BakeSound(const SoundPaths& paths, const Cache& cache) {
  std::vector<fs::path> scores = ListFiles(paths.scores / "tunes", ".abc");
  const size_t tune_count = scores.size();
  std::ranges::copy(ListFiles(paths.scores / "effects", ".abc"), std::back_inserter(scores));
  const std::string instruments = fmt::format("{} {}", paths.instruments.string(), fs::file_size(paths.instruments));

  InParallel(scores.size(), [&](size_t i) {
    const bool is_tune = i < tune_count;
    const CacheKey key = CacheKey(is_tune ? "tune" : "effect").Add(instruments).AddFile(scores[i]);
    const fs::path folder = cache.Get(key, [&](const fs::path& out) {
      const Studio studio(scores[i], out);
      studio.Perform(paths.instruments);
      is_tune ? studio.MasterTune() : studio.MasterEffect();
    });
    Publish(folder / "sound.ogg", paths.assets / scores[i].filename().replace_extension(".ogg"));
  });
}

}  // namespace torvane
