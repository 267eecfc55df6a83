/*
 * Runs a command through popen, gathers its standard output and error in one string, and counts it
 * as succeeded only when pclose returns zero.
 */
#pragma once

#include <cstdio>
#include <string>

namespace torvane {

struct Outcome {
  bool succeeded = false;
  std::string printed;  // Both streams.
};

inline Outcome RunInShell(const std::string& command) {
  Outcome outcome;
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) outcome.printed += static_cast<char>(byte);
  outcome.succeeded = pclose(pipe) == 0;
  return outcome;
}

}  // namespace torvane
