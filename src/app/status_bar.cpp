/*
 * Lays out nine labels held in one array: four label and value pairs in a group, and the rotating
 * text as a permanent widget. The constructor and showUnit() both walk the pairs table and step
 * through the array by two, so the table's order decides which panel shows what.
 */
#include "app/status_bar.h"

#include "ui/controls.h"
#include "ui/layouts.h"

namespace tolvenar::app {
namespace {

struct Pair {
    QStringView label;
    QString store::UnitData::*value;
    int share;
};

// Four pairs fill the first eight panels, so another entry here would need two more places in
// panels_.
constexpr Pair pairs[] = {
    {u"单  位", &store::UnitData::name, 5},
    {u"地  址", &store::UnitData::address, 6},
    {u"联系电话", &store::UnitData::telephone, 3},
    {u"操作者", &store::UnitData::operatorName, 2},
};

constexpr int unitPanelsWidth = 1072;
constexpr int rotatingTextWidth = 200;

} // namespace

using namespace ui;

StatusBar::StatusBar()
{
    for (int number = 0; QLabel * &panel : panels_) {
        const QByteArray name = u"panel%1"_s.arg(++number).toUtf8();
        // The values, in the even panels, may be longer than their room.
        panel = number % 2 == 0 && number < int(panels_.size()) ? new ElidedLabel(name) : label({}, name);
    }

    std::vector<Item> unitPanels;
    for (size_t place = 0; const Pair& pair : pairs) {
        unitPanels.emplace_back(styled(panels_[place++], Look::Note));
        unitPanels.push_back(grow(panels_[place++], pair.share));
    }
    QWidget* unit = group(Row(unitPanels));
    unit->layout()->setContentsMargins(cardMargin, 2, 0, 2);
    unit->setMaximumWidth(unitPanelsWidth);

    QLabel* rotating = styled(panels_.back(), Look::Accent);
    rotating->setAlignment(Qt::AlignCenter);
    rotating->setMinimumWidth(rotatingTextWidth);

    setSizeGripEnabled(false);
    // With a stretch of 1072 against 1, the unit takes nearly all the width until it reaches its
    // maximum, and the rotating text gets what is left beyond that.
    addWidget(unit, unitPanelsWidth);
    addPermanentWidget(rotating, 1);
    // A help text takes the place of the unit's panels, and the room that the rotating text leaves them.
    connect(this, &QStatusBar::messageChanged, rotating, [rotating](const QString& message) {
        rotating->setMaximumWidth(message.isEmpty() ? QWIDGETSIZE_MAX : rotatingTextWidth);
    });
}

void StatusBar::showUnit(const store::UnitData& unit)
{
    for (size_t place = 0; const Pair& pair : pairs) {
        if (const QString& value = unit.*pair.value; !value.isEmpty()) {
            panels_[place]->setText(pair.label.toString());
            // The cast holds because the constructor makes an ElidedLabel for panels 2, 4, 6 and
            // 8, which stand at the odd indices.
            static_cast<ElidedLabel*>(panels_[place + 1])->setText(value);
        }
        place += 2;
    }
}

void StatusBar::showRotatingText(const QString& text)
{
    panels_.back()->setText(text);
}

} // namespace tolvenar::app
