/*
 * Moves the settings between memory and an INI file in the storage. kKeys ties each numeric member
 * of Settings listed there to its section and key, and Contents holds one parsed copy of the file
 * for a single read or write. A write first notes its settings in unsaved_, then loads the file
 * afresh, changes those keys and stores the whole. What could not be stored stays in unsaved_, is
 * tried again with the next write, and is shielded from read() until then.
 */
#include "core/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <SimpleIni.h>
#include <fmt/core.h>

#include "engine/real.h"

namespace korvath {
namespace {

constexpr SettingKey kKeys[] = {
    {&Settings::vkey_button_visible, "vkey_button_visible", "Input", "Vkey button visible"},
    {&Settings::vkey_button_size, "vkey_button_size", "Input", "Vkey button size"},
    {&Settings::vkey_button_sprite_size, "vkey_button_sprite_size", "Input", "Vkey button sprite size"},
    {&Settings::vkey_button_spacing, "vkey_button_spacing", "Input", "Vkey button spacing"},
    {&Settings::vkey_button_transparency, "vkey_button_transparency", "Input", "Vkey button transparency"},
    {&Settings::vkey_button_vibrate_on_touch, "vkey_button_vibrate_on_touch", "Input",
     "Vkey button vibrate on touch"},
    {&Settings::vkey_digital_cross_x, "vkey_digital_cross_x", "Input", "Vkey digital cross X"},
    {&Settings::vkey_digital_cross_y, "vkey_digital_cross_y", "Input", "Vkey digital cross Y"},
    {&Settings::vkey_x_button_x, "vkey_x_button_x", "Input", "Vkey X button X"},
    {&Settings::vkey_x_button_y, "vkey_x_button_y", "Input", "Vkey X button Y"},
    {&Settings::vkey_z_button_x, "vkey_z_button_x", "Input", "Vkey Z button X"},
    {&Settings::vkey_z_button_y, "vkey_z_button_y", "Input", "Vkey Z button Y"},
    {&Settings::sound, "sound", "Sound", "Sound"},
    {&Settings::sfx_volume, "sfx_volume", "Sound", "SFX volume"},
    {&Settings::voice_volume, "voice_volume", "Sound", "Voice volume"},
    {&Settings::ambient_volume, "ambient_volume", "Sound", "Ambient volume"},
};

// The setting has to be in kKeys, for the result of the search is used without a test.
const SettingKey& key_of(Setting setting) {
  return *std::ranges::find(kKeys, setting, &SettingKey::setting);
}

// The file as it is at one moment.
class Contents {
 public:
  explicit Contents(Storage& storage) {
    std::optional<std::string> text = storage.read(SettingsFile::kName);
    // Leaves readable_ false, so that store_unsaved() will not write over a file it could not
    // read.
    if (!text) return;
    // The parser would stop at a zero byte, and whatever follows it would be lost by the next write.
    std::ranges::replace(*text, '\0', '\n');
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    readable_ = ini_.LoadData(*text) >= 0;
  }

  bool readable() const { return readable_; }

  // Takes off one pair of enclosing quotes, so "Russian" stored with them gives the bare word; a
  // single quote mark alone is left as it is. The view points into ini_ and is good only as long
  // as this object and the entry last.
  std::optional<std::string_view> text(const char* section, const char* key) const {
    const char* stored = ini_.GetValue(section, key);
    if (!stored) return std::nullopt;
    const std::string_view value = stored;
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
  }

  std::optional<double> number(Setting setting) const {
    const std::string_view digits = text(key_of(setting).section, key_of(setting).key).value_or("");
    const char* const last = digits.data() + digits.size();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // The whole text has to be one finite number: "75" passes, while "75%", an empty value and
    // "inf" count as missing. The range is not checked here.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
  }

  void set(Setting setting, double value) {
    // The default format gives the shortest digits that read back as the same double, so saving
    // and loading do not shift a value.
    ini_.SetValue(key_of(setting).section, key_of(setting).key, fmt::format("{}", value).c_str());
  }

  bool save(Storage& storage) {
    std::string text;
    ini_.SetSpaces(false);
    // The text is built in full before the storage is touched, so a failure of the parser leaves
    // the file alone.
    return ini_.Save(text) >= 0 && storage.write(SettingsFile::kName, text);
  }

 private:
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  CSimpleIniA ini_;
  bool readable_ = false;
};

}  // namespace

bool is_on(double setting) {
  return equals(setting, 1);
}

std::span<const SettingKey> setting_keys() {
  return kKeys;
}

// A value that is missing or malformed leaves the present one in place. Unlike read(), this does
// not consult unsaved_, so values still waiting there are replaced by the file's.
void SettingsFile::read_all() {
  const Contents contents(storage_);
  // Copied into a string, since the view ends with the local contents.
  settings_.language = std::string(contents.text("Game", "Language").value_or(settings_.language));
  for (const SettingKey& key : kKeys) {
    settings_.*key.setting = contents.number(key.setting).value_or(settings_.*key.setting);
  }
}

void SettingsFile::read(std::initializer_list<Setting> settings) {
  const Contents contents(storage_);
  for (const Setting setting : settings) {
    // The file still has the older value, and reading it would undo a change that could not be
    // stored.
    if (std::ranges::count(unsaved_, setting) > 0) continue;
    settings_.*setting = contents.number(setting).value_or(settings_.*setting);
  }
}

void SettingsFile::write(std::initializer_list<Setting> settings) {
  for (const Setting setting : settings) {
    // Each setting is listed once, however often it changes; its value is taken from settings_
    // when the file is written.
    if (std::ranges::count(unsaved_, setting) == 0) unsaved_.push_back(setting);
  }
  if (store_unsaved()) {
    unsaved_.clear();
  } else if (!warned_) {
    // Reported once for the life of this object, though each later write tries again.
    warned_ = true;
    system_.report(fmt::format("cannot write {}; the new settings last until the game ends", kName));
  }
}

bool SettingsFile::store_unsaved() {
  Contents contents(storage_);
  if (!contents.readable()) return false;  // writing would wipe out whatever it holds

  // A key that is missing or malformed counts as changed. If the file has 70 for a volume and
  // memory has 70 too, nothing is written, and the true below lets write() clear its list.
  const bool changed = std::ranges::any_of(unsaved_, [&](Setting setting) {
    const std::optional<double> stored = contents.number(setting);
    return !stored || !equals(*stored, settings_.*setting);
  });
  if (!changed) return true;
  // Only these keys are set in the freshly loaded contents, so the other entries go back as they
  // were read.
  for (const Setting setting : unsaved_) contents.set(setting, settings_.*setting);
  return contents.save(storage_);
}

}  // namespace korvath
