/*
 * Loads a small catalogue of sprites, fonts and sounds from a temporary folder, first whole and
 * then damaged in one place at a time. The fixture puts the listed files there, and its load
 * writes the JSON beside them before parsing. Damage must come back as a DataError whose one-line
 * message names the cause.
 */
#include "engine/catalogue.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace korvath {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr std::string_view kCatalogue = R"({
  "atlases": [{
    "name": "things",
    "pages": [{"file": "page.png", "size": [64, 32]}],
    "sprites": [
      {"name": "spr_left", "number": 7, "size": [10, 10], "origin": [2, 10], "density": 2,
       "mask": [0, 0, 9, 9], "frames": [[0, 50, 20, 14, 12, 2, 8]]},
      {"name": "spr_right", "mirror_of": "spr_left", "size": [10, 10], "origin": [8, 10], "density": 2,
       "mask": [0, 0, 9, 9], "frames": []}],
    "fonts": [{"name": "fnt", "density": 1, "line_height": 12, "glyphs": [
      {"code": 65, "advance": 5, "frame": [0, 1, 1, 4, 8, 0, 2]},
      {"code": 1046, "advance": 9, "frame": [0, 7, 1, 8, 8, 0, 2]}]}]
  }],
  "sounds": [{"number": 3, "name": "snd", "file": "sound.wav", "seconds": 1.5}]
})";

class CatalogueTest : public testing::Test {
 protected:
  CatalogueTest() {
    // Empty files are enough: loading wants them to exist but does not decode them.
    folder_.write("page.png", "");
    folder_.write("sound.wav", "");
  }

  Catalogue load(std::string_view text) const {
    folder_.write("catalogue.json", text);
    return Catalogue::load(folder_.path());
  }

  TemporaryFolder folder_;
};

auto is_refused_naming(const std::string& cause) {
  return ThrowsMessage<DataError>(AllOf(HasSubstr("catalogue.json"), HasSubstr(cause), Not(HasSubstr("\n"))));
}

TEST_F(CatalogueTest, FindsWhatItListsAndNamesWhatItLacks) {
  const Catalogue catalogue = load(kCatalogue);
  const Sprite& left = catalogue.sprite(7);
  const Sprite& right = catalogue.sprite("spr_right");
  // The frame is 14 by 12 pixels, placed 2 and 8 in; at density 2 that is 7 by 6, placed 1 and 4
  // in. Taking off the origin (2, 10) gives -1 and -6.
  EXPECT_EQ(left.area(left.frames.at(0)), (Rect{-1, -6, 7, 6}));
  // Mirrored, the frame spans 2 to 9 of the 10 units, and 2 - 8 = -6.
  EXPECT_EQ(right.area(right.frames.at(0)), (Rect{-6, -6, 7, 6}));
  // The question mark has no glyph and the last byte is a cut-off character; neither adds width.
  EXPECT_EQ(catalogue.font("fnt").width("AЖ?A\xE2"), 5 + 9 + 5);
  EXPECT_EQ(catalogue.sound("snd").number, 3);
  EXPECT_THAT([&] { catalogue.sprite("spr_other"); }, ThrowsMessage<DataError>(HasSubstr("spr_other")));
}

TEST_F(CatalogueTest, DamageIsRefusedInOneLineThatNamesTheCause) {
  // The sprite's frame ends at 50 + 14 = 64 and 20 + 12 = 32, exactly on the page's edges, so a
  // page smaller by one pixel is refused.
  const struct {
    std::string sound;
    std::string damaged;
    std::string cause;
  } cases[] = {
      {"\"atlases\"", "\"maps\"", "atlases"},
      {"page.png", "other.png", "other.png is missing"},
      {"sound.wav", ".", "is missing"},
      {"[64, 32]", "[64, 0]", "out of range"},
      {"[64, 32]", "[64, 1e30]", "out of range"},
      {"[64, 32]", "\"large\"", "string"},
      {"[64, 32]", "[63, 32]", "outside its page"},
      {"[64, 32]", "[64, 31]", "outside its page"},
      {"[0, 50,", "[1, 50,", "on no page"},
      {"[0, 50,", "[0, -1,", "out of range"},
      {"12, 2, 8]", "12]", "out of range"},
      {"\"density\": 2", "\"density\": 0", "out of range"},
      {"of\": \"spr_left", "of\": \"spr_right", "no sprite spr_right"},
  };
  for (const auto& [sound, damaged, cause] : cases) {
    std::string text(kCatalogue);
    // Just the first match is replaced, and a text that the catalogue does not contain would make
    // replace throw.
    text.replace(text.find(sound), sound.size(), damaged);
    EXPECT_THAT([&] { load(text); }, is_refused_naming(cause)) << damaged;
  }
}

TEST_F(CatalogueTest, AFileThatIsMissingCutShortOrNoCatalogueIsRefused) {
  // This goes first, as the fixture's load leaves a catalogue.json in the folder.
  EXPECT_THAT([&] { Catalogue::load(folder_.path()); }, is_refused_naming("cannot open"));
  // The run of brackets nests 100,000 deep, which must end in a refusal and not in an exhausted
  // stack.
  for (const std::string& text : {std::string(), std::string(kCatalogue.substr(0, 300)), std::string("[]"),
                                  std::string("\x89PNG\r\n"), std::string(100'000, '[')}) {
    EXPECT_THAT([&] { load(text); }, is_refused_naming("cannot use")) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace korvath
