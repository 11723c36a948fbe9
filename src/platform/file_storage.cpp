/*
 * Reads and writes small named files in one folder. Failure is told by the return value: a missing
 * file reads as an empty string, while one that cannot be used gives nothing. Writing goes through
 * a temporary file that takes the place of the old one only when it is complete.
 */
#include "platform/file_storage.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace korvath {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (is_open()) close(number_);
  }

  bool is_open() const { return number_ >= 0; }
  bool flush_to_disk() const { return fsync(number_) == 0; }

  bool write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
      // One call may write only part of the bytes, so the rest is offered again until none is
      // left.
      const ssize_t written = ::write(number_, bytes.data(), bytes.size());
      if (written <= 0) return false;
      bytes.remove_prefix(written);
    }
    return true;
  }

 private:
  int number_;
};

fs::file_type type_of(const fs::path& path) {
  std::error_code ignored;
  return fs::status(path, ignored).type();
}

// Whenever the program or the power fails, the name stands for either the whole old file or the whole new
// one.
bool replace(const fs::path& file, std::string_view contents) {
  // Made in the same folder, because rename() cannot move a file to another file system.
  std::string temporary = file.string() + ".XXXXXX";
  const Descriptor output(mkstemp(temporary.data()));
  if (!output.is_open()) return false;
  // The flush comes before the rename; otherwise a power cut could leave the new name on contents
  // that never reached the disk.
  if (!output.write_all(contents) || !output.flush_to_disk() ||
      rename(temporary.c_str(), file.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  // The rename itself is an entry in the folder, which needs its own flush. Its outcome is not
  // reported, as the new file is already in place.
  Descriptor(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY)).flush_to_disk();
  return true;
}

}  // namespace

std::optional<std::string> FileStorage::read(std::string_view name) {
  if (folder_.empty()) return std::nullopt;
  const fs::path path = folder_ / name;
  const fs::file_type type = type_of(path);
  if (type == fs::file_type::not_found) return "";
  if (type != fs::file_type::regular) return std::nullopt;  // a pipe or a device might never answer

  // The extra byte shows up files that are too large: 262144 bytes reach the end of the file,
  // while 262145 fill the buffer without reaching it and are refused.
  std::string contents(kLargestFile + 1, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(contents.data(), std::ssize(contents));
  if (!file.eof() || file.bad()) return std::nullopt;
  return contents.substr(0, file.gcount());
}

bool FileStorage::write(std::string_view name, std::string_view contents) {
  if (folder_.empty() || contents.size() > kLargestFile) return false;
  std::error_code error;
  fs::create_directories(folder_, error);
  // A link that the player made stays a link.
  const fs::path path = fs::weakly_canonical(folder_ / name, error);
  const fs::file_type type = type_of(path);
  const bool replaceable = type == fs::file_type::regular || type == fs::file_type::not_found;
  return !error && replaceable && replace(path, contents);
}

}  // namespace korvath
