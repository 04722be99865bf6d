#pragma once

#include "docreg/search.h"
#include "ui/boxes.h"
#include "ui/date_boxes.h"
#include "ui/panel.h"

class QButtonGroup;

namespace tolvenar::docreg {

/// The conditions of a search. The screen shows and hides it, and runs the search.
class SearchPanel : public ui::Panel {
    Q_OBJECT

public:
    explicit SearchPanel(const ui::Context& context);

    /// Nothing ticked, and the conditions and offers of this kind.
    void prepare(Kind kind);
    Query query() const;

signals:
    void confirmed();
    void abandoned();

protected:
    /// Enter anywhere on the panel searches.
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// What a condition looks at in incoming and in outgoing documents; nothing where it is not for that
    /// kind.
    using Columns = std::array<QStringList, 2>;
    enum class Offer { Typed, EveryValue, DistinctValues };

    struct TextRow {
        QCheckBox* tick;
        ui::ComboBox* box;
        Columns columns;
        Offer offer;
    };
    struct DateRow {
        QCheckBox* tick;
        ui::DateSpinners* spinners;
        QButtonGroup* precision;
        Columns columns;
    };

    ui::Field textRow(int check, QStringView caption, int combo, Columns columns, Offer offer = Offer::Typed);
    ui::Field dateRow(int check, QStringView caption, int firstSpinner, const char* groupName,
                      Columns columns);
    QCheckBox* tickBox(int number, QStringView caption);
    void refresh();

    QPushButton* search_;
    Kind kind_ = Kind::Incoming;
    std::vector<TextRow> texts_;
    std::vector<DateRow> dates_;
    QCheckBox* exactSender_ = ui::checkBox(u"精确", "Check7");
    QCheckBox* archives_ = ui::checkBox(u"包括已【归档】的文件资料", "Check_gdf1");
};

} // namespace tolvenar::docreg
