#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Vorsa {

/// Asks the desktop's own programs for things. They are started without a shell and never waited for.
/// Without a desktop (`headless`), or without the program, a request is only logged.
class Desktop {
public:
    explicit Desktop(bool headless) : _headless(headless) {}

    /// Opens an http, https or mailto address; anything else is refused.
    void OpenUrl(const std::string& address);
    void ShowNotification(const std::string& title, const std::string& text);

    /// The two-letter code of the user's language, such as "es"; "en" when none is set, or without a desktop.
    std::string SystemLanguage() const;
    /// A comma where the user's locale writes decimals with one, else a point.
    char DecimalSeparator() const;

    /// Collects the programs that have ended.
    void Tick();

private:
    void Start(std::vector<std::string> command);

    bool _headless;
    std::vector<pid_t> _running;
};

} // namespace Vorsa
