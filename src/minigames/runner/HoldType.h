#pragma once

namespace Vorsa {

/// What ended a robber's run.
enum class HoldType { NONE, BY_POLICE, BY_CAR, BY_HOLE };

} // namespace Vorsa
