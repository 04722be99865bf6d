#pragma once

#include <QDateTime>
#include <QFrame>

class QLabel;

namespace tolvenar::app {

/// Time, date and weekday, floating on its parent. A middle click moves it between the corner and the
/// centre; a double click puts it away.
class ClockPanel : public QFrame {
public:
    explicit ClockPanel(QWidget* parent);

    /// How much of its parent's bottom left corner it needs.
    static constexpr QSize corner{152, 88};

    void showTime(const QDateTime& now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void place();

    QLabel* time_;
    QLabel* date_;
    QLabel* weekday_;
    bool centred_ = false;
};

} // namespace tolvenar::app
