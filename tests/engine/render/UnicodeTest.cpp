/*
 * Checks the conversion between UTF-8 and codepoints and the test for right-to-left characters.
 * Valid text must survive decoding and encoding unchanged, while bad input turns into U+FFFD in
 * either direction instead of stopping the conversion. The classification cases separate strong
 * right-to-left characters from digits, spaces and Latin letters.
 */
#include <gtest/gtest.h>

#include "engine/render/Unicode.h"

namespace engine {
namespace {

TEST(UnicodeTest, DecodesAndEncodesEveryUtf8Length) {
    const std::string text = "a\u00e9\u05e9\u0645\u20ac\U0001F425";  // 1, 2, 2, 2, 3 and 4 bytes
    const std::u32string codepoints = DecodeUtf8(text);
    EXPECT_EQ(codepoints, (std::u32string{U'a', 0xE9, 0x5E9, 0x645, 0x20AC, 0x1F425}));
    EXPECT_EQ(EncodeUtf8(codepoints), text);
}

TEST(UnicodeTest, BadBytesAndCodepointsBecomeReplacementCharacters) {
    // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              (std::u32string{U'a', 0xFFFD, U'b'}));
    // One replacement stands for each bad byte, not for each broken sequence: two bytes of a
    // three-byte character give two.
    EXPECT_EQ(DecodeUtf8("\xe2\x82"), (std::u32string{0xFFFD, 0xFFFD}));              // cut-off sequence
    EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));  // encoded surrogate
    // D800 is a surrogate and 110000 lies just past the last codepoint, 10FFFF. Neither has a
    // UTF-8 form.
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000, U'x'}), "\uFFFD\uFFFDx");
}

TEST(UnicodeTest, RtlCharactersAreTheStrongRightToLeftLetters) {
    struct Case {
        char32_t codepoint;
        bool rtl;
    };
    const Case cases[] = {
        {0x05E9, true},                                    // Hebrew shin
        {0x0645, true},                                    // Arabic meem
        {0xFEFB, true},                                    // lam-alef ligature (presentation form)
        {U'a', false},   {U'1', false},  {0x0661, false},  // Arabic-Indic digit one: a number, not a letter
        {U' ', false},   {0x200F, true},                   // the right-to-left mark is strong too
        {0x200E, false},                                   // left-to-right mark
    };
    for (const Case& c : cases) {
        // The cast makes a failure print the codepoint as a hex number.
        EXPECT_EQ(IsRtlChar(c.codepoint), c.rtl) << std::hex << static_cast<unsigned>(c.codepoint);
    }
    EXPECT_TRUE(ContainsRtl("Farm \u05D7\u05D5\u05D5\u05D4"));
    EXPECT_TRUE(ContainsRtl("123 \u0645"));
    EXPECT_FALSE(ContainsRtl("Farm 123 (\u00e9)"));
    EXPECT_FALSE(ContainsRtl(""));
}

}  // namespace
}  // namespace engine
