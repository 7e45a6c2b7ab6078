#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

enum class TUTOR_NAME_ID;
class Figure;
class Image;
class Tint2DButton;
struct Manager;

/// A workplace's manager with the badge of his skill, or the place where one is missing. A manager looks as he does in
/// the location that he comes from.
class ManagerView : public Component {
public:
    /// Gets null for an empty place.
    using ClickHandler = std::function<void(const std::shared_ptr<Manager>&)>;

    void SetManager(std::shared_ptr<Manager> manager);
    void SetClickHandler(ClickHandler onClick) { _onClick = std::move(onClick); }
    /// Shows an arrow over the place until that tutorial step is finished.
    void SetPointer(TUTOR_NAME_ID id);

private:
    void OnLoaded() override;
    void OnCreated() override;
    void OnClick();
    void DressAs(const Manager& manager) const;

    Ref<Tint2DButton> _button;
    Ref<Node> _vacancy;
    Ref<Figure> _skeletonAnimation;
    Ref<Image> _bonusIcon;
    std::shared_ptr<Manager> _manager;
    ClickHandler _onClick;
    glm::vec2 _initialSkeletonLocalScale{1};

    BOOST_DESCRIBE_CLASS(ManagerView, (Component), (), (), (_button, _vacancy, _skeletonAnimation, _bonusIcon))
};

} // namespace Vorsa
