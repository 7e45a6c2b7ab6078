/*
 * Hands requests to desktop programs and reads the user's locale settings. Both kinds of request
 * go through `Start`, which spawns the program and remembers its process id until `Tick` finds it
 * ended. In headless mode nothing is spawned and the locale is not consulted.
 */
#include "platform/Desktop.h"

#include <spdlog/spdlog.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Vorsa {

void Desktop::OpenUrl(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        spdlog::warn("[Desktop] Not an address that can be opened : {}", address);
        return;
    }
    spdlog::info("[Desktop] OpenUrl : {}", address);
    Start({"xdg-open", address});
}

void Desktop::ShowNotification(const std::string& title, const std::string& text) {
    spdlog::info("[Desktop] ShowNotification : {} / {}", title, text);
    // The "--" ends the options, so a title that begins with a dash is still shown as text.
    Start({"notify-send", "--app-name=Vorsa", "--", title, text});
}

std::string Desktop::SystemLanguage() const {
    if (_headless) return "en";
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            // "es_ES.UTF-8" is cut to "es". "C" and "POSIX" are not two letters long and give
            // "en". The first variable that is set decides, in the order of precedence that POSIX
            // gives them.
            const std::string code(value, std::strcspn(value, "_.@"));
            return code.size() == 2 ? code : "en";
        }
    }
    return "en";
}

char Desktop::DecimalSeparator() const {
    // A locale object of its own leaves the process's global locale, and so its number formatting,
    // as it was.
    const locale_t locale = _headless ? nullptr : newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return '.';
    const bool comma = *nl_langinfo_l(RADIXCHAR, locale) == ',';
    freelocale(locale);
    return comma ? ',' : '.';
}

void Desktop::Tick() {
    // `waitpid` gives 0 while the program still runs. Its id, or -1 for an error, drops it from
    // the list; without this call ended programs would stay as zombies.
    std::erase_if(_running, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

void Desktop::Start(std::vector<std::string> command) {
    if (_headless) return;

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These pointers lead into `command`, which must stay unchanged until the spawn returns.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t process = 0;
    if (const int error = posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ))
        spdlog::warn("[Desktop] Cannot start {} : {}", command[0], std::strerror(error));
    else
        _running.push_back(process);
}

} // namespace Vorsa
