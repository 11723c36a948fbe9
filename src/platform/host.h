#pragma once

#include <filesystem>

#include "engine/devices.h"

namespace korvath {

// The machine that the game runs on. Every desktop counts as the Windows kind.
class HostSystem final : public System {
 public:
  SystemKind kind() const override;
  void keep_awake() override;
  void report(std::string_view line) override;
};

// The service of a build that is linked to no network: no interstitial is ever ready.
class NoAdvertisements final : public Advertisements {
 public:
  void initialize_interstitials(std::string_view /*ad_unit*/) override {}
  void request_interstitial() override {}
  std::string_view interstitial_status() const override { return "Not Ready"; }
  void show_interstitial() override {}
  void initialize_second_network(std::string_view /*application*/, std::string_view /*zone*/,
                                 std::string_view /*second_zone*/) override {}
};

// Beside the program, or else where installing puts it. Throws a DataError if it is in neither place.
std::filesystem::path find_data_folder();
// Where the settings live; empty if the user has no such folder and none can be made.
std::filesystem::path find_user_folder();

}  // namespace korvath
