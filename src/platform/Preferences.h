#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Vorsa {

/// Small settings by name, kept in one JSON file. A missing key, or one of another type, reads as the fallback.
class Preferences {
public:
    /// A damaged file is logged and gives the defaults.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file now, if anything has changed.
    void Save();
    /// Like `Save`, but at most once a second, so that a dragged slider does not write at every frame.
    void SaveWhenDue();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    template <class T> T Get(std::string_view key, T fallback) const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    std::chrono::steady_clock::time_point _nextSave;
};

} // namespace Vorsa
