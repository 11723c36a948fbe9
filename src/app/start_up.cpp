/*
 * Flips the game's own debug flag through a reference, and initializes the interstitials before
 * requesting one, ahead of the second network.
 */
#include "app/start_up.h"

namespace korvath {

void Initialization::step() {
  if (system_.kind() == SystemKind::android) system_.keep_awake();
  if (input_.pressed(Key::debug_toggle)) game_debug_ = !game_debug_;
}

void start_advertisements(Advertisements& advertisements) {
  advertisements.initialize_interstitials(KORVATH_AD_UNIT_ID);
  advertisements.request_interstitial();
  advertisements.initialize_second_network(KORVATH_AD_APPLICATION_ID, KORVATH_AD_ZONE_ID, KORVATH_AD_ZONE_ID);
}

}  // namespace korvath
