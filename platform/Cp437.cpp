/*
 * Converts single-byte code page 437 values to Unicode, UTF-8 or a plain ASCII look-alike, and
 * converts UTF-8 text back to that code page. A 256-entry code point table serves every lookup.
 * Forward conversions index it directly. The reverse direction scans it for the decoded code
 * point. UTF-8 encoding and decoding are done by local helpers, with decoding built on
 * Utf8Decoder.
 */
#include "platform/Cp437.h"

#include <array>
#include <cstddef>

#include "platform/Utf8Decoder.h"

namespace con {

namespace {

// clang-format off
constexpr std::array<char32_t, 256> kGlyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};
// clang-format on

// ASCII stand-ins for terminals without UTF-8: accented letters by their
// base letter, shades and blocks by density, box lines by direction, symbols
// by a look-alike.
constexpr char kAsciiLow[33] = " @@****.#o#mfdd*><|!PS_|^v><L-^v";
// Indexed by the byte minus 128, so its 128 characters cover 128 through 255; the final slot is
// the string terminator.
constexpr char kAsciiHigh[129] =
    "CueaaaaceeeiiiAA"   // 128-143
    "EaAooouuyOUcLYPf"   // 144-159
    "aiounNao?--%%!<>"   // 160-175
    ".:#|++++++|+++++"   // 176-191
    "++++-++++++++-++"   // 192-207
    "+++++++++++#####"   // 208-223
    "aBGpSsutFTOd8fen"   // 224-239
    "=+><()/~o..vn2# ";  // 240-255

// Three ranges: control bytes go through kAsciiLow, printable ASCII passes unchanged, and 127 and
// above get a substitute. For example, 130 gives kAsciiHigh[2], which is 'e'.
char AsciiFor(uint8_t b) {
    if (b < 32) {
        return kAsciiLow[b];
    }
    if (b < 127) {
        return static_cast<char>(b);
    }
    return b == 127 ? '^' : kAsciiHigh[b - 128];
}

// Emits only one- to three-byte forms, which is enough for every kGlyphs entry because all are
// below U+10000. For example, U+263A becomes E2 98 BA and U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The well-formed UTF-8 character at the start of `text`: its length in
// bytes, with its code point in `code`; 0 when the bytes there are not one
// (a stray continuation, a cut or overlong sequence, a surrogate).
std::size_t DecodeUtf8(std::string_view text, char32_t& code) {
    // A fresh decoder per call means no partial sequence carries over from an earlier position.
    Utf8Decoder decoder;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (decoder.Add(static_cast<uint8_t>(text[i]))) {
            case Utf8Decoder::Step::Character: code = decoder.Code(); return i + 1;
            case Utf8Decoder::Step::More: break;
            case Utf8Decoder::Step::Stray:
            case Utf8Decoder::Step::Cut: return 0;
        }
    }
    // Text that ends mid-sequence is treated like a cut sequence.
    return 0;
}

}  // namespace

// Any uint8_t is a valid index into the 256-entry table.
char32_t Cp437ToUnicode(uint8_t byte) { return kGlyphs[byte]; }

std::string Cp437ToUtf8(uint8_t byte) {
    std::string out;
    AppendUtf8(out, kGlyphs[byte]);
    return out;
}

char Cp437ToAscii(uint8_t byte) { return AsciiFor(byte); }

int UnicodeToCp437(char32_t code) {
    // Space is answered directly as 32. The scan below starts at 1, so index 0, which also holds a
    // space, is never returned.
    if (code == U' ') {
        return ' ';
    }
    // A linear scan where the lowest matching byte wins; -1 means the code point has no byte in
    // the table.
    for (int b = 1; b < 256; ++b) {
        if (kGlyphs[b] == code) {
            return b;
        }
    }
    return -1;
}

std::string Utf8ToCp437(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        char32_t code = 0;
        std::size_t const length = DecodeUtf8(utf8, code);
        // A byte that does not start a well-formed character is copied through unchanged. Only
        // that one byte is skipped, so decoding resumes at the next byte.
        if (length == 0) {
            out += utf8.front();
            utf8.remove_prefix(1);
            continue;
        }
        utf8.remove_prefix(length);
        int const b = UnicodeToCp437(code);
        // A decoded character with no code page byte becomes '?'. For example, "é" (C3 A9) decodes
        // to U+00E9 and comes out as byte 130.
        out += static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

}  // namespace con
