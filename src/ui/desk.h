#pragma once

#include "core/notice.h"

#include <QUrl>

#include <chrono>
#include <optional>

namespace tolvenar::print {
class Document;
}

namespace tolvenar::ui {

enum class Preview { Shown, Skipped };

struct FileRequest {
    QString title;
    QString nameLabel;   ///< the caption of the file-name box
    QString acceptLabel; ///< the caption of the button that takes the file
    QString filter;      ///< such as "图片 (*.jpg *.bmp)"; case does not count
};

/// All that a screen knows of the world outside its window. Tests put a script in its place.
class Desk {
public:
    virtual ~Desk() = default;

    enum class Answer { Yes, No };

    /// A yes/no question that only goes on: Enter answers "是".
    bool confirm(Title title, const QString& question) { return ask(title, question, Answer::Yes); }
    /// A yes/no question whose "是" deletes, overwrites or otherwise loses data. Enter, or the line feed
    /// that a scanner sends, answers "否".
    bool confirmLoss(Title title, const QString& question) { return ask(title, question, Answer::No); }
    /// Whether the clerk said "是". `byDefault` is what Enter gives.
    virtual bool ask(Title title, const QString& question, Answer byDefault) = 0;
    virtual void tell(const Notice& notice) = 0;
    void inform(Title title, const QString& text) { tell({title, text, Icon::Information}); }
    void exclaim(Title title, const QString& text) { tell({title, text, Icon::Exclamation}); }

    /// A text that waits for nobody. It goes after `duration`; by default, as soon as the step is over.
    virtual void flash(const QString& text, std::chrono::milliseconds duration = {}) = 0;

    /// Nothing when cancelled.
    virtual std::optional<QString> askText(const QString& title, const QString& prompt,
                                           const QString& proposal) = 0;
    /// An absolute path without a slash at its end; empty when cancelled.
    virtual QString chooseFolder(const QString& title, const QString& prompt) = 0;
    QString chooseWorkbookFolder()
    {
        return chooseFolder(u"文件目录选择："_s, u"请选择形成Excel文件所保存的文件夹："_s);
    }
    /// An existing file; empty when cancelled.
    virtual QString chooseFile(const FileRequest& request) = 0;

    /// Preview, printer choice and print. It returns when the clerk has printed or given up.
    virtual void print(const print::Document& document, Preview preview = Preview::Shown) = 0;

    virtual void copyToClipboard(const QString& text) = 0;
    /// Hands a mail link to the mail program; false when there is none.
    virtual bool openLink(const QUrl& link) = 0;

    /// Ends the program once the current step has returned.
    virtual void quit(int exitCode = 0) = 0;
};

/// The filter for the picture formats that the photo index knows.
inline const QString pictureFilter = u"图片文件 (*.jpg *.jpeg *.gif *.bmp)"_s;

} // namespace tolvenar::ui
