/*
 * Lets the bot play until a milestone or an hour limit, then prints the time from which the save
 * goes on. The options are parsed first, the driver is built from them and the start time, and the
 * bot plays through that driver. An error during play still leads to the picture, the quit and the
 * closing time, with exit code 1; an error elsewhere skips whatever was left.
 */
#include "bot/Bot.h"
#include "driver/CommandLine.h"
#include "driver/Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace Vorsa;
    try {
        Options options;
        Bot::Habits habits;
        std::string now = Driver::DefaultStart;
        std::string milestone = "city-8";
        double limitHours = 48;
        std::string shot;
        // ParseOptions has to add --data-dir before it calls back, because get_option throws for a
        // name it does not know. The variables already hold their defaults here, which
        // capture_default_str copies into the help.
        const auto exitCode = ParseOptions(argc, argv, options, [&](CLI::App& app) {
            // It must never play on a person's own save by accident.
            app.get_option("--data-dir")->required();
            AddDriverOptions(app, options, now);
            app.add_option("--until", milestone, "The milestone at which to stop")->capture_default_str();
            app.add_option("--limit", limitHours, "Hours of play after which it gives up")->capture_default_str();
            app.add_option("--first-sitting", habits.firstSittingHours, "Hours")->capture_default_str();
            app.add_option("--sitting", habits.sittingHours, "Hours of each later one")->capture_default_str();
            app.add_option("--absence", habits.absenceHours, "Hours between sittings")->capture_default_str();
            // The leading exclamation mark turns the flag round: giving --no-diamonds sets
            // spendsDiamonds to false.
            app.add_flag("!--no-diamonds", habits.spendsDiamonds, "Never buys a floor with diamonds");
            app.add_flag("--verbose", habits.tellsAll, "Prints every purchase and prize");
            app.add_option("--shot", shot, "Where to put a picture of the last screen");
        });
        if (exitCode) return *exitCode;

        Driver game(options, PrepareToDrive(now));
        int result = 0;
        // This inner try keeps the game alive, so that its interface can still be printed.
        try {
            Bot(game, habits, std::cout).PlayUntil(milestone, limitHours);
        } catch (const std::exception& error) {
            std::cerr << "vorsa-bot: " << error.what() << "; the screen shows:\n";
            game.PrintInterface(std::cerr);
            result = 1;
        }
        if (!shot.empty()) game.Shot(shot);
        game.Quit();
        std::cout << "The save goes on with --now " << FormatIsoTime(game.GetClock().UtcTicks()) << '\n';
        return result;
    } catch (const std::exception& error) {
        std::cerr << "vorsa-bot: " << error.what() << '\n';
        return 1;
    }
}
