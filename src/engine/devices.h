#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the game needs of the machine that it runs on, apart from its screen and its sound card.

namespace korvath {

enum class SystemKind : std::uint8_t { android, windows };

class System {
 public:
  virtual ~System() = default;

  virtual SystemKind kind() const = 0;
  // Asks the device not to enter power saving.
  virtual void keep_awake() = 0;
  // Shows one line to whoever started the game.
  virtual void report(std::string_view line) = 0;
};

// The files in the user's own folder.
class Storage {
 public:
  virtual ~Storage() = default;

  // Empty for a file that does not exist; nothing for one that exists but cannot be read.
  virtual std::optional<std::string> read(std::string_view name) = 0;
  // Replaces the file whole or not at all.
  [[nodiscard]] virtual bool write(std::string_view name, std::string_view contents) = 0;
};

class Advertisements {
 public:
  static constexpr std::string_view kReady = "Ready";

  virtual ~Advertisements() = default;

  virtual void initialize_interstitials(std::string_view ad_unit) = 0;
  virtual void request_interstitial() = 0;
  virtual std::string_view interstitial_status() const = 0;
  virtual void show_interstitial() = 0;
  virtual void initialize_second_network(std::string_view application, std::string_view zone,
                                         std::string_view second_zone) = 0;

  bool interstitial_ready() const { return interstitial_status() == kReady; }
};

}  // namespace korvath
