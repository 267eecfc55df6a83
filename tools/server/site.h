#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace torvane {

struct SiteFile {
  std::string content;
  std::string content_type;
};

// The folder of files that the server hands out. It is read at each request, so it can be edited while serving.
class Site {
 public:
  // Throws std::runtime_error when `folder` is none.
  explicit Site(const std::string& folder);

  // The server's own address, which replaces "{origin}" in text files so that they can point at their neighbours.
  void set_origin(std::string origin) { origin_ = std::move(origin); }

  // The file at a request's path. Nothing outside the folder is ever found, not even through a link.
  std::optional<SiteFile> Find(const std::string& path) const;

 private:
  std::filesystem::path root_;
  std::string origin_;
};

}  // namespace torvane
