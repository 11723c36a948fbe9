/*
 * Stands in for the platform's devices and keeps in memory what the game asks of them. Calls raise
 * counters or store text, so a test can read afterwards what happened. The flags readable,
 * writable and ready work the other way: a test sets them to choose how later calls are answered.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/devices.h"

namespace korvath {

struct FakeSystem final : System {
  SystemKind kind() const override { return system_kind; }
  void keep_awake() override { ++wake_requests; }
  void report(std::string_view line) override { reports.emplace_back(line); }

  SystemKind system_kind = SystemKind::windows;
  int wake_requests = 0;
  std::vector<std::string> reports;
};

struct MemoryStorage final : Storage {
  std::optional<std::string> read(std::string_view name) override {
    if (!readable) return std::nullopt;
    // A missing file reads as an empty text; nullopt is kept for a store that cannot be read, so
    // the two cases stay apart.
    const auto found = files.find(name);
    return found == files.end() ? "" : found->second;
  }

  bool write(std::string_view name, std::string_view contents) override {
    if (!writable) return false;
    // A refused write has already returned, so it changes neither the files nor this count.
    ++writes;
    files[std::string(name)] = contents;
    return true;
  }

  std::map<std::string, std::string, std::less<>> files;
  bool readable = true;
  bool writable = true;
  int writes = 0;
};

struct RecordingAdvertisements final : Advertisements {
  void initialize_interstitials(std::string_view /*ad_unit*/) override { ++networks; }
  void request_interstitial() override { ++requests; }
  std::string_view interstitial_status() const override { return ready ? kReady : "Not Ready"; }
  void show_interstitial() override { ++shown; }
  void initialize_second_network(std::string_view /*application*/, std::string_view /*zone*/,
                                 std::string_view /*second_zone*/) override {
    ++networks;
  }

  bool ready = false;
  int networks = 0;
  int requests = 0;
  int shown = 0;
};

}  // namespace korvath
