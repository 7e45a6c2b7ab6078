#pragma once

#include <string>

namespace Vorsa {

class Node;
struct Value;

/// A content field that names a clip, or none. An unknown name is an error when the content is read.
struct SoundName {
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SoundName&) const = default;

    std::string name;
};

void Read(const Value& value, SoundName& out, Node* origin);

} // namespace Vorsa
