/*
 * Decodes catalogue sounds into OpenAL buffers, group by group. A sound moves from the catalogue
 * to a future in decoding_ and from there to buffers_, and only the worker's decode() runs off the
 * calling thread. collect() has to be called repeatedly, since progress() counts finished buffers
 * and not finished jobs. A sound may belong to several groups and is freed with the last of them.
 */
#include "platform/audio/sound_bank.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

namespace korvath {
namespace {

constexpr double kLongSound = 5;  // seconds; decoding more than this at once could drop a frame

}  // namespace

void SoundBank::add(ResourceId number, int group) {
  const SoundAsset& sound = asset(number);
  // Has to come before the insertion, which would lower the progress: with 2 of 2 sounds ready it
  // is 1, but with the new one it would be 2/3 and nothing would be decoded here.
  if (progress(group) >= 1 && !buffer(sound.number)) finish_decoding(number);
  groups_[group].assets.insert(number);
}

const SoundAsset& SoundBank::asset(ResourceId number) const {
  const auto found = assets_.find(number);
  if (found == assets_.end()) throw DataError(fmt::format("the catalogue has no sound {}", number));
  return found->second;
}

const AlBuffer* SoundBank::buffer(ResourceId asset) const {
  const auto found = buffers_.find(asset);
  return found == buffers_.end() ? nullptr : &found->second;
}

void SoundBank::start_on_long_sounds() {
  for (const auto& [number, sound] : assets_) {
    if (sound.seconds > kLongSound) start_decoding(number);
  }
}

void SoundBank::load_group(int group) {
  groups_[group].wanted = true;
  for (const ResourceId number : groups_[group].assets) start_decoding(number);
}

void SoundBank::collect() {
  for (auto next = decoding_.begin(); next != decoding_.end();) {
    // Steps on first, because finish_decoding() takes the job out of the map and its iterator with
    // it.
    const auto job = next++;
    if (job->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      finish_decoding(job->first);
  }
}

double SoundBank::progress(int group) const {
  const auto found = groups_.find(group);
  if (found == groups_.end() || !found->second.wanted) return 0;
  const std::set<ResourceId>& assets = found->second.assets;
  if (group == kDefaultGroup || assets.empty()) return 1;
  const auto ready =
      std::ranges::count_if(assets, [this](ResourceId asset) { return buffers_.contains(asset); });
  // With 3 of 4 sounds in buffers this gives 0.75.
  return static_cast<double>(ready) / static_cast<double>(assets.size());
}

std::set<ResourceId> SoundBank::held_only_by(int group) const {
  if (group == kDefaultGroup || !groups_.contains(group)) return {};
  std::set<ResourceId> assets = groups_.at(group).assets;
  for (const auto& [number, other] : groups_) {
    if (number == group) continue;
    // Groups count here whether loaded or not. If group 1 has sounds 7 and 8 and group 2 has 8 and
    // 9, only 7 is left for group 1.
    for (const ResourceId shared : other.assets) assets.erase(shared);
  }
  return assets;
}

void SoundBank::unload_group(int group) {
  if (group == kDefaultGroup) return;
  for (const ResourceId asset : held_only_by(group)) {
    buffers_.erase(asset);
    // Destroying a future from std::async waits for its work, so this can block until the decoding
    // ends.
    decoding_.erase(asset);
  }
  groups_.erase(group);
}

void SoundBank::start_decoding(ResourceId number) {
  if (buffer(number) || decoding_.contains(number)) return;
  decoding_[number] = std::async(std::launch::async, decode, asset(number));
}

// Waits for the background if that has begun the work, and does it here otherwise.
void SoundBank::finish_decoding(ResourceId number) {
  // Taken out before get() can throw, so a failure is reported once and a later load_group()
  // starts afresh.
  const auto job = decoding_.extract(number);
  const Samples samples = job ? job.mapped().get() : decode(asset(number));
  buffers_[number].fill(samples);
}

}  // namespace korvath
