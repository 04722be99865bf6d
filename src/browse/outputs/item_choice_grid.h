#pragma once

#include "browse/outputs/item_choice.h"

#include <QTableWidget>

class QCheckBox;

namespace tolvenar::ui {
class TextBox;
}

namespace tolvenar::browse {

/// The items on offer, each with a tick box and a box for its order number. Unticking clears the number;
/// what a tick does is up to the screen.
class ItemChoiceGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit ItemChoiceGrid(const ItemChoice& choice);

    ItemChoice choice() const;
    void setOrderNumber(int row, qsizetype number);
    void untick(int row);
    /// Unticks every item and goes back to the first.
    void startOver();

    QSize sizeHint() const override { return {440, 400}; }

signals:
    void ticked(int row);

protected:
    /// Scrolls to the box that Tab has reached.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line {
        QString item;
        QCheckBox* tick;
        ui::TextBox* orderNumber;
    };

    void addLine(const ChoiceRow& entry);

    std::vector<Line> lines_;
};

} // namespace tolvenar::browse
