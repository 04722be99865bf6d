#pragma once

#include "store/store.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/layouts.h"

#include <QPushButton>
#include <QToolButton>

namespace tolvenar::ui {

class Workspace;

/// What every screen is handed.
struct Context {
    store::Store& store;
    Desk& desk;
    Workspace& workspace;
};

/// A widget whose controls run steps: a screen, or a page or panel of one.
///
/// A step is a member function or a lambda. It reads its boxes, calls a rule and shows the result; to
/// decline, it or the rule throws a Refusal. Connect with button() or on(), never with a bare
/// connect() to anything that can throw.
class Panel : public QWidget {
public:
    explicit Panel(const Context& context, const char* name = "");

protected:
    const Context& context() const { return context_; }
    store::Store& store() const { return context_.store; }
    Desk& desk() const { return context_.desk; }
    Workspace& workspace() const { return context_.workspace; }
    const Clock& clock() const { return context_.store.clock(); }

    /// Fills the panel; its tab order is the order in which the boxes are named here.
    void setBody(const Item& body, int margin = 0);

    /// Runs `step` on `signal`. The step takes the signal's first argument, or none.
    template <typename Sender, typename Owner, typename... Arguments, typename Step>
    void on(const Sender* sender, void (Owner::*signal)(Arguments...), Step step)
    {
        connect(sender, signal, this, [this, sender, step = bound(step)](Arguments... arguments) {
            attempt(desk(), [&] {
                takeTypedEntries(sender);
                invoke(step, arguments...);
            });
        });
    }

    template <typename Step>
    QPushButton* button(QStringView text, const char* name, Step step)
    {
        QPushButton* made = pushButton(text, name);
        on(made, &QAbstractButton::clicked, step);
        return made;
    }

    /// A button that shows only an icon of `ui/icons`.
    template <typename Step>
    QToolButton* toolButton(const char* icon, QStringView toolTip, const char* name, Step step)
    {
        QToolButton* made = iconButton(icon, toolTip, name);
        on(made, &QAbstractButton::clicked, step);
        return made;
    }

private:
    /// A push button's step takes the dates and numbers being typed on its screen first, or refuses one that
    /// its box cannot take.
    void takeTypedEntries(const QObject* sender) const;

    template <typename Step>
    static Step bound(Step step)
    {
        return step;
    }

    template <typename Self, typename Result, typename... Parameters>
    auto bound(Result (Self::*step)(Parameters...))
    {
        return [this, step](Parameters... parameters) { (static_cast<Self*>(this)->*step)(parameters...); };
    }

    template <typename Step, typename... Arguments>
    static void invoke(const Step& step, const Arguments&... arguments)
    {
        if constexpr (std::is_invocable_v<Step>)
            step();
        else
            step(std::get<0>(std::tie(arguments...)));
    }

    Context context_;
};

} // namespace tolvenar::ui
