/*
 * Converts between Windows-1252 bytes and the program's UTF-8 text. Reading maps every byte to a
 * character and cannot fail. Writing decodes one character at a time and puts '?' for an invalid
 * byte or a character with no byte, reporting the loss. Premier_Hors_Cp1252 and Msg_Hors_Cp1252
 * let a caller find and name that character before saving.
 */
#include "core/cp1252.h"

#include <cstdint>

namespace solidor {

namespace {

// Code points of bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined keep their own value, as Windows does.
constexpr char32_t TABLE_80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes in 1 to 4 bytes by range. 0xE9 becomes 0xC3 0xA9, since 0xE9 >> 6 = 3 and 0xE9 & 0x3F =
// 0x29.
void Ajoute_Utf8(std::string& r, char32_t c) {
    if (c < 0x80) {
        r += static_cast<char>(c);
    } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (c >> 18));
        r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int Octet_De(char32_t c) {
    // For ASCII and for 0xA0 to 0xFF the code point equals the byte. Other characters are searched
    // in TABLE_80, and -1 means no byte exists.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (TABLE_80[i] == c) return 0x80 + i;
    return -1;
}

}  // namespace

std::string Cp1252_Vers_Utf8(std::string_view octets) {
    std::string r;
    r.reserve(octets.size() + octets.size() / 8);
    std::size_t i = 0;
    while (i < octets.size()) {
        // A run of ASCII bytes is the same in UTF-8.
        std::size_t fin = i;
        while (fin < octets.size() && static_cast<unsigned char>(octets[fin]) < 0x80) ++fin;
        r.append(octets.data() + i, fin - i);
        if (fin == octets.size()) break;
        const auto b = static_cast<unsigned char>(octets[fin]);
        // Only bytes 0x80 to 0x9F need the table; from 0xA0 on, the byte is its own code point.
        Ajoute_Utf8(r, b < 0xA0 ? TABLE_80[b - 0x80] : b);
        i = fin + 1;
    }
    return r;
}

namespace {

// The character that starts at byte i of a UTF-8 text, and its length in
// bytes; an invalid or cut sequence is one byte long and not valid.
bool Decode(std::string_view t, std::size_t i, char32_t& c, std::size_t& n) {
    // The lead byte gives the length and its payload bits. A byte that cannot start a character
    // fails at once with n = 1.
    const auto b = static_cast<unsigned char>(t[i]);
    n = 1;
    if (b < 0x80) c = b;
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 2; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 3; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 4; }
    else return false;
    bool valide = i + n <= t.size();
    for (std::size_t k = 1; valide && k < n; ++k) {
        const auto s = static_cast<unsigned char>(t[i + k]);
        if ((s & 0xC0) != 0x80) valide = false;
        else c = (c << 6) | (s & 0x3F);
    }
    // A failed sequence moves the caller on by a single byte, so the following bytes are tried on
    // their own.
    if (!valide) n = 1;
    return valide;
}

}  // namespace

std::string Utf8_Vers_Cp1252(std::string_view t, bool* perte) {
    std::string r;
    r.reserve(t.size());
    if (perte) *perte = false;
    for (std::size_t i = 0; i < t.size();) {
        char32_t c = 0;
        std::size_t n = 1;
        // For example, "a" followed by a lone 0xFF byte gives "a?" and sets *perte.
        const int octet = Decode(t, i, c, n) ? Octet_De(c) : -1;
        if (octet < 0) {
            r += '?';
            if (perte) *perte = true;
        } else {
            r += static_cast<char>(octet);
        }
        i += n;
    }
    return r;
}

bool Cp1252_Contient(char32_t c) { return Octet_De(c) >= 0; }

std::optional<char32_t> Premier_Hors_Cp1252(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        char32_t c = 0;
        std::size_t n = 1;
        // An invalid sequence is reported as U+FFFD. An empty text, or one whose every character
        // can be saved, gives nullopt.
        if (!Decode(t, i, c, n)) return U'\uFFFD';
        if (!Cp1252_Contient(c)) return c;
        i += n;
    }
    return std::nullopt;
}

std::string Msg_Hors_Cp1252(char32_t c) {
    std::string car;
    Ajoute_Utf8(car, c);
    return "Le caractère « " + car + " » ne peut pas être enregistré dans le fichier de l'étude.";
}

}  // namespace solidor
