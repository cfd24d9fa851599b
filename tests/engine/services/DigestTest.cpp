/*
 * Checks MD5, SHA-256, HMAC-SHA-256, hex and Base64 against published vectors and against each
 * other. The hash checks compare lowercase hex text, and one HMAC test ties the raw-byte result to
 * the hex one. The Base64 tests go through encoding and decoding, then through input that must be
 * refused, where the result is empty and the optional flag is false.
 */
#include <gtest/gtest.h>

#include "engine/services/Digest.h"

namespace engine {
namespace {

// Builds the keys and messages that are one byte repeated, such as twenty times 0x0b.
std::string Bytes(std::size_t n, unsigned char value) {
    return std::string(n, static_cast<char>(value));
}

// RFC 1321, appendix A.5.
TEST(Digest, Md5Rfc1321Suite) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(Md5Hex("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
    // 62 characters fit in one 64-byte block, but the end marker and the 8-byte length do not, so
    // padding spills into a second block.
    EXPECT_EQ(Md5Hex("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    // 80 characters, so the message itself is longer than one block.
    EXPECT_EQ(Md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(Digest, Sha256) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// RFC 4231, section 4.
TEST(Digest, HmacSha256Rfc4231) {
    EXPECT_EQ(HmacSha256Hex(Bytes(20, 0x0b), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(HmacSha256Hex(Bytes(20, 0xaa), Bytes(50, 0xdd)),
              "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe");
    std::string key4;
    // The key is the 25 bytes 0x01 to 0x19 in rising order.
    for (int i = 1; i <= 25; ++i) key4 += static_cast<char>(i);
    EXPECT_EQ(HmacSha256Hex(key4, Bytes(50, 0xcd)),
              "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b");
    // Test case 5 is truncated to 128 bits.
    EXPECT_EQ(HmacSha256Hex(Bytes(20, 0x0c), "Test With Truncation").substr(0, 32),
              "a3b6167473100ee06e0c796c2955552b");
    // SHA-256 works on 64-byte blocks, and HMAC replaces a longer key, here 131 bytes, with its
    // hash.
    EXPECT_EQ(HmacSha256Hex(Bytes(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    EXPECT_EQ(
        HmacSha256Hex(Bytes(131, 0xaa),
                      "This is a test using a larger than block-size key and a larger than block-size data. "
                      "The key needs to be hashed before being used by the HMAC algorithm."),
        "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2");
}

TEST(Digest, HmacRawBytesMatchHex) {
    const std::string raw = HmacSha256("Jefe", "what do ya want for nothing?");
    // An assertion that ends the test, since the next line reads the first byte.
    ASSERT_EQ(raw.size(), 32u);
    EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0x5b);
    EXPECT_EQ(HexEncode(raw), HmacSha256Hex("Jefe", "what do ya want for nothing?"));
    EXPECT_EQ(HmacSha256("", "").size(), 32u);
    // The length is given because the string starts with a zero byte, where a plain literal would
    // end.
    EXPECT_EQ(HexEncode(std::string("\x00\xff\x10", 3)), "00ff10");
}

// RFC 4648, section 10.
TEST(Digest, Base64Rfc4648Vectors) {
    // The lengths run through all three remainders: one byte left over gives two padding signs,
    // two give one, none gives none.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        bool ok = false;
        EXPECT_EQ(Base64Decode(encoded, &ok), plain);
        EXPECT_TRUE(ok) << encoded;
    }
}

TEST(Digest, Base64BinaryRoundTrip) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // Steps of 37 give lengths 0, 37, 74 and so on, whose remainders by 3 are 0, 1, 2 in turn, so
    // each kind of padding is met with binary data.
    for (std::size_t n = 0; n <= all.size(); n += 37) {
        const std::string part = all.substr(0, n);
        bool ok = false;
        EXPECT_EQ(Base64Decode(Base64Encode(part), &ok), part);
        EXPECT_TRUE(ok);
    }
    // These bytes split into the six-bit values 62, 63 and 60, which are +, / and 8: the two signs
    // of the standard alphabet that its URL form replaces.
    EXPECT_EQ(Base64Encode(std::string("\xfb\xff", 2)), "+/8=");
}

TEST(Digest, Base64SkipsWhitespace) {
    bool ok = false;
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy\n", &ok), "foobar");
    EXPECT_TRUE(ok);
}

TEST(Digest, Base64InvalidInputGivesEmptyAndNotOk) {
    // Among these are a missing padding sign, padding in the middle, a sign outside the alphabet,
    // data after the padding and the URL alphabet's - and _.
    for (const char* bad : {"Zm9", "Zm=v", "Zm9v!", "====", "Z===", "Zg=", "Zg==Zg==", "Zm9v-_", "Zg==="}) {
        // Starts as true, so the check passes only if the decoder itself writes false.
        bool ok = true;
        EXPECT_EQ(Base64Decode(bad, &ok), "") << bad;
        EXPECT_FALSE(ok) << bad;
    }
    EXPECT_EQ(Base64Decode("%%%%"), "");  // ok is optional
}

}  // namespace
}  // namespace engine
