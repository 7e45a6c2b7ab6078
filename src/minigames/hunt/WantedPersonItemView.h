/*
 * A row knows its person and whom to tell of a press, but leaves to its owner what a press means
 * and which row is marked.
 */
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Vorsa {

class Button;
class Image;
class LocalizedText;
class WantedPersonsViewSetup;
class WantedRewardView;
struct WantedPerson;

/// A row of the wanted list.
class WantedPersonItemView : public Component {
public:
    using SelectHandler = std::function<void(const std::shared_ptr<WantedPerson>&)>;

    void Setup(std::shared_ptr<WantedPerson> person, const WantedPersonsViewSetup& viewSetup, SelectHandler onSelect);
    void SetSelected(bool selected) { _selectedSign->SetActive(selected); }
    // Null until the first setup. The list compares this pointer with its selected person to
    // decide which row gets the mark.
    const std::shared_ptr<WantedPerson>& Person() const { return _person; }

private:
    void OnStart() override;

    Ref<Image> _faceImage;
    Ref<LocalizedText> _nameText;
    Ref<LocalizedText> _priceText;
    Ref<WantedRewardView> _rewardView;
    Ref<Button> _selectButton;
    Ref<Node> _selectedSign;

    std::shared_ptr<WantedPerson> _person;
    // Gets the row's own person on each press, selected or not.
    SelectHandler _onStartSearchClicked;
    BOOST_DESCRIBE_CLASS(WantedPersonItemView, (Component), (), (),
                         (_faceImage, _nameText, _priceText, _rewardView, _selectButton, _selectedSign))
};

} // namespace Vorsa
