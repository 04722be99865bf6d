#pragma once

#include "contest/person.h"
#include "ui/boxes.h"

namespace tolvenar::ui {
struct Field;
}

namespace tolvenar::contest {

/// The boxes for one player or judge. Each is named after its field.
class PersonPanel : public QWidget {
public:
    explicit PersonPanel(const Role& role);

    void showPerson(const Person& person);
    void showNumber(int number) { number_->setValue(QString::number(number)); }
    /// Offers what these people have among the choices of education and title.
    void learnFrom(const std::vector<Person>& people);

    enum class Access { Nothing, AllButNumber, Everything };
    void setAccess(Access access);
    void focusName() { name_->setFocus(); }

    /// Refuses an empty number or name, and puts the cursor there.
    Person person();

private:
    ui::Field boxFor(const Role::Field& field);

    const Role& role_;
    ui::TextBox* number_ = nullptr;
    ui::TextBox* name_ = nullptr;
    std::vector<std::pair<QString Person::*, ui::TextBox*>> texts_; ///< without the number
    std::vector<std::pair<QString Person::*, ui::ComboBox*>> combos_;
};

} // namespace tolvenar::contest
