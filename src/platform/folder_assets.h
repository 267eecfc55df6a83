#pragma once

#include <utility>

#include "platform/assets.h"

namespace torvane {

// Assets that lie as files in one folder.
class FolderAssets final : public Assets {
 public:
  explicit FolderAssets(std::string folder) : folder_(std::move(folder)) {}

  std::string Read(std::string_view name) const override;
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

}  // namespace torvane
