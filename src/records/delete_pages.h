#pragma once

#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/photo_view.h"

namespace tolvenar::records {

/// What the two ways of deleting share: a number, a name, the photo and the step itself.
class DeletePage : public ui::Panel {
    Q_OBJECT

public:
    void showPlaceholder();

signals:
    void deleted();

protected:
    DeletePage(const ui::Context& context, const char* name, ui::TextBox* number, ui::TextBox* employeeName);

    /// The two boxes under their captions, the photo beside them and the button below.
    ui::Item details(QStringView numberCaption, QStringView nameCaption);
    void showPhotoOf(const store::EmployeeKey& key);
    /// Asks, and deletes the matching employees. `question` takes the number and the name.
    void deleteMatching(const QString& question);

    virtual dbf::Rows matching(const dbf::Table& employees) const = 0;
    virtual void deleteEmployee() = 0;
    virtual void clear();

    ui::TextBox* const number_;
    ui::TextBox* const name_;
    QPushButton* const delete_;

private:
    ui::PhotoView* photo_ = new ui::PhotoView("photo", {172, 216});
};

class ChooseToDeletePage : public DeletePage {
public:
    explicit ChooseToDeletePage(const ui::Context& context);

    void refill();

private:
    void choose(int row);
    dbf::Rows matching(const dbf::Table& employees) const override;
    void deleteEmployee() override;
    void clear() override;

    ui::ListView* list_ = new ui::ListView("employees", {u"员工编号"_s, u"姓名"_s});
    dbf::Table listed_;
    std::optional<store::EmployeeKey> chosen_;
};

class TypeToDeletePage : public DeletePage {
public:
    explicit TypeToDeletePage(const ui::Context& context);

private:
    void lookUpPhoto();
    dbf::Rows matching(const dbf::Table& employees) const override;
    void deleteEmployee() override;
};

} // namespace tolvenar::records
