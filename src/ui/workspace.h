#pragma once

#include "ui/screen.h"

#include <QMdiArea>

namespace tolvenar::ui {

/// The inside of the main window, where screens open as child windows: centred, and never larger
/// than the room they have.
class Workspace : public QMdiArea {
    Q_OBJECT

public:
    Workspace(store::Store& store, Desk& desk);
    ~Workspace() override;

    const Context& context() const { return context_; }

    /// Constructs a screen from the context and the arguments, and shows it. Call it inside a step.
    template <typename ScreenType, typename... Arguments>
    ScreenType* open(Arguments&&... arguments)
    {
        auto* screen = new ScreenType(context_, std::forward<Arguments>(arguments)...);
        adopt(screen);
        return screen;
    }

    /// Brings the open screen of that object name to the front, if there is one that has not expired.
    bool bringForward(const QString& name);
    QList<Screen*> screens() const;

    /// What lies behind the screens and fills the workspace.
    void setBackdrop(QWidget* backdrop);

signals:
    void screenClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void adopt(Screen* screen);

    Context context_;
    QWidget* backdrop_ = nullptr;
};

} // namespace tolvenar::ui
