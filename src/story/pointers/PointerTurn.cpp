#include "story/pointers/PointerTurn.h"

#include "engine/render/Visual.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "ui/dialogs/Dialog.h"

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
    void SetBossSpeaking(bool speaking) {
        if (std::exchange(_bossSpeaking, speaking) != speaking) Refresh();
    }

private:
    void Refresh() {
        std::erase_if(_due, [](const Ref<PointerTurn>& due) { return !due; });
        std::ranges::stable_partition(_due, [](const Ref<PointerTurn>& due) { return !due->_yields; });
        // One in a dialog goes first: what lies beneath that dialog cannot be reached before it closes.
        std::ranges::stable_partition(_due, [](const Ref<PointerTurn>& due) { return InDialog(*due); });
        bool drawn = false;
        for (const Ref<PointerTurn>& due : _due) {
            const bool shown = !drawn && (!_bossSpeaking || InDialog(*due));
            due->Show(shown);
            drawn |= shown;
        }
    }

    /// The boss's cloud stands beside a dialog, so a pointer in one is no word of his.
    static bool InDialog(const PointerTurn& turn) { return turn.GetNode().GetInParents<Dialog>() != nullptr; }

    std::vector<Ref<PointerTurn>> _due;
    bool _bossSpeaking = false;
};

void PointerTurn::SetBossSpeaking(bool speaking) { PerRun<PointerQueue>().SetBossSpeaking(speaking); }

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
