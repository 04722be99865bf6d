#pragma once

#include "ui/boxes.h"
#include "ui/panel.h"

namespace tolvenar::app {

class LoginPanel : public ui::Panel {
    Q_OBJECT

public:
    explicit LoginPanel(const ui::Context& context);

signals:
    void loggedIn();

private:
    void logIn();

    ui::TextBox* password_ = ui::TextBox::password("password");
    int dl_js = 0; ///< how many wrong passwords were given
};

} // namespace tolvenar::app
