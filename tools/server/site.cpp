/*
 * Turns a request's path into the content and type of a file. Find resolves the path beneath the
 * canonical root, refuses what lies elsewhere or has an extension that kKinds lacks, and fills the
 * server's address into text files. The origin has to be set before the first such file is served,
 * or the placeholder gives way to an empty string.
 */
#include "server/site.h"

#include <algorithm>
#include <stdexcept>

#include "platform/folder_assets.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

struct FileKind {
  std::string_view extension;
  const char* content_type;
  bool is_text;
};

constexpr FileKind kKinds[] = {
    {".xml", "application/xml", true}, {".json", "application/json", true}, {".html", "text/html; charset=utf-8", true},
    {".png", "image/png", false},      {".jpg", "image/jpeg", false},
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Stepping over the inserted text keeps a `to` that contains `from` from being replaced without
  // end.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

Site::Site(const std::string& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error("no site folder at " + folder);
  root_ = fs::canonical(folder);
}

std::optional<SiteFile> Site::Find(const std::string& path) const {
  if (path.find('\0') != std::string::npos) return std::nullopt;
  std::error_code error;
  // An absolute right-hand side would discard root_, hence relative_path.
  const fs::path file = fs::canonical(root_ / fs::path(path).relative_path(), error);
  const fs::path inside = file.lexically_relative(root_);
  if (error || inside.empty() || *inside.begin() == ".." || !fs::is_regular_file(file)) return std::nullopt;

  const auto* kind = std::ranges::find(kKinds, file.extension().string(), &FileKind::extension);
  if (kind == std::end(kKinds)) return std::nullopt;
  std::string content = FolderAssets(root_).Read(inside.string());
  if (kind->is_text) ReplaceAll(content, "{origin}", origin_);
  return SiteFile{std::move(content), kind->content_type};
}

}  // namespace torvane
