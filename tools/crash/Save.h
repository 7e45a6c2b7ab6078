#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Vorsa::Crash {

/// The hashed values by which the trial tells moments of play apart.
inline constexpr char MarkName[] = "drive_mark";
inline constexpr char RebirthName[] = "rebirthKey";
/// The absence that the save still owes an offer for, and the wallet that pays it.
inline constexpr char UnpaidAbsenceName[] = "IncomeHelper_pause_duration";
inline constexpr char MoneyName[] = "PlayerState_money";

/// What identifies a moment of play in the save: the game (its rebirths, and the marks a cloud copy brought back) and
/// the last mark that the driver wrote.
struct State {
    int64_t rebirths = 0;
    std::optional<int64_t> mark;
    bool operator==(const State&) const = default;
};

std::string Describe(const State& state);

/// The offer's side of a moment: what is owed and what has been paid.
struct Purse {
    int64_t unpaidAbsence = 0;
    double money = 0;
};

/// The latest clock time that the save has seen (its pause, its last offer and the time noted during play), from
/// which the next launch measures an absence.
inline constexpr std::array<const char*, 3> SeenTimeNames{
    "DataHelper_pause_time", "IncomeHelper_last_duration_append_time", "IncomeHelper_latest_time"};

/// What purchases change: the money apart from what the locations earned, the City's collecting and delivering
/// levels, and the managers.
struct Ledger {
    double money = 0;
    double earned = 0;
    std::array<int64_t, 2> levels{};
    int64_t managers = 0;

    /// What the wallet holds beyond what was earned, and how closely two of them can be told apart.
    double Unearned() const { return money - earned; }
    double Precision() const;
};

/// What a save holds, or why it could not be read.
struct SavedState {
    std::optional<State> state;
    Purse purse;
    Ledger ledger;
    std::string fault;
    int64_t lastSeenTicks = 0;
};

/// Opens a copy of the save, as the game would after the kill, and leaves the save itself for the next run.
SavedState ReadSave(const std::filesystem::path& data, const std::filesystem::path& scratch);

/// The game and state the cloud copy holds, if there is one that can be read.
std::optional<State> ReadCloudCopy(const std::filesystem::path& file, std::string& fault);

} // namespace Vorsa::Crash
