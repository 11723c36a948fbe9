#pragma once

#include "sounds/signal.h"

// Each element has a mark of its own: wind whistles and spins, fire roars and pops, lightning buzzes and
// snaps, earth booms and clatters, and healing alone is a chord.
namespace bake::sound {

Signal wind_gather(Random& random);
Signal wind_grind(Random& random);
Signal whirlstar_spin_up(Random& random);
Signal whirlstar_storm(Random& random);
Signal whirlstar_blades(Random& random);

// One gust. The fireball loops it, so it roars until just before its end.
Signal flame(Random& random);
Signal explosion(Random& random);

Signal lightning_gather(Random& random);
Signal lightning_run(Random& random);
Signal lightning_strike(Random& random);
Signal beast_storm(Random& random);
Signal beast_roar(Random& random);
Signal thunderbolt(Random& random);
Signal thunder_clap(Random& random);

Signal earth_uppercut(Random& random);
Signal earth_leap(Random& random);
Signal earth_crack(Random& random);
Signal earth_rubble(Random& random);

Signal healing(Random& random);

}  // namespace bake::sound
