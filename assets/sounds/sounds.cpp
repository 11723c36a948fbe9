// The table of every sound asset, and the bake that works through it.

#include <functional>
#include <optional>

#include <fmt/core.h>

#include "bake/parallel.h"
#include "bake/recipes.h"
#include "sounds/ambience.h"
#include "sounds/blows.h"
#include "sounds/files.h"
#include "sounds/mastering.h"
#include "sounds/movement.h"
#include "sounds/techniques.h"
#include "sounds/voices.h"

namespace bake {
namespace sound {
namespace {

// The ceilings leave room for a hit, two voices, a technique and the ambience to sound together.
constexpr Kind kFootstep = {-29, -15};
constexpr Kind kMovement = {-24, -11};
constexpr Kind kSwing = {-23, -11};
// The three kinds of hit share the second figure and rise by one in the first. Rows move up
// through them with weight: a punch of 0.25 is light, 0.45 and 0.65 are middle, and 0.85 is heavy.
constexpr Kind kLightHit = {-19, -7};
constexpr Kind kMiddleHit = {-18, -7};
constexpr Kind kHeavyHit = {-17, -7};
constexpr Kind kBlast = {-15.5, -7};
constexpr Kind kAura = {-22, -11};
constexpr Kind kTechnique = {-19, -9};
constexpr Kind kTechniqueLoop = {-23, -13, Form::endless};
constexpr Kind kBreath = {-22, -11};
constexpr Kind kShout = {-19.5, -9};
constexpr Kind kCall = {-17.5, -8};
// The form also picks the file format in bake_take, so a row given this kind is written as ogg and
// not as wav.
constexpr Kind kAmbience = {-26, -16, Form::ambience};

using Recipe = std::function<Signal(Random&)>;

// Binds a weight to a blow so that it fits the one-argument shape of Recipe. Both are captured by
// value, since the recipe runs after this call has returned. Weights in the table lie between 0
// and 1, such as 0, 0.33, 0.67 and 1 for the four swings.
Recipe weighing(Signal (*blow)(Random&, double), double weight) {
  return [=](Random& random) { return blow(random, weight); };
}

// The capture copies the voice and the delivery, although they come in as references. The phonemes
// are copied only as a view, so their text must outlive the recipe, as the string literals in the
// table do. Nothing is spoken until bake_take calls the recipe.
Recipe line(const Voice& voice, std::string_view phonemes, const Delivery& delivery) {
  return [=](Random& random) { return speak(random, voice, phonemes, delivery); };
}

// Stops act by asset, so where one side must not silence the other, the computer's side has a twin: another
// take of the same recipe under a number of its own.
struct Numbers {
  // Serves as the asset's number and as the seed of its random source, so renumbering a sound also
  // gives a different take. It must not occur elsewhere in the table, be it as own or as twin.
  int own;
  // Left empty, the row yields one take. With {58, 60}, smoke_appear yields snd_smoke_appear as 58
  // and snd_smoke_appear_enemy as 60. The distance between the two follows no rule: it is 2 here,
  // 5 for wind_gather and 1 for flame.
  std::optional<int> twin = {};
};

struct Row {
  Numbers numbers;
  // Goes into the file name after snd_, so two rows of the same name would write to the same file.
  std::string_view name;
  Kind kind;
  // May run for both takes of a row at the same time, so it must keep no state between calls and
  // should draw all its chance from the Random it is given.
  Recipe recipe;
};

// Rows can stand in any order, because takes_of sorts by number. The numbers may have gaps: no row
// uses 68 or 69.
std::vector<Row> sound_table() {
  return {
      {{0}, "entrance", kMovement, entrance},
      {{1}, "step", kFootstep, step},
      {{2}, "jump", kMovement, jump},
      {{3}, "landing", kMovement, landing},
      {{4}, "chakra_charge", kAura, chakra_charge},
      {{5}, "jutsu_stance", kAura, jutsu_stance},
      {{6}, "back_dash", kSwing, back_dash},
      {{7}, "forward_dash", kSwing, forward_dash},
      {{8}, "knock_down", kLightHit, knock_down},
      {{9}, "throw", kMovement, whirling_throw},
      {{10}, "hand_seal", kMovement, hand_seal},
      {{58, 60}, "smoke_appear", kAura, smoke_appear},
      {{59, 61}, "smoke_vanish", kMovement, smoke_vanish},

      {{11}, "swing_1", kSwing, weighing(swing, 0)},
      {{12}, "swing_2", kSwing, weighing(swing, 0.33)},
      {{13}, "swing_3", kSwing, weighing(swing, 0.67)},
      {{14}, "swing_4", kSwing, weighing(swing, 1)},
      {{15}, "hit_1", kLightHit, weighing(punch, 0)},
      {{16}, "hit_2", kLightHit, weighing(punch, 0.25)},
      {{17}, "hit_3", kMiddleHit, weighing(punch, 0.45)},
      {{18}, "hit_4", kMiddleHit, weighing(punch, 0.65)},
      {{19}, "hit_5", kHeavyHit, weighing(punch, 0.85)},
      {{20}, "sharp_hit_2", kLightHit, weighing(sharp_strike, 0.25)},
      {{21}, "sharp_hit_3", kMiddleHit, weighing(sharp_strike, 0.45)},
      {{22}, "sharp_hit_4", kMiddleHit, weighing(sharp_strike, 0.65)},
      {{55}, "finisher_hit", kBlast, finisher_hit},
      {{56}, "technique_hit", kBlast, technique_hit},
      {{66, 67}, "block", kAura, block},

      {{23, 28}, "wind_gather", kTechnique, wind_gather},
      {{24, 29}, "wind_grind", kTechnique, wind_grind},
      {{25, 30}, "whirlstar_spin_up", kAura, whirlstar_spin_up},
      {{26, 31}, "whirlstar_storm", kTechniqueLoop, whirlstar_storm},
      {{27, 32}, "whirlstar_blades", kTechniqueLoop, whirlstar_blades},
      {{33, 34}, "flame", kTechnique, flame},
      {{57}, "explosion", kBlast, explosion},
      {{35, 39}, "lightning_gather", kAura, lightning_gather},
      {{36, 40}, "lightning_run", kAura, lightning_run},
      {{38, 42}, "lightning_strike", kTechnique, lightning_strike},
      {{37, 41}, "beast_storm", kTechniqueLoop, beast_storm},
      {{43, 46}, "beast_roar", kAura, beast_roar},
      {{44, 47}, "thunderbolt", kBlast, thunderbolt},
      {{45, 48}, "thunder_clap", kHeavyHit, thunder_clap},
      {{49, 51}, "earth_uppercut", kTechnique, earth_uppercut},
      {{50, 52}, "earth_leap", kTechnique, earth_leap},
      {{62, 64}, "earth_crack", kHeavyHit, earth_crack},
      {{63, 65}, "earth_rubble", kAura, earth_rubble},
      {{53, 54}, "healing", kTechnique, healing},

      {{70}, "tavik_jump_1", kBreath, line(kTavik, "h:30 uh:85 p:25", kHop)},
      {{71}, "tavik_jump_2", kBreath, line(kTavik, "y:35 o:95", kHop)},
      {{72}, "tavik_charge", kShout, line(kTavik, "h:60 o:160 a:500", kGathering)},
      {{73}, "tavik_hurt_1", kShout, line(kTavik, "uh:130 h:50", kGrunt)},
      {{74}, "tavik_hurt_2", kShout, line(kTavik, "g:10 a:140 h:40", kYelp)},
      {{75}, "tavik_hurt_3", kShout, line(kTavik, "u:110 f:70", kGrunt)},
      {{76}, "tavik_hurt_4", kShout, line(kTavik, "ae:120 k:25", kYelp)},
      {{77}, "tavik_knock_back_1", kShout, line(kTavik, "w a:400 uh:110", kScream)},
      {{78}, "tavik_knock_back_2", kShout, line(kTavik, "g:10 ae:180 a:320 h", kScream)},
      {{79}, "tavik_attack_1", kShout, line(kTavik, "h:30 a:115", kJab)},
      {{80}, "tavik_attack_2", kShout, line(kTavik, "h:30 e:80 i:45", kJab)},
      {{81}, "tavik_attack_3", kShout, line(kTavik, "y a:160", kHeave)},
      {{82}, "tavik_attack_4", kShout, line(kTavik, "t:0 o:140 u:40", kHeave)},
      {{89, 92}, "tavik_finisher", kCall, line(kTavik, "h i:60 y a:320", kBattleCry)},
      {{83, 86}, "tavik_vorren", kCall, line(kTavik, "v o:150 r:70 e:210 n:90", kCallFirst)},
      {{84, 87}, "tavik_thoril_vorren", kCall, line(kTavik, "th o:90 r i:60 l v o:140 r e:170 n", kCallLast)},
      // Outlasts the cast, whose picture comes round and would ask for it again.
      {{85, 88}, "tavik_galeth", kCall, line(kTavik, "g a:240 l:90 e:280 th:110", kCallOpen)},
      {{90, 93}, "tavik_whirlstar", kCall, line(kTavik, "w er:150 l s t:25 a:260 r:70", kCallLast)},
      {{95}, "tavik_victory", kCall, line(kTavik, "y:60 a:150 h:80 u:360", kCheer)},

      {{96}, "veyl_jump_1", kBreath, line(kVeyl, "h:35 m:100", kHop)},
      {{97}, "veyl_jump_2", kBreath, line(kVeyl, "h:40 u:75 h:30", kHop)},
      {{98}, "veyl_charge", kShout, line(kVeyl, "h:70 m:170 uh:480", kGathering)},
      {{99}, "veyl_hurt_1", kShout, line(kVeyl, "g:10 uh:120 h:50", kGrunt)},
      {{100}, "veyl_hurt_2", kShout, line(kVeyl, "k:0 u:120 h:30", kYelp)},
      {{101}, "veyl_hurt_3", kShout, line(kVeyl, "n:50 er:100 h:40", kGrunt)},
      {{102}, "veyl_hurt_4", kShout, line(kVeyl, "a:120 k:25", kYelp)},
      {{103}, "veyl_knock_back_1", kShout, line(kVeyl, "g:10 w a:380 h:90", kScream)},
      {{104}, "veyl_knock_back_2", kShout, line(kVeyl, "u:90 o:220 uh:190 h:60", kScream)},
      {{105}, "veyl_attack_1", kShout, line(kVeyl, "h:35 uh:110", kJab)},
      {{106}, "veyl_attack_2", kShout, line(kVeyl, "s:45 e:110", kJab)},
      {{107}, "veyl_attack_3", kShout, line(kVeyl, "h:35 a:150", kHeave)},
      {{108}, "veyl_attack_4", kShout, line(kVeyl, "t:0 o:150", kHeave)},
      {{109}, "veyl_attack_5", kShout, line(kVeyl, "z:45 e:130 i:60", kHeave)},
      {{118, 120}, "veyl_finisher", kCall, line(kVeyl, "b er:300 n:110", kBattleCry)},
      {{110, 111}, "veyl_skarn", kCall, line(kVeyl, "s k:30 a:240 r:70 n:100", kBattleCry)},
      {{112, 113},
       "veyl_skarn_rivulen",
       kCall,
       line(kVeyl, "s:70 k:25 a:120 r:40 n r i:100 v u:60 l e:150 n", kCallLast)},
      {{114, 115}, "veyl_qilvar", kCall, line(kVeyl, "k:0 i:170 l:110 v:80 a:380 r:110", kCallLast)},
      {{116, 117},
       "veyl_embrel_blazorb",
       kCall,
       line(kVeyl, "e:80 m:50 b:15 r:35 e:60 l:45 b l:40 e:100 i:40 z o:140 r:50 b", kCallLast)},
      {{122}, "veyl_victory", kCall, line(kVeyl, "h:50 m:130 _:130 t:10 u:130 s l o:220 u:110", kScorn)},

      {{123}, "ilvra_jump_1", kBreath, line(kIlvra, "h:30 o:85 p:25", kHop)},
      {{124}, "ilvra_jump_2", kBreath, line(kIlvra, "h:35 uh:100", kHop)},
      {{125}, "ilvra_charge", kShout, line(kIlvra, "h:50 r:130 uh:200 a:340", kGathering)},
      {{126}, "ilvra_hurt_1", kShout, line(kIlvra, "uh:130 h:50", kGrunt)},
      {{127}, "ilvra_hurt_2", kShout, line(kIlvra, "a:140 h:50", kYelp)},
      {{128}, "ilvra_hurt_3", kShout, line(kIlvra, "g:10 er:120 h:50", kGrunt)},
      {{129}, "ilvra_hurt_4", kShout, line(kIlvra, "o:110 f:70", kGrunt)},
      {{130}, "ilvra_knock_back_1", kShout, line(kIlvra, "a:380 uh:130 h", kScream)},
      {{131}, "ilvra_knock_back_2", kShout, line(kIlvra, "n:50 uh:150 a:300 h", kScream)},
      {{132}, "ilvra_attack_1", kShout, line(kIlvra, "h:30 uh:120", kJab)},
      {{133}, "ilvra_attack_2", kShout, line(kIlvra, "h:30 o:130", kJab)},
      {{134}, "ilvra_attack_3", kShout, line(kIlvra, "d:15 a:150", kJab)},
      {{135}, "ilvra_attack_4", kShout, line(kIlvra, "h:35 a:180", kHeave)},
      {{136}, "ilvra_attack_5", kShout, line(kIlvra, "r:45 a:180", kHeave)},
      {{143, 146}, "ilvra_finisher", kCall, line(kIlvra, "h u:70 r:60 a:340", kBattleCry)},
      {{137, 138}, "ilvra_brakka", kCall, line(kIlvra, "b:25 r:45 a:140 k:65 a:220", kCallFirst)},
      {{139, 141}, "ilvra_vollen", kCall, line(kIlvra, "v o:180 l:90 e:170 n:110", kCallOpen)},
      {{140, 142}, "ilvra_vollen_brakka", kCall, line(kIlvra, "b:20 r:45 a:130 k:60 a:360", kBattleCry)},
      {{147}, "ilvra_victory", kCall, line(kIlvra, "h a:150 _:30 h:60 a:90 _:25 h:60 a:260", kLaugh)},

      {{148}, "birds", kAmbience, birds},
      {{149}, "wind", kAmbience, night_wind},
  };
}

struct Take {
  const Row* row;
  int number;
  std::string name;
};

// Spreads each row into one take or two. The takes keep pointers to the rows, so the table must
// outlive them and must not grow or move meanwhile.
std::vector<Take> takes_of(const std::vector<Row>& table) {
  std::vector<Take> takes;
  for (const Row& row : table) {
    takes.push_back({&row, row.numbers.own, fmt::format("snd_{}", row.name)});
    if (row.numbers.twin) takes.push_back({&row, *row.numbers.twin, fmt::format("snd_{}_enemy", row.name)});
  }
  // The table is grouped by subject, with 58 before 11, so the order by number has to be made
  // here. It is well defined only while no number occurs twice.
  std::ranges::sort(takes, {}, &Take::number);
  return takes;
}

// Carries one take from recipe to file: makes the raw signal, masters it by its kind, writes it
// and describes it. It changes neither the row nor the take, so several can be baked side by side.
BakedSound bake_take(const Take& take, const std::filesystem::path& data) {
  // A generator of its own makes a take independent of which others ran before it. It also sets
  // twins apart, as they share a recipe but not a seed.
  Random random(take.number);
  const Signal signal = master(take.row->recipe(random), take.row->kind);
  const bool compressed = take.row->kind.form == Form::ambience;
  // Stays relative to `data` in the result too, for example sounds/snd_birds.ogg or
  // sounds/snd_step.wav.
  const std::string file = fmt::format("sounds/{}.{}", take.name, compressed ? "ogg" : "wav");
  (compressed ? write_ogg : write_wav)(data / file, signal);
  return {take.number, take.name, file, signal.seconds()};
}

}  // namespace
}  // namespace sound

// Builds the table, expands it into sorted takes and bakes those in parallel. The result is in
// order of number, but an index is not a number: with 68 and 69 unused, the element at index 68 is
// number 70.
std::vector<BakedSound> bake_sounds(const std::filesystem::path& data) {
  const std::vector<sound::Row> table = sound::sound_table();
  const std::vector<sound::Take> takes = sound::takes_of(table);
  // Sized beforehand so that each call fills a slot of its own, with no lock and no reallocation,
  // and the order doesn't depend on which take finishes first.
  std::vector<BakedSound> baked(takes.size());
  // The lambda refers to locals, so parallel_for has to wait for all its calls before it returns.
  parallel_for(static_cast<int>(takes.size()), [&](int i) { baked[i] = sound::bake_take(takes[i], data); });
  return baked;
}

}  // namespace bake
