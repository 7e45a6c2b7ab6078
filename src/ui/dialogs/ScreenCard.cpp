/*
 * Keeps one count of enabled cards for all instances, so with two cards on, disabling one leaves
 * `AnyShown` true.
 */
#include "ui/dialogs/ScreenCard.h"

#include "engine/scene/PerRun.h"

namespace Vorsa {

namespace {

struct ShownCards {
    int count = 0;
};

} // namespace

bool ScreenCard::AnyShown() { return PerRun<ShownCards>().count > 0; }

void ScreenCard::OnEnabled() { ++PerRun<ShownCards>().count; }

void ScreenCard::OnDisabled() { --PerRun<ShownCards>().count; }

} // namespace Vorsa
