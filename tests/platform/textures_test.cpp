/*
 * Checks when atlases are loaded and dropped, that pages keep their exact colors on the way to the
 * screen, and what is reported for a damaged one. Pages load while a frame is drawn, so the tests
 * fill list_, draw, and then look at the textures, the screenshot or the error. Some rewrite or
 * remove pages in card_.folder to change what a later load would find.
 */
#include <gmock/gmock.h>

#include "engine/world.h"
#include "platform/offscreen_display.h"
#include "platform/render/high_color.h"
#include "platform/test_card.h"

namespace korvath {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class TexturesTest : public testing::Test {
 protected:
  std::vector<std::string> loaded_after_a_frame() {
    display_.renderer.draw(list_, kCanvasSize);
    std::vector<std::string> atlases{"cards", "second", "third"};
    std::erase_if(atlases, [&](const auto& atlas) { return !display_.renderer.textures().is_loaded(atlas); });
    return atlases;
  }

  TestCard card_;
  OffscreenDisplay display_{card_.catalogue};
  DrawList list_;
};

TEST_F(TexturesTest, ARoomsAtlasesLastWhileItIsShownOrSaved) {
  World world([&](RoomId room) { world.room().atlases = {room == RoomId::rm_stage ? "cards" : "second"}; });
  const auto loaded_in = [&](RoomId room) {
    world.enter(room);
    world.draw(list_);
    return loaded_after_a_frame();
  };
  EXPECT_THAT(loaded_in(RoomId::rm_stage), ElementsAre("cards"));
  // The room doesn't name this atlas; drawing from it loads it, and it then stays until the room
  // is left.
  list_.sprite(card_.catalogue.sprite("spr_third"), 0, {});
  EXPECT_THAT(loaded_after_a_frame(), ElementsAre("cards", "third"));
  world.draw(list_);
  EXPECT_THAT(loaded_after_a_frame(), ElementsAre("cards", "third"));

  world.room().persistent = true;
  remove(card_.folder / "cards.png");  // so that loading it again would fail
  EXPECT_THAT(loaded_in(RoomId::rm_pause_menu), ElementsAre("cards", "second"));
  EXPECT_THAT(loaded_in(RoomId::rm_stage), ElementsAre("cards"));
  world.room().persistent = false;
  EXPECT_THAT(loaded_in(RoomId::rm_main_menu), ElementsAre("second"));
}

TEST_F(TexturesTest, EveryLevelOfAPageComesOutAsPaintedWhetherOrNotFiveBitsWouldDo) {
  Bitmap page({34, 34});
  for (const int off_level : {0, 3}) {
    for (int level = 0; level < 32; ++level) {
      // Spreads five bits over eight by repeating the top three: 1 gives 8, 16 gives 132 and 31
      // gives 255. The complement is such a value too, but an off_level of 3 is not.
      const auto value = static_cast<std::uint8_t>(level << 3 | level >> 2);
      page.at(1 + level, 1) = {value, static_cast<std::uint8_t>(255 - value),
                               static_cast<std::uint8_t>(off_level), 255};
    }
    EXPECT_EQ(fits_high_color(page), off_level == 0);
    write_png(page, card_.folder / "second.png");
    list_.clear();
    // The frame starts at texel (1, 1), so positions on the screen and on the page are the same.
    list_.sprite(card_.catalogue.sprite("spr_second"), 0, {1, 1});
    // A new renderer has no page loaded yet and so reads the file just written.
    Renderer(card_.catalogue).draw(list_, kCanvasSize);
    const Bitmap screen = display_.window.screenshot();
    for (int x = 1; x <= 32; ++x) EXPECT_EQ(screen.at(x, 1), page.at(x, 1)) << x;
  }
}

TEST_F(TexturesTest, ADamagedPageIsNamedWithItsFault) {
  const std::string whole = card_.folder.read("second.png");
  // The last case is a whole picture, but of 2011 x 1003 where the catalogue says 34 x 34.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Read Error"},
      {"this is no picture", "Not a PNG"},
      {whole.substr(0, whole.size() - 30), "Read Error"},
      {card_.folder.read("cards.png"), "size"},
  };
  list_.sprite(card_.catalogue.sprite("spr_second"), 0, {});
  // A failed load must not be remembered, or the next contents would not be read.
  for (const auto& [contents, fault] : cases) {
    card_.folder.write("second.png", contents);
    EXPECT_THAT([&] { loaded_after_a_frame(); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr("second.png"), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace korvath
