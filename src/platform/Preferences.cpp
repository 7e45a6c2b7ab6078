/*
 * Keeps typed values in memory and mirrors them to a JSON file. The constructor loads the file,
 * setters only mark the values as changed, and the mark leads to a write in `Save`, `SaveWhenDue`
 * or the destructor. A failed write keeps the mark, so the next save tries again.
 */
#include "platform/Preferences.h"

#include "platform/Files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cfloat>

namespace Vorsa {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

Preferences::~Preferences() { Save(); }

template <class T> T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    // Types are not converted: a value stored with `SetInt` reads as the fallback through
    // `GetFloat`.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // Setting an equal value causes no write. An int 1 and a float 1 count as different, because
    // the variant compares the type first.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void Preferences::DeleteKey(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
    _values.clear();
    _changed = true;
}

void Preferences::Load() {
    const auto text = ReadWholeFile(_file);
    if (!text) return;

    // The `false` turns exceptions off: broken text gives a discarded value, which fails the
    // object test below like any other non-object.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        spdlog::warn("The preferences in {} are damaged; using the defaults", _file.string());
        return;
    }
    // Values of other kinds, such as booleans, null and arrays, are skipped and so vanish from the
    // file at the next save. Floats are clamped because a double outside float's range has no
    // defined conversion.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer())
            _values[key] = value.get<int>();
        else if (value.is_number_float())
            _values[key] = static_cast<float>(std::clamp<double>(value.get<double>(), -FLT_MAX, FLT_MAX));
        else if (value.is_string())
            _values[key] = value.get<std::string>();
    }
}

void Preferences::Save() {
    if (!_changed) return;

    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    // The `replace` handler swaps invalid UTF-8 for a replacement character, where the default
    // would throw.
    _changed = !ReplaceFile(_file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

void Preferences::SaveWhenDue() {
    using namespace std::chrono_literals;
    if (!_changed || std::chrono::steady_clock::now() < _nextSave) return;
    Save();
    // Still being marked as changed means that the write failed; waiting 30 seconds keeps a full
    // disk from filling the log with errors. The steady clock is unaffected when the player resets
    // the time.
    _nextSave = std::chrono::steady_clock::now() + (_changed ? 30s : 1s);
}

} // namespace Vorsa
