#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Places the active children of its node just before each drawing. Their scale is ignored, so that they can be
/// animated without pushing their neighbours about.
class Layout : public Component {
public:
    /// Places them now, for code that needs their positions within the same frame.
    void Arrange();

    /// Kept free along the sides (x) and along the top and bottom (y).
    glm::vec2 padding{0};
    /// Resizes the node to its content, along the direction in which the layout grows.
    bool fit = false;

protected:
    virtual void Place(const std::vector<Node*>& items) = 0;
    /// Resizes the node if it is to fit, and gives the area left for the items.
    Rect AreaFor(int axis, float length) const;
    static void Centre(Node& item, glm::vec2 point);

private:
    void OnLayout() override { Arrange(); }

    std::vector<Node*> _items;
    BOOST_DESCRIBE_CLASS(Layout, (Component), (padding, fit), (), ())
};

/// Lines the children up along one axis, each with its own size, and centres them across it.
class LineLayout : public Layout {
public:
    /// Where the line lies when it is shorter than the node. A row starts at the left, a column at the top.
    enum class Align { Start, Center, End };
    BOOST_DESCRIBE_NESTED_ENUM(Align, Start, Center, End)

    float spacing = 0;
    Align align = Align::Center;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Place(const std::vector<Node*>& items) override;

    int _axis;
    BOOST_DESCRIBE_CLASS(LineLayout, (Layout), (spacing, align), (), ())
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
    BOOST_DESCRIBE_CLASS(RowLayout, (LineLayout), (), (), ())
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
    BOOST_DESCRIBE_CLASS(ColumnLayout, (LineLayout), (), (), ())
};

/// Gives each child the size of a cell and fills the rows from the top left; the columns are centred in the node.
class GridLayout : public Layout {
public:
    int columns = 1;
    glm::vec2 cell{100};
    glm::vec2 spacing{0};

private:
    void OnLoaded() override;
    void Place(const std::vector<Node*>& items) override;

    BOOST_DESCRIBE_CLASS(GridLayout, (Layout), (columns, cell, spacing), (), ())
};

} // namespace Vorsa
