// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <cstdint>
#include <vector>

namespace quotello {

namespace {

// One code point of UTF-8 text and the bytes it takes; a byte that starts
// no valid sequence is U+FFFD on its own.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

CodePoint Decode(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) return {first, 1};
    std::size_t length = 0;
    char32_t value = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2, value = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3, value = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4, value = first & 0x07;
    } else {
        return {0xFFFD, 1};
    }
    if (at + length > s.size()) return {0xFFFD, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0xFFFD, 1};
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    return {value, length};
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Marks that belong to the character before them: combining diacritics of
// the common scripts, variation selectors, skin tones and tags.
bool Extends(char32_t c) {
    return In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || In(c, 0x0591, 0x05BD) || c == 0x05BF ||
           In(c, 0x05C1, 0x05C2) || In(c, 0x05C4, 0x05C5) || c == 0x05C7 || In(c, 0x0610, 0x061A) ||
           In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) || In(c, 0x06DF, 0x06E4) ||
           In(c, 0x06E7, 0x06E8) || In(c, 0x06EA, 0x06ED) || In(c, 0x0900, 0x0903) || In(c, 0x093A, 0x093C) ||
           In(c, 0x093E, 0x094F) || In(c, 0x0951, 0x0957) || In(c, 0x0962, 0x0963) || In(c, 0x1AB0, 0x1AFF) ||
           In(c, 0x1DC0, 0x1DFF) || In(c, 0x20D0, 0x20FF) || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) ||
           In(c, 0x1F3FB, 0x1F3FF) || In(c, 0xE0020, 0xE007F) || In(c, 0xE0100, 0xE01EF) || c == 0x200D;
}

bool RegionalIndicator(char32_t c) {
    return In(c, 0x1F1E6, 0x1F1FF);
}

// Characters that would change how the rest of the message runs: explicit
// directional embeddings, overrides and isolates; and control characters.
bool Unsafe(char32_t c) {
    // U+202A to U+202E, U+2066 to U+2069, their digits grouped as the
    // Unicode blocks are.
    return In(c, 0x20'2A, 0x20'2E) || In(c, 0x20'66, 0x20'69) || c < 0x20 || In(c, 0x7F, 0x9F);
}

// The text as characters, each the code points that belong together.
std::vector<std::vector<char32_t>> Characters(std::string_view text) {
    std::vector<std::vector<char32_t>> characters;
    bool joined = false;  // the last was a zero-width joiner
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint cp = Decode(text, at);
        at += cp.length;
        const bool pair = !characters.empty() && RegionalIndicator(cp.value) && characters.back().size() == 1 &&
                          RegionalIndicator(characters.back().front());
        if (!characters.empty() && (Extends(cp.value) || joined || pair)) {
            characters.back().push_back(cp.value);
        } else {
            characters.push_back({cp.value});
        }
        joined = cp.value == 0x200D;
    }
    return characters;
}

// A separator named in words as well as shown, since a lone tick mark in
// quotes is hard to make out: "das Komma „,“", "ein Leerzeichen".
std::string SeparatorName(std::string_view separator) {
    if (separator == ",") return "das Komma „,“";
    if (separator == ".") return "der Punkt „.“";
    if (separator == "'") return "der Apostroph „'“";
    if (separator == " ") return "ein Leerzeichen";
    return "das Zeichen " + Quoted(separator);
}

