/*
 * Reads properties text into a table in two stages: Decode turns the bytes into UTF-16, then
 * Parser consumes that text from the front, one entry at a time. For an entry it skips to the key,
 * reads it, passes one optional separator and reads the value to the end of the logical line. Keys
 * and values become UTF-8 only when they are complete.
 */
#include "ui/localization/PropertiesUtils.h"

#include <boost/locale/encoding_utf.hpp>
#include <fmt/format.h>

#include <stdexcept>

namespace Vorsa::PropertiesUtils {

namespace {

using namespace std::literals;
using boost::locale::conv::utf_to_utf;

// Builds units byte by byte, whatever the byte order of the machine. For two-byte units in
// big-endian order, the bytes 01 02 get places 1 and 0 and make 0x0102. Bytes left over at the end
// that do not fill a unit are dropped.
template <class Unit> std::u16string DecodeUnits(std::string_view bytes, bool bigEndian) {
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (size_t i = 0; i < units.size() * sizeof(Unit); ++i) {
        const size_t place = bigEndian ? sizeof(Unit) - 1 - i % sizeof(Unit) : i % sizeof(Unit);
        units[i / sizeof(Unit)] |= static_cast<Unit>(Unit{static_cast<unsigned char>(bytes[i])} << (8 * place));
    }
    return utf_to_utf<char16_t>(units);
}

/// The text is read as UTF-16 because a pair of \u escapes may make one character.
std::u16string Decode(std::string_view bytes) {
    // The UTF-32 marks must be tested first, because the little-endian one begins with the UTF-16
    // mark FF FE. The sv suffix keeps the zero bytes in the literals.
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv))
        return DecodeUnits<char32_t>(bytes.substr(4), bytes[0] == '\0');
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return DecodeUnits<char16_t>(bytes.substr(2), bytes[0] == '\xFE');
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return utf_to_utf<char16_t>(bytes.data(), bytes.data() + bytes.size());
}

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

bool IsBlank(char16_t c) {
    return (c >= 0x2000 && c <= 0x200A) ||
           u" \t\f\v\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000"sv.find(c) != std::u16string_view::npos;
}

bool IsSeparator(char16_t c) { return c == u'=' || c == u':'; }

// Holds a view only, so the text must outlive the parser.
class Parser {
public:
    explicit Parser(std::u16string_view text) : _rest(text) {}

    void ReadInto(TextTable& table) {
        while (SkipToEntry()) {
            const std::string key = ReadUntil([](char16_t c) { return IsSeparator(c) || IsBlank(c); });
            SkipBlanks();
            // At most one separator is taken, so "a = b", "a:b" and "a b" all give the value "b",
            // while "a==b" gives "=b".
            if (!_rest.empty() && IsSeparator(_rest.front())) Take();
            SkipBlanks();

            // The predicate accepts no character, so separators and trailing blanks stay in the
            // value.
            std::string value = ReadUntil([](char16_t) { return false; });
            if (_endedInBackslash) value += '\0';
            if (!table.emplace(key, std::move(value)).second)
                throw std::runtime_error(fmt::format("The key \"{}\" is defined twice", key));
        }
    }

private:
    char16_t Take() {
        const char16_t c = _rest.front();
        _rest.remove_prefix(1);
        return c;
    }

    template <class Predicate> void SkipWhile(Predicate predicate) {
        while (!_rest.empty() && predicate(_rest.front())) Take();
    }

    bool SkipContinuation() {
        if (_rest.size() < 2 || _rest[0] != u'\\' || !IsLineEnd(_rest[1])) return false;
        // A CR LF pair counts as one line end; if only the CR were passed, the LF would end the
        // entry. The next line's indentation goes too, so "b", a backslash, a line end and "  c"
        // read as "bc".
        _rest.remove_prefix(_rest.starts_with(u"\\\r\n") ? 3 : 2);
        SkipWhile(IsBlank);
        return true;
    }

    void SkipBlanks() {
        SkipWhile(IsBlank);
        while (SkipContinuation()) {
        }
    }

    /// Passes over empty lines and comments; false at the end of the text.
    bool SkipToEntry() {
        for (SkipBlanks(); !_rest.empty(); SkipBlanks()) {
            // Comments are recognised only at the start of an entry; in a value these characters
            // are plain text. A backslash at the end of a comment does not continue it.
            if (_rest.front() == u'#' || _rest.front() == u'!')
                SkipWhile([](char16_t c) { return !IsLineEnd(c); });
            else if (IsLineEnd(_rest.front()))
                Take();
            else
                return true;
        }
        return false;
    }

    /// Reads to the end of the logical line, or to the first unescaped character that `ends` accepts.
    template <class Predicate> std::string ReadUntil(Predicate ends) {
        std::u16string text;
        while (!_rest.empty() && !IsLineEnd(_rest.front()) && !ends(_rest.front())) {
            // Must come before Take, or the backslash would be read as the escape of a line end.
            if (SkipContinuation()) continue;
            if (const char16_t c = Take(); c != u'\\')
                text += c;
            else if (_rest.empty())
                _endedInBackslash = true;
            else
                text += ReadEscape();
        }
        return utf_to_utf<char>(text);
    }

    char16_t ReadEscape() {
        const char16_t c = Take();
        if (c == u'u') return ReadCode();
        const size_t control = u"bfnrt"sv.find(c);
        // The position in the letter list picks the control character: 'n' is at 2, which gives a
        // line feed. Any other character stands for itself, so an escaped "=" can be part of a
        // key.
        return control == std::u16string_view::npos ? c : u"\b\f\n\r\t"[control];
    }

    char16_t ReadCode() {
        size_t code = 0;
        for (int i = 0; i < 4; ++i) {
            if (_rest.empty()) throw std::runtime_error("Invalid Unicode sequence: expected format \\uxxxx");
            const size_t digit = u"0123456789abcdef0123456789ABCDEF"sv.find(Take());
            if (digit == std::u16string_view::npos)
                throw std::runtime_error("Invalid Unicode sequence: illegal character");
            // Both halves of the digit list are 16 long, so 'A' at position 26 gives 10, just like
            // 'a'. The digits 00e9 add up to 14 * 16 + 9 = 233.
            code = code * 16 + digit % 16;
        }
        return static_cast<char16_t>(code);
    }

    std::u16string_view _rest;
    // Set only when the text is used up, so it can concern the last entry alone.
    bool _endedInBackslash = false;
};

} // namespace

// The decoded string is a temporary that lives until ReadInto has returned, which keeps the
// parser's view valid.
void Load(TextTable& table, std::string_view bytes) { Parser(Decode(bytes)).ReadInto(table); }

} // namespace Vorsa::PropertiesUtils
