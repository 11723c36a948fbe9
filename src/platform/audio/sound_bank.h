#pragma once

#include <future>
#include <map>
#include <set>

#include "engine/audio_device.h"
#include "engine/catalogue.h"
#include "platform/audio/al_objects.h"

namespace korvath {

// The decoded sounds of the catalogue. Nothing is decoded during the launch, and nothing when it is played:
// a short sound takes a moment when it is registered, and the long ones are got ready in the background.
class SoundBank {
 public:
  explicit SoundBank(const std::map<int, SoundAsset>& assets) : assets_(assets) {}

  // Decodes at once for a group that is loaded.
  void add(ResourceId number, int group);
  const SoundAsset& asset(ResourceId number) const;
  const AlBuffer* buffer(ResourceId asset) const;  // or null

  void start_on_long_sounds();
  void load_group(int group);
  // Takes over what has been decoded in the background; a DataError of that work comes out here.
  void collect();
  double progress(int group) const;
  // What unloading the group would free. None of it may be playing then.
  std::set<ResourceId> held_only_by(int group) const;
  void unload_group(int group);

 private:
  struct Group {
    std::set<ResourceId> assets;
    bool wanted = false;
  };

  void start_decoding(ResourceId number);
  void finish_decoding(ResourceId number);

  const std::map<int, SoundAsset>& assets_;
  std::map<int, Group> groups_{{kDefaultGroup, {.wanted = true}}};
  std::map<ResourceId, AlBuffer> buffers_;
  std::map<ResourceId, std::future<Samples>> decoding_;
};

}  // namespace korvath
