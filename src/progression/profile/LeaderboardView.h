#pragma once

#include "core/scenes/LocationType.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Label;

/// The leaderboard of the local profile: its locations, ranked by all the money each has brought in.
class LeaderboardView : public Component {
public:
    struct Entry {
        LocationType location{};
        /// A child of a column layout.
        Ref<Node> row;
        BOOST_DESCRIBE_CLASS(Entry, (), (location, row), (), ())
    };

private:
    void OnStart() override;

    std::vector<Entry> _entries;
    Ref<Label> _total;

    BOOST_DESCRIBE_CLASS(LeaderboardView, (Component), (), (), (_entries, _total))
};

} // namespace Vorsa
