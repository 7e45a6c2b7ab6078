#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vorsa {

/// A tab header on a button. A tap turns it on; only its owner turns it off.
class TasksListHeaderButton : public Component {
public:
    bool IsChecked() const { return _isChecked; }
    /// Raises `OnCheckChanged` even when the state stays the same.
    void SetChecked(bool checked);

    Event<bool> OnCheckChanged;

private:
    void OnStart() override;

    Picture _checkedSprite;
    Picture _uncheckedSprite;
    /// Optional; shown only while the header is on.
    Ref<Node> _pattern;
    bool _isChecked = false;

    BOOST_DESCRIBE_CLASS(TasksListHeaderButton, (Component), (), (), (_checkedSprite, _uncheckedSprite, _pattern))
};

} // namespace Vorsa
