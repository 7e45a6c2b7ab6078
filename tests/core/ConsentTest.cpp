/*
 * Builds a UserConsentManager while spdlog's default logger writes to a string, then splits that
 * string into lines and checks the prefix of each and the answer in the second.
 */
#include "core/startup/UserConsentManager.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <spdlog/sinks/ostream_sink.h>

#include <sstream>

namespace Vorsa {
namespace {

using namespace testing;

TEST(Consent, TheAnswersRecordStaysInTheLogOnBothItsLines) {
    const TempFolder folder;
    ScriptedClock clock(0);
    const Platform platform({folder.Path(), {}, true}, clock);
    std::stringstream log;
    const auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::ostream_sink_st>(log));
    logger->set_level(spdlog::level::info);
    PrefixEveryLine(*logger);
    const auto previous = spdlog::default_logger();
    spdlog::set_default_logger(logger);
    // Only this constructor runs between the two swaps, so the string holds just what it logs, and
    // the earlier logger is back before an assertion can end the test.
    const UserConsentManager consent;
    spdlog::set_default_logger(previous);

    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    // An ASSERT, because `lines[1]` is read below.
    ASSERT_THAT(lines, SizeIs(2));
    for (const std::string& line : lines) EXPECT_THAT(line, ContainsRegex(R"(^\[[-0-9: .]+\] \[info\] )"));
    // The second line, prefixed like the first, gives the answer.
    EXPECT_THAT(lines[1], AllOf(HasSubstr("answer"), HasSubstr("False")));
}

} // namespace
} // namespace Vorsa
