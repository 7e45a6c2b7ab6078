/*
 * Checks the texts of the game from file to screen without starting a stage: the parser for
 * properties files, the helper that gathers a language's files into one table, and the filling of
 * placeholders. The last test runs over the real content and holds each language against English.
 * Faults are expected to stay small: what was read before one is kept, and it is reported rather
 * than hidden.
 */
#include "core/text/TextPattern.h"
#include "engine/content/ContentLibrary.h"
#include "platform/Files.h"
#include "support/TempFolder.h"
#include "ui/localization/TextHelper.h"

#include "engine/scene/PerRun.h"

#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <set>

namespace Vorsa {
namespace {

using namespace std::literals;
using namespace testing;

TEST(Properties, ReadsEveryFormOfALine) {
    const std::vector<std::pair<std::string, TextTable>> cases{
        {"a = 1\n  b:2\rc 3\r\n\nd\n=", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", ""}, {"", ""}}},
        {"a\\=b\\ c = = d ", {{"a=b c", "= d "}}},
        {"# one\\\n ! two\nkey = a # b", {{"key", "a # b"}}},
        {"msg = one \\\r\n    two\\\n\nnext=1", {{"msg", "one two"}, {"next", "1"}}},
        {"k=\\u00e9\\u00E9\\uD83D\\uDE00\\t\\n\\q", {{"k", "éé\U0001F600\t\nq"}}},
        {"\xEF\xBB\xBF\u00A0k\u2003ñ", {{"k", "ñ"}}},
        {"\xFE\xFF\0k\0=\0\xF1"s, {{"k", "ñ"}}},
        {"\xFF\xFE\0\0k\0\0\0"s, {{"k", ""}}},
        {"k=v\\", {{"k", "v\0"s}}},
    };
    for (const auto& [bytes, expected] : cases) {
        TextTable table;
        PropertiesUtils::Load(table, bytes);
        EXPECT_EQ(table, expected) << bytes;
    }
}

TEST(Properties, StopsAtAFaultAndKeepsWhatCameBefore) {
    // Each text begins with a good line. In the third case the repeated key is the fault: the
    // first value stays, and c is not read.
    for (const auto& [line, message] : {std::pair("b=\\u00g9\nc=3", "illegal character"),
                                        std::pair("b=\\u00", "expected format"), std::pair("a=2\nc=3", "twice")}) {
        TextTable table;
        const std::string text = "a=1\n"s + line;
        EXPECT_THAT([&] { PropertiesUtils::Load(table, text); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        EXPECT_THAT(table, ElementsAre(Pair("a", "1")));
    }
}

TEST(Properties, AnEditedFileCostsOnlyItsOwnTexts) {
    const TempFolder folder;
    const auto language = folder.Path() / TextHelper::Folder / "xx";
    std::filesystem::create_directories(language);
    // The repeated key on the third line ends the reading of this file: a and income survive, lost
    // does not, and b.properties is read in full.
    ReplaceFile(language / "a.properties", "a=1\nincome={7}/s\na=2\nlost=3");
    ReplaceFile(language / "b.properties", "b=4");
    TextHelper texts(folder.Path());
    texts.SetLocale("xx");
    EXPECT_THAT(texts.Table(), UnorderedElementsAre(Pair("a", "1"), Pair("income", "{7}/s"), Pair("b", "4")));
    EXPECT_THAT(texts.Faults(), ElementsAre(HasSubstr("a.properties")));
    // There is no eighth argument, so the text comes back unfilled.
    EXPECT_EQ(FillTextPattern(texts.GetText("income"), {5}), "{7}/s");
}

TEST(Properties, AnUnfillableTextIsReportedOnceHoweverOftenItIsDrawn) {
    const RunScope run;
    // Holds up to ten messages, more than the four calls could cause if each wrote one, so a
    // repeated report would show up.
    const auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(10);
    spdlog::default_logger()->sinks().push_back(log);
    // The {0} could be filled, but a text with one impossible placeholder is left whole.
    for (int drawing = 0; drawing < 3; ++drawing) EXPECT_EQ(FillTextPattern("{2} of {0}", {1}), "{2} of {0}");
    FillTextPattern("{1}", {});
    // Takes the sink off again, so that later tests do not log into it; it is still the last in
    // the list.
    spdlog::default_logger()->sinks().pop_back();
    EXPECT_THAT(log->last_formatted(), ElementsAre(HasSubstr("{2} of {0}"), HasSubstr("\"{1}\"")));
}

/// The indices and names of a text's placeholders.
std::set<std::string> Placeholders(const std::string& text) {
    // A name runs up to the first comma, colon or closing brace: "{0:x} of {name}" gives "0" and
    // "name". As a set it ignores order and repetition, so a translation may move its placeholders
    // about.
    std::set<std::string> found;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at + 1, text.find_first_of(",:}", at) - at - 1));
    return found;
}

TEST(Languages, HaveTheSameKeysAndPlaceholders) {
    TextHelper english(ContentFolder());
    english.SetLocale("en");
    EXPECT_THAT(english.Faults(), IsEmpty());
    for (const auto& folder : std::filesystem::directory_iterator(ContentFolder() / TextHelper::Folder)) {
        const std::string language = folder.path().filename();
        TextHelper other(ContentFolder());
        other.SetLocale(language);
        // Checked before the keys are compared, because a file is read only up to its fault and
        // would then seem to lack the rest.
        EXPECT_THAT(other.Faults(), IsEmpty());

        for (const auto& [key, text] : english.Table()) {
            EXPECT_TRUE(other.Table().contains(key)) << language << " lacks " << key;
            EXPECT_EQ(Placeholders(other.GetText(key)), Placeholders(text)) << language << ": " << key;
        }
        // The other direction finds keys that English does not have, which the loop above cannot
        // notice.
        for (const auto& [key, text] : other.Table())
            EXPECT_TRUE(english.Table().contains(key)) << "only " << language << " has " << key;
    }
}

} // namespace
} // namespace Vorsa
