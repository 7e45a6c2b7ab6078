#include "story/pointers/PointerTurn.h"

#include "engine/render/Visual.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

#include <algorithm>
#include <vector>

namespace Vorsa {

/// The due pointers of a run, the one on show first.
class PointerQueue {
public:
    void Join(PointerTurn& turn) {
        _due.emplace_back(&turn);
        Refresh();
    }
    void Leave(PointerTurn& turn) {
        std::erase_if(_due, [&](const Ref<PointerTurn>& due) { return !due || due.Get() == &turn; });
        Refresh();
    }

private:
    void Refresh() {
        std::erase_if(_due, [](const Ref<PointerTurn>& due) { return !due; });
        std::ranges::stable_partition(_due, [](const Ref<PointerTurn>& due) { return !due->_yields; });
        for (size_t place = 0; place < _due.size(); ++place) _due[place]->Show(place == 0);
    }

    std::vector<Ref<PointerTurn>> _due;
};

void PointerTurn::OnEnabled() { PerRun<PointerQueue>().Join(*this); }

void PointerTurn::OnDisabled() {
    PerRun<PointerQueue>().Leave(*this);
    Show(true);
}

void PointerTurn::Show(bool shown) {
    if (shown == _shown) return;
    _shown = shown;
    for (Visual* visual : GetNode().GetAllInChildren<Visual>(Inactive::Include)) visual->SetEnabled(shown);
}

} // namespace Vorsa
