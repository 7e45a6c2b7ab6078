#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Vorsa {

class LocationDataContainer;
class OfflineOffer;

/// Adds up the time that the player is away, and offers its income on return. The absence stays stored until its
/// offer is paid, and is settled in the same write as the payment, so that a game that ends at any moment leaves the
/// offer to be made again or the money paid. No stretch of time is paid twice, wherever the clock goes.
///
/// During play it notes the time about once a second, so that after a kill the absence starts at most that long
/// before it. A long gap between two frames (a machine that slept with the game open, a stopped process, a clock put
/// ahead) is an absence too, offered as at the end of a pause; a clock that was set back during play and is put right
/// again is none.
class IncomeHelper : public Component {
public:
    /// Adds the time since the latest moment the save has seen (a pause, a step like this, or any time noted) to the
    /// stored absence. A clock set back earns nothing until it has passed that moment again.
    void AppendDuration();
    /// Offers the stored absence, at most once between two pauses and while no earlier offer is open. Where no dialog
    /// can show, the absence is kept.
    void ProcessPassiveIncome();
    /// Pays the income, settles `settled` ticks of the stored absence with it, and pays it again a little later if the
    /// player owns the pack for that; the second payment is stored as owed until then. `duration` is what the
    /// collection reports.
    Routine CollectPassiveIncome(int64_t duration, double income, int64_t settled);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    /// Notes the time once a second, and takes a long step of the clock for an absence.
    void OnClockStep(int64_t step);
    /// Pays up to `most` of the stored second payments, and returns what it paid.
    double PayDue(double most);
    /// Forgets an absence too short, or one that earned nothing.
    void Drop(int64_t absence);
    /// Keeps the latest clock time seen, or the time given if it is later.
    void NoteTheTime();
    void NoteTheTime(int64_t ticks);

    Config<LocationDataContainer> _locationDataContainer;
    Template _x2Template;
    bool _passiveIncomeProcessed = false;
    /// The clock when the time was last noted.
    int64_t _notedAt = 0;
    /// How far the clock has gone back during play and not yet come forward again.
    int64_t _clockSetBack = 0;
    std::weak_ptr<OfflineOffer> _openOffer;
    BOOST_DESCRIBE_CLASS(IncomeHelper, (Component), (), (), (_locationDataContainer, _x2Template))
};

} // namespace Vorsa
