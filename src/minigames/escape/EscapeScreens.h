#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <span>

namespace Vorsa {

class Button;
class DoubleCounterText;
class GameControll;
class LocalizedText;
class Template;
struct HelpItem;

/// The escape game's interface: which panels each state shows, and which control calls what.
class EscapeScreens : public Component {
public:
    enum class State { menu, shop, help, game, pause, before_win, before_loose, win, loose };
    BOOST_DESCRIBE_NESTED_ENUM(State, menu, shop, help, game, pause, before_win, before_loose, win, loose)

    struct Layout {
        /// A text key; empty for a state without a title bar.
        std::string title;
        std::vector<Ref<Node>> panels;
        BOOST_DESCRIBE_CLASS(Layout, (), (title, panels), (), ())
    };

    void BindControls(GameControll& game);
    /// Shows the state's panels and hides those of all other states.
    void ShowUIObjects(State state);
    void CreateHelpItems(std::span<const HelpItem> items, const Template& line);
    /// What the run would pay so far.
    void ShowStake(int64_t diamonds);
    void ShowPrize(double diamonds);

private:
    std::map<State, Layout> uiObjects;
    Ref<LocalizedText> _title;
    Ref<Node> _helpList;
    Ref<LocalizedText> _stake;
    Ref<DoubleCounterText> _prize;
    Ref<Button> _startButton;
    Ref<Button> _shopButton;
    Ref<Button> _helpButton;
    Ref<Button> _pauseButton;
    Ref<Button> _resumeButton;
    Ref<Button> _menuButton;

    BOOST_DESCRIBE_CLASS(EscapeScreens, (Component), (), (),
                         (uiObjects, _title, _helpList, _stake, _prize, _startButton, _shopButton, _helpButton,
                          _pauseButton, _resumeButton, _menuButton))
};

} // namespace Vorsa
