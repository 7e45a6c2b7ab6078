#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vorsa {

/// A number or a text that fills a placeholder.
class TextArgument {
public:
    TextArgument(std::integral auto number) : _value(static_cast<int64_t>(number)) {}
    TextArgument(double number) : _value(number) {}
    TextArgument(float number);
    TextArgument(std::string text) : _value(std::move(text)) {}
    TextArgument(std::string_view text) : _value(std::string(text)) {}
    TextArgument(const char* text) : _value(std::string(text)) {}

    /// A number follows the pattern (see `NumberText::Format`); a text ignores it.
    std::string ToText(std::string_view numberPattern = {}) const;

private:
    std::variant<int64_t, double, std::string> _value;
};

using TextArguments = std::vector<TextArgument>;

/// Fills the placeholders of a pattern: "{0}", with a width "{0,5}" or "{0,-5}", with a number pattern "{0:00}".
/// "{{" and "}}" are single braces. Throws `std::invalid_argument` for a lone brace or an index without an argument.
std::string FillPattern(std::string_view pattern, const TextArguments& arguments);
/// The same for a pattern from a text table, which may have been edited: one that cannot be filled is logged and
/// given back as it is.
std::string FillTextPattern(std::string_view pattern, const TextArguments& arguments);

} // namespace Vorsa