// Every name above begins with an ASCII letter.
std::string Capitalized(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

std::string Example(Unit unit, const NumberFormat& format) {
    // Only what a keyboard types.
    const NumberFormat typed = TypedFormat(format);
    const std::string& dec = typed.decimal;
    const std::string& grp = typed.group;
    if (unit == Unit::Percent) {
        return "Bitte geben Sie einen Prozentsatz ein, zum Beispiel " + Quoted("19") + ", " + Quoted("7") + " oder " +
               Quoted("7" + dec + "5") + ". Ein negativer Prozentsatz beginnt mit einem Minuszeichen, zum Beispiel " +
               Quoted("-5") + ".";
    }
    const auto grouped = [&](std::string_view group) {
        std::string number = "1";
        number += group;
        number += "234" + dec + "56";
        return Quoted(number);
    };
    std::string hint = "Bitte geben Sie einen Betrag ein, zum Beispiel " + Quoted("1234" + dec + "56");
    if (PointGroups(format)) {
        // A point is read as a group too: both are named.
        hint += ", " + grouped(grp) + " oder " + grouped(".") + ". " + Capitalized(SeparatorName(dec)) +
                " trennt die Nachkommastellen ab, " + SeparatorName(grp) + " oder " + SeparatorName(".") +
                " steht nur zwischen Dreiergruppen von Ziffern vor ihm.";
    } else if (!grp.empty()) {
        hint += " oder " + grouped(grp) + ". " + Capitalized(SeparatorName(dec)) + " trennt die Nachkommastellen ab, " +
                SeparatorName(grp) + " steht nur zwischen Dreiergruppen von Ziffern vor ihm.";
    } else {
        hint += ". " + Capitalized(SeparatorName(dec)) + " trennt die Nachkommastellen ab.";
    }
    return hint + " Ein negativer Betrag beginnt mit einem Minuszeichen, zum Beispiel " + Quoted("-12" + dec + "50") +
           ".";
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string quoted = "„";
    quoted += text;
    quoted += "“";
    return quoted;
}

std::string TypedExcerpt(std::string_view text) {
    constexpr std::size_t kMaxCharacters = 40;
    const std::vector<std::vector<char32_t>> characters = Characters(TrimWhitespace(text));
    std::string excerpt;
    for (std::size_t i = 0; i < characters.size() && i < kMaxCharacters; ++i) {
        for (const char32_t c : characters[i]) {
            if (c == U'\n' || c == U'\r' || c == U'\t' || c == 0x20'28 || c == 0x20'29) {  // U+2028, U+2029
                excerpt += ' ';
            } else {
                Append(excerpt, Unsafe(c) ? 0xFFFD : c);
            }
        }
    }
    if (characters.size() > kMaxCharacters) excerpt += "…";
    return Quoted(excerpt);
}

std::string InputErrorMessage(std::string_view fieldName, Unit unit, std::string_view text, Problem problem,
                              const NumberFormat& format) {
    const std::string field = Quoted(fieldName);
    switch (problem) {
        case Problem::NotANumber:
            if (TrimWhitespace(text).empty()) return "Das Feld " + field + " ist leer.\n\n" + Example(unit, format);
            return TypedExcerpt(text) + " ist " +
                   (unit == Unit::Euro ? "kein gültiger Betrag" : "kein gültiger Prozentsatz") + " im Feld " + field +
                   ".\n\n" + Example(unit, format);
        case Problem::OutOfRange:
            return "Die Zahl im Feld " + field + " ist zu groß, um damit zu rechnen.\n\nBitte prüfen Sie die Eingabe.";
        case Problem::ZeroDivisor:
            // Only the rate field and the gross salary divide.
            return unit == Unit::Percent
                       ? "Das Feld " + field +
                             " darf nicht -100 % sein: Der Kaufpreis müsste durch null geteilt werden."
                       : "Das Feld " + field + " darf nicht null sein: Die Anteile müssten durch null geteilt werden.";
        case Problem::ResultTooLarge:
            return "Mit dem Wert im Feld " + field +
                   " wäre das Ergebnis zu groß, um es anzuzeigen.\n\nBitte prüfen Sie die Eingabe.";
    }
    return {};
}

std::string TooLongMessage(std::string_view fieldName, std::size_t length, std::size_t maxLength,
                           const NumberFormat& format) {
    return "Der Text für das Feld " + Quoted(fieldName) + " wäre " + CountText(length, format) +
           " Zeichen lang: zu lang für eine Zahl. Das Feld nimmt höchstens " + CountText(maxLength, format) +
           " Zeichen auf und behält, was es hatte.";
}

}  // namespace quotello
