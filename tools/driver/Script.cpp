/*
 * Reads a driver script line by line and runs each line as a command. Split cuts a line into
 * words, RunLine looks the first one up in a table, and the command takes the others from the
 * front through Arguments. Words left over at the end are an error. Failures travel as exceptions,
 * which Run wraps with the line's number and text, so the first failing line ends the script.
 */
#include "driver/Driver.h"
#include "engine/math/Saturate.h"

#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <sstream>

namespace Vorsa {
namespace {

using Words = std::span<const std::string>;

/// A text in quotes is one word, quotes included; '#' starts a comment.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    for (size_t at = line.find_first_not_of(" \t\r"); at != std::string::npos && line[at] != '#';) {
        // A quoted word runs to the last quote of the line, so the text may itself hold spaces and
        // quotes, but a line has room for just one. A '#' counts only where a word would begin:
        // a#b stays one word.
        const size_t end = line[at] == '"' ? line.rfind('"') + 1 : line.find_first_of(" \t\r", at);
        words.push_back(line.substr(at, end - at));
        at = line.find_first_not_of(" \t\r", end);
    }
    return words;
}

std::optional<double> AsNumber(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    // The whole word has to be used up, so 12px is no number. The negated comparison also turns
    // away nan, for which a plain >= 1e12 would be false.
    if (std::from_chars(word.data(), end, number).ptr != end || !(std::abs(number) < 1e12)) return std::nullopt;
    return number;
}

/// Hands out a line's arguments from the front.
class Arguments {
public:
    explicit Arguments(Words words) : _words(words) {}

    bool IsEmpty() const { return _words.empty(); }

    std::string Word() {
        if (IsEmpty()) throw std::runtime_error("an argument is missing");
        return std::exchange(_words, _words.subspan(1)).front();
    }

    double Number() {
        const std::string word = Word();
        if (const auto number = AsNumber(word)) return *number;
        throw std::runtime_error(word + " is not a number");
    }

    // A number in front is joined to the next word: the words 2 and Shop/Buy give the one target 2
    // Shop/Buy. A text such as "12" keeps its quotes here, so it is not taken for a number.
    std::string Target() {
        std::string target = Word();
        if (AsNumber(target)) target += " " + Word();
        return target;
    }

private:
    Words _words;
};

void Expect(const Driver& driver, const std::string& target, bool visible) {
    if (driver.Sees(target) != visible)
        throw std::runtime_error(target + (visible ? " is not on screen" : " is on screen"));
}

void RunUntil(Driver& driver, Arguments& arguments) {
    const std::string target = arguments.Target();
    arguments.IsEmpty() ? driver.Until(target) : driver.Until(target, arguments.Number());
}

void RunTryTap(Driver& driver, Arguments& arguments) {
    if (const std::string target = arguments.Target(); driver.CanTap(target)) driver.Tap(target);
}

void RunDrag(Driver& driver, Arguments& arguments, bool onlyIfReached) {
    const std::string target = arguments.Target();
    // The braces fix the order of the two reads, x before y; as arguments in parentheses they
    // could be evaluated either way round.
    const glm::vec2 distance{arguments.Number(), arguments.Number()};
    const double seconds = arguments.Number();
    // The check waits until all arguments are read, since a skipped drag would otherwise leave
    // words behind and RunLine would throw.
    if (!onlyIfReached || driver.CanTap(target)) driver.Drag(target, distance, seconds);
}

// The two look values come as a pair: city 30 sets the floors alone, city 30 5 2 sets all three,
// and city 30 5 fails for a missing argument.
void RunCity(Driver& driver, Arguments& arguments) {
    Driver::NewCity plan{.floors = SaturateCast<int>(arguments.Number())};
    if (!arguments.IsEmpty()) {
        plan.lookFloor = SaturateCast<int>(arguments.Number());
        plan.look = SaturateCast<int>(arguments.Number());
    }
    driver.BuildCity(plan);
}

} // namespace

// Needs at least one word; Run passes over blank lines and comments before it gets here.
void Driver::RunLine(Words words) {
    static const std::map<std::string_view, void (*)(Driver&, Arguments&)> Commands{
        {"wait", [](Driver& d, Arguments& a) { d.Wait(a.Number()); }},
        {"until", RunUntil},
        {"expect", [](Driver& d, Arguments& a) { Expect(d, a.Target(), true); }},
        {"expect-no", [](Driver& d, Arguments& a) { Expect(d, a.Target(), false); }},
        {"tap", [](Driver& d, Arguments& a) { d.Tap(a.Target()); }},
        {"try-tap", RunTryTap},
        {"drag", [](Driver& d, Arguments& a) { RunDrag(d, a, false); }},
        {"try-drag", [](Driver& d, Arguments& a) { RunDrag(d, a, true); }},
        {"back", [](Driver& d, Arguments&) { d.Back(); }},
        {"away", [](Driver& d, Arguments& a) { d.Away(a.Number()); }},
        {"clock", [](Driver& d, Arguments& a) { d.GetClock().Advance(a.Number()); }},
        {"scene", [](Driver& d, Arguments& a) { d.LoadScene(a.Word()); }},
        {"skip-tutorial", [](Driver& d, Arguments&) { d.SkipTutorial(); }},
        {"city", RunCity},
        {"ui", [](Driver& d, Arguments&) { d.PrintInterface(std::cout); }},
        {"shot", [](Driver& d, Arguments& a) { d.Shot(a.Word()); }},
        {"monkey", [](Driver& d, Arguments& a) { d.Monkey(SaturateCast<int>(a.Number())); }},
        {"stats", [](Driver& d, Arguments&) { d.PrintStats(std::cout); }},
        {"mark", [](Driver& d, Arguments& a) { d.Mark(SaturateCast<int64_t>(a.Number()), std::cout); }}};

    const auto command = Commands.find(words.front());
    if (command == Commands.end()) throw std::runtime_error("unknown command");
    Arguments arguments(words.subspan(1));
    command->second(*this, arguments);
    // This shows only after the command has run, so its effects remain.
    if (!arguments.IsEmpty()) throw std::runtime_error("too many arguments");
}

void Driver::Run(std::istream& script) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            if (const auto words = Split(line); !words.empty()) RunLine(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
        std::cout.flush();
    }
}

void Driver::Run(const std::string& script) {
    std::istringstream lines(script);
    Run(lines);
}

} // namespace Vorsa
