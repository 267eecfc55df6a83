#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace torvane {

// Polls `condition` for as long as the slowest machine could need, then throws std::runtime_error naming `what`.
void WaitFor(const std::string& what, const std::function<bool()>& condition);

// Another program, with what it prints kept. It is ended with this object or, failing that, with this process.
class Process {
 public:
  // An entry of `environment` is NAME=VALUE, which overrules later entries, or NAME alone to take a variable away.
  explicit Process(std::vector<std::string> command, const std::vector<std::string>& environment = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  int id() const { return id_; }
  bool IsRunning();
  void Signal(int signal);
  // Waits for the end. As in a shell, death by a signal gives 128 plus its number.
  int ExitStatus();

  std::string Output() const;
  std::string Errors() const;
  // Waits for the first line of the output, which is how a server says where it listens.
  std::string FirstLine();

 private:
  TempFolder streams_;
  std::string name_;
  int id_;
  std::optional<int> status_;
};

}  // namespace torvane
