/*
 * Reads, lists and replaces whole files, turning failures to open or write them into a BakeError
 * that names the file. Publish builds on the other two: it compares contents first and writes only
 * on a difference.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <glib.h>

namespace torvane {

std::string ReadFile(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw BakeError(file, "cannot be read");
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

void WriteFile(const fs::path& file, std::string_view contents) {
  g_autoptr(GError) error = nullptr;
  // GLib writes a temporary file and renames it over the target, so readers see the old contents
  // or the new. The umask still narrows the mode.
  if (!g_file_set_contents_full(file.c_str(), contents.data(), std::ssize(contents), G_FILE_SET_CONTENTS_CONSISTENT,
                                0666, &error)) {
    throw BakeError(file, error->message);
  }
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == extension) files.push_back(file);
  }
  // Directory order is unspecified; sorting makes runs repeatable.
  std::ranges::sort(files);
  return files;
}

void Publish(const fs::path& source, const fs::path& target) {
  const std::string contents = ReadFile(source);
  if (fs::exists(target) && ReadFile(target) == contents) return;
  fs::create_directories(target.parent_path());
  WriteFile(target, contents);
}

}  // namespace torvane
