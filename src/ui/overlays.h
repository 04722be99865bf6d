#pragma once

#include "core/progress.h"
#include "ui/layouts.h"

#include <QFrame>
#include <QPointer>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tolvenar::ui {

/// A card that floats over the middle of its parent, outside any layout. Hidden until shown.
/// When it goes, it gives the focus back to where it came from.
class Overlay : public QFrame {
public:
    Overlay(QWidget* parent, const char* name);

    /// Covers the whole parent instead.
    void setCovering() { covering_ = true; }
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    bool covering_ = false;
    QPointer<QWidget> opener_;
};

/// The slots for which a form has no room: "更多" opens the panel and its "返回" closes it.
class OverflowPanel : public Overlay {
public:
    OverflowPanel(QWidget* parent, const char* name, const char* buttonName, const Item& body);

    /// For the form to place.
    QPushButton* moreButton() const { return moreButton_; }
    void setVisible(bool visible) override;

private:
    QPushButton* moreButton_;
};

/// Shown while a long step runs, and offers no way to cancel:
///
///     progress_->during(u"正在整理，请等待..."_s, [&](const Progress& progress) { tidy(store(), progress);
///     });
///
/// It paints itself without running the event loop, so nothing can interrupt the step.
class ProgressPanel : public Overlay {
public:
    /// The text for a share done, from 0 to 100.
    using Caption = std::function<QString(double percent)>;
    using Work = std::function<void(const Progress&)>;

    enum Kind { WithBar, TextOnly };
    explicit ProgressPanel(QWidget* parent, Kind kind = WithBar, const char* name = "Cont_jindut1");

    void during(const QString& text, const Work& work);
    void during(const Caption& caption, const Work& work);
    /// As during(), for work that returns something.
    auto resultOf(const auto& textOrCaption, const auto& work)
    {
        std::optional<decltype(work(Progress()))> result;
        during(textOrCaption, [&](const Progress& progress) { result.emplace(work(progress)); });
        return std::move(*result);
    }

private:
    void showProgress(const QString& text, double percent);

    QLabel* label_;
    QProgressBar* bar_;
};

} // namespace tolvenar::ui
