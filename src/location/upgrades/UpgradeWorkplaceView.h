#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Vorsa {

enum class TUTOR_NAME_ID;
class LocalizedText;
struct Workplace;

/// The sign on a workplace: its level, and up to three arrows for how much upgrading the money would buy.
class UpgradeWorkplaceView : public Component {
public:
    using ClickHandler = std::function<void()>;

    /// Called again whenever the level changes.
    void Setup(std::shared_ptr<Workplace> workplace, ClickHandler onClick);
    void UpdateUpgradePossibility(double moneyCount);
    /// Shows an arrow over the sign until that tutorial step is finished.
    void SetPointer(TUTOR_NAME_ID id);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<LocalizedText> _levelText;
    /// Each optional.
    Ref<Node> _arrow1;
    Ref<Node> _arrow2;
    Ref<Node> _arrow3;

    std::shared_ptr<Workplace> _workplace;
    ClickHandler _onClick;
    BOOST_DESCRIBE_CLASS(UpgradeWorkplaceView, (Component), (), (), (_levelText, _arrow1, _arrow2, _arrow3))
};

} // namespace Vorsa
