#pragma once

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>

#include <vector>

/// Forms written as nested rows and columns that read like the screen:
///
///     setBody(Column{
///         heading(u"联系我们"),
///         Form{{u"地址：", address_}, {u"电话：", telephone_}},
///         Row{stretch, saveButton_},
///     });
namespace tolvenar::ui {

inline constexpr int screenMargin = 16;
inline constexpr int cardMargin = 12;
inline constexpr int spacing = 8;

/// Anything that can stand in a layout: a widget, a layout, a text (which becomes a label), or room.
class Item {
public:
    Item() = default;
    Item(QWidget* widget) : widget_(widget) {}
    Item(QLayout* layout) : layout_(layout) {}
    Item(const char16_t* text);

    /// Null unless the item is a widget.
    QWidget* widget() const { return widget_; }
    void addTo(QBoxLayout* box) const;
    void addTo(QGridLayout* grid, int row, int column, int columnSpan = 1) const;

private:
    friend Item grow(Item item, int share);
    friend Item gap(int pixels);
    friend Item aligned(Item item, Qt::Alignment alignment);
    friend void fill(QWidget* widget, const Item& body, int margin);

    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    int share_ = 0;
    int pixels_ = 0;
    Qt::Alignment alignment_;
};

/// The item takes a share of the spare room of its row or column.
Item grow(Item item, int share = 1);
Item gap(int pixels);
Item aligned(Item item, Qt::Alignment alignment);
/// Spare room.
inline const Item stretch = grow({});

struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(std::vector(items)) {}
    explicit Row(const std::vector<Item>& items);
};

struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(std::vector(items)) {}
    explicit Column(const std::vector<Item>& items);
};

/// Items side by side in equal columns, filled row by row.
struct Grid : Item {
    Grid(int columns, const std::vector<Item>& items);
};

struct Field {
    Item label;
    Item box;
    int span = 1; ///< how many of the form's columns it takes
};

/// Labels aligned to the right of their column, each beside its box.
struct Form : Item {
    Form(std::initializer_list<Field> fields) : Form(1, fields) {}
    Form(int columns, const std::vector<Field>& fields);
};

/// A form in up to `mostColumns` columns, and in fewer, closer together, where a box would be narrower
/// than `leastBox`: so a small display shows a value whole rather than three boxes too narrow for it.
/// Every label and box is a widget.
class FlowingForm : public QWidget {
public:
    FlowingForm(int mostColumns, std::vector<Field> fields, int leastBox);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int fewestColumns() const { return std::min(2, mostColumns_); }
    int widthFor(int columns) const;
    void arrange(int columns);

    std::vector<Field> fields_;
    int mostColumns_;
    int leastBox_;
    int columns_ = 0;
    QGridLayout* grid_;
};

/// Takes every place and column stretch out of the grid; its widgets stay, to be placed anew.
void clearGrid(QGridLayout* grid);

/// Gives a widget its layout.
void fill(QWidget* widget, const Item& body, int margin = 0);
/// A plain widget around `body`, to show, hide or disable it as one.
QWidget* group(const Item& body, int margin = 0);
/// A white, framed section of a screen.
QFrame* card(const Item& body);
QFrame* card(QStringView title, const Item& body);

} // namespace tolvenar::ui
