/*
 * Checks the save format in both directions: records become text and then framed bytes, and bytes
 * are unwrapped and parsed again or refused with a reason. A frame is a fixed head, the text's
 * length, the text and one end byte. The expected bytes are spelled out by hand, so the writer and
 * the reader cannot pass by sharing one mistake.
 */
#include "state/save_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "state/save_files.h"
#include "state/saved_records.h"

namespace game {
namespace {

// Takes ints because 0xFF does not fit a signed char without a cast. Zero bytes are kept, since
// std::string stores its length.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

const std::string kHead = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00});

TEST(SaveFormat, AnOwnedEntryIsTheThirtyTwoByteTextInAFiftySixByteFile) {
  PlayerData data;
  data.isget = true;
  data.now = 12;
  data.star = 3;
  const std::string text = SaveText(data);
  EXPECT_EQ(text, R"({"isget":true,"now":12,"star":3})");
  const std::string file = SaveBytes(data);
  // 22 head bytes, one length byte (0x20 is 32), 32 bytes of text and the end byte 0x0B make 22 +
  // 1 + 32 + 1 = 56.
  EXPECT_EQ(file, kHead + Bytes({0x20}) + text + Bytes({0x0B}));
  EXPECT_EQ(file.size(), 56u);
}

struct LengthCase {
  std::size_t length;
  std::string prefix;
};

TEST(SaveFormat, TheTextsLengthTakesSevenBitsAByteLowBitsFirst) {
  // 200 is 128 + 72: the low seven bits, 72 (0x48), go first with the high bit set to say that
  // more follows, which gives 0xC8; the remaining 1 goes second. 127 is the longest text with a
  // one-byte length.
  for (const auto& c :
       {LengthCase{0, Bytes({0x00})}, LengthCase{127, Bytes({0x7F})}, LengthCase{128, Bytes({0x80, 0x01})},
        LengthCase{200, Bytes({0xC8, 0x01})}, LengthCase{16384, Bytes({0x80, 0x80, 0x01})}}) {
    const std::string text(c.length, 'a');
    const std::string file = WrapSaveText(text);
    EXPECT_EQ(file.substr(kHead.size(), c.prefix.size()), c.prefix) << c.length;
    EXPECT_EQ(file.size(), kHead.size() + c.prefix.size() + c.length + 1) << c.length;
    std::string why;
    // For length 0 a success must hold an empty text, which is not equal to the empty optional of
    // a refusal.
    EXPECT_EQ(UnwrapSaveText(file, why), text) << c.length << ": " << why;
  }
}

TEST(SaveFormat, FilesAreNamedByCatalogueAndDecimalIndexInTheSaveFolder) {
  EXPECT_EQ(SavePath(EntryFile(kFighterFiles, 12)), "game_saveData/pl12.txt");
  EXPECT_EQ(EntryFile(kScrollFiles, 0), "mj0.txt");
  EXPECT_EQ(EntryFile(kSummonFiles, 7), "tl7.txt");
  EXPECT_EQ(SavePath(kBagFile), "game_saveData/bag.txt");
}

TEST(SaveFormat, KeysAreEveryFieldOnceInDeclaredOrderWithoutSpaces) {
  Bag bag;
  bag.bgm = {true, false};
  bag.塔1 = true;
  const std::string text = SaveText(bag);
  EXPECT_EQ(text.find(' '), std::string::npos);
  EXPECT_NE(text.find("\"塔1\":true"), std::string::npos);  // written as UTF-8, not escaped
  EXPECT_NE(text.find("\"bgm\":[true,false]"), std::string::npos);
  const engine::Data data = engine::Data::parse(text);
  const auto& fields = engine::ValueInfo<Bag>().fields;
  // Stops the test on a mismatch, because the loop below indexes the fields by position in the
  // parsed table.
  ASSERT_EQ(data.size(), fields.size());
  std::size_t i = 0;
  for (auto it = data.begin(); it != data.end(); ++it, ++i) EXPECT_EQ(it.key(), fields[i].name);
  EXPECT_EQ(fields.front().name, "coin1");
  EXPECT_EQ(fields.back().name, "cover");
}

TEST(SaveFormat, PositionsAreTablesOfXYZ) {
  KeyBorad keys;
  keys.bu = {{1.5f, -2, 0}};
  const std::string text = SaveText(keys);
  EXPECT_NE(text.find(R"("bu":[{"x":1.5,"y":-2.0,"z":0.0}])"), std::string::npos) << text;
}

TEST(SaveFormat, FloatsPrintAsNumbersThatReadBackToTheSameFloat) {
  auto round_trip = [](float value) {
    const std::string text = engine::Data(value).dump();
    const engine::Data back = engine::Data::parse(text);
    EXPECT_TRUE(back.is_number()) << text;
    // Compares bits because 0.0f == -0.0f is true and would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.get<float>()), std::bit_cast<std::uint32_t>(value)) << text;
  };
  for (float value : {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 16777217.0f, 34000.0f, 1e-45f, 1.17549435e-38f,
                      7.0385307e-26f, std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()})
    round_trip(value);
  std::mt19937 bits(7);
  for (int n = 0; n < 30000; ++n) {
    // The generator's result type may be wider than 32 bits, and bit_cast needs equal sizes.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(value)) round_trip(value);
  }
}

struct BadFile {
  const char* name;
  std::string bytes;
};

std::string Framed(const std::string& text) { return WrapSaveText(text); }

std::vector<BadFile> BadFiles() {
  const std::string good = Framed(R"({"coin1":5})");
  std::string wrong_length = good;
  wrong_length[kHead.size()] = 0x30;
  std::string bad_head = good;
  bad_head[0] = 0x01;
  // From "not_json" on, the frames are left as WrapSaveText made them, so the fault lies in the
  // text: no JSON, a list, nesting without end, or a size beyond kMaxSaveBytes.
  return {
      {"empty", ""},
      {"cut_short", good.substr(0, good.size() - 3)},
      {"header_only", kHead},
      {"wrong_length", wrong_length},
      {"trailing_bytes", good + "x"},
      {"no_end_mark", good.substr(0, good.size() - 1) + "x"},
      {"other_header", bad_head},
      {"endless_length", kHead + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
      {"plain_text", R"({"coin1":5})"},
      {"not_json", Framed("coin1=5")},
      {"not_a_table", Framed("[1,2,3]")},
      {"nested_without_end", Framed(R"({"coin1":)" + std::string(100000, '['))},
      {"huge", Framed(R"({"coin1":5,"x":")" + std::string(kMaxSaveBytes, 'z') + R"("})")},
  };
}

TEST(SaveFormat, AnythingButAWholeFrameAroundOneJsonTableIsRefusedWithAReason) {
  for (const auto& bad : BadFiles()) {
    std::string why;
    std::optional<std::string> text = UnwrapSaveText(bad.bytes, why);
    // Either step may refuse, but whichever does must leave its reason in why.
    if (text) {
      EXPECT_FALSE(ParseSaveText(*text, why)) << bad.name;
    }
    EXPECT_FALSE(why.empty()) << bad.name;
  }
}

TEST(SaveFormat, BracketsInsideStringsDoNotCountAsNesting) {
  std::string why;
  // The escaped quote does not end the string, so the braces after it are still text; a scan that
  // missed the escape would count them as nesting.
  EXPECT_TRUE(ParseSaveText(R"({"a":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{{{{{{{{{{{{{{{{{{{{{"})", why))
      << why;
}

}  // namespace
}  // namespace game
