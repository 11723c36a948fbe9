#pragma once

#include <cstddef>
#include <filesystem>
#include <utility>

#include "engine/devices.h"

namespace korvath {

class FileStorage final : public Storage {
 public:
  // Anything larger is no file of this game's, and counts as unreadable.
  static constexpr std::size_t kLargestFile = std::size_t{256} * 1024;

  // With an empty path, nothing can be read or written.
  explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view contents) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace korvath
