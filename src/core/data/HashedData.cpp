/*
 * Turns a named value into the text that is stored and into its MD5 check sum. A change to the
 * text form would make hashes already saved stop matching.
 */
#include "core/data/HashedData.h"

#include "core/text/NumberText.h"

#include <md5.h>

namespace Vorsa {

template <class T> std::string HashedData<T>::GetValueText() const {
    if constexpr (std::is_same_v<T, std::string>)
        return Value;
    else if constexpr (std::is_same_v<T, double>)
        return NumberText::Stored(Value);
    else
        return std::to_string(Value);
}

template <class T> std::string HashedData<T>::GetHash() const {
    const std::string text = GetStringForHash();
    if (text.empty()) return {};
    char digits[MD5_DIGEST_STRING_LENGTH];
    // The result is copied into a string before `digits` goes out of scope.
    return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digits);
}

// The template bodies are visible only in this source file, so each value type in use must be
// instantiated here.
template struct HashedData<int64_t>;
template struct HashedData<std::string>;
template struct HashedData<double>;

} // namespace Vorsa
