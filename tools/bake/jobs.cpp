/*
 * Spreads work over threads and runs outside programs, passing failures to the caller as
 * exceptions.
 */
#include "bake/jobs.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include <glib.h>

namespace torvane {

void InParallel(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    try {
      for (size_t index = next++; index < count; index = next++) job(index);
    } catch (...) {
      // Leaves no index for the other workers to take; jobs already running still finish.
      next = count;
      throw;
    }
  };
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get() waits and rethrows. If it throws, the futures left over still wait for their threads
  // when destroyed, so `next` and `job` outlive their users.
  for (auto& worker : workers) worker.get();
}

std::string RunTool(const std::vector<std::string>& command, const fs::path& source) {
  std::vector<std::string> words = command;
  // The extra element stays null and ends the argument list.
  std::vector<char*> argv(words.size() + 1);
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });

  g_autofree char* out = nullptr;
  g_autofree char* err = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                    &error)) {
    throw BakeError(source, error->message);
  }
  std::string printed = std::string(out) + err;
  if (status != 0) throw BakeError(source, "its tool failed:\n" + printed);
  return printed;
}

}  // namespace torvane
