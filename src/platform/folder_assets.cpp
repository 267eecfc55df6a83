/*
 * Reads a whole asset into memory, sized beforehand from the file's length.
 */
#include "platform/folder_assets.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace torvane {

std::string FolderAssets::Read(std::string_view name) const {
  const std::filesystem::path path = std::filesystem::path(folder_) / name;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  // A file that ends early fails the read too, while an empty one gives an empty text.
  if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read the asset " + path.string());
  }
  return bytes;
}

}  // namespace torvane
