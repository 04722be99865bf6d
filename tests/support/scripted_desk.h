#pragma once

#include "support/printouts.h"
#include "ui/desk.h"

#include <QTemporaryDir>

#include <deque>

namespace tolvenar::test {

/// The desk of a test. Every question and notice must have been announced, in order and by a part of
/// its text; one that was not, or that never comes, fails the test. So does a question that deletes,
/// overwrites or loses data and would take Enter for "是", or one that only goes on and would take it for
/// "否".
class ScriptedDesk : public ui::Desk {
public:
    ~ScriptedDesk() override { verify(); }

    void willAnswerYes(QStringView question) { expect(Kind::Question, question, QString()); }
    void willAnswerNo(QStringView question) { expect(Kind::Question, question); }
    void willBeTold(QStringView text) { expect(Kind::Notice, text); }
    /// Nothing cancels the box.
    void willEnter(QStringView prompt, std::optional<QString> text)
    {
        expect(Kind::Text, prompt, std::move(text));
    }
    /// An empty path cancels the dialog.
    void willChooseFolder(const QString& path) { expect(Kind::Folder, {}, path); }
    void willChooseFile(const QString& path) { expect(Kind::File, {}, path); }
    /// The print ends in `printouts`, and as `<layout>.pdf` where TOLVENAR_SCREENSHOTS names a folder.
    void willPrint(QStringView layout) { expect(Kind::Print, layout); }

    /// Fails unless all that was announced has happened.
    void verify();

    /// Fails when the question's default answer is not the one that its wording calls for.
    bool ask(Title title, const QString& question, Answer byDefault) override;
    void tell(const Notice& notice) override;
    void flash(const QString& text, std::chrono::milliseconds) override { flashes.append(text); }
    std::optional<QString> askText(const QString& title, const QString& prompt,
                                   const QString& proposal) override;
    QString chooseFolder(const QString& title, const QString& prompt) override;
    QString chooseFile(const ui::FileRequest& request) override;
    void print(const print::Document& document, ui::Preview preview = ui::Preview::Shown) override;
    void copyToClipboard(const QString& text) override { clipboard = text; }
    bool openLink(const QUrl& link) override;
    void quit(int code) override { exitCode = code; }

    Notice lastMessage{}; ///< the latest question or notice
    QString lastProposal;
    QStringList flashes;
    QString clipboard;
    QList<QUrl> links;
    QList<Printout> printouts;
    bool hasMailProgram = true;
    std::optional<int> exitCode;

private:
    enum class Kind { Question, Notice, Text, Folder, File, Print };
    struct Expectation {
        Kind kind;
        QString text;
        std::optional<QString> answer;
    };

    void expect(Kind kind, QStringView text, std::optional<QString> answer = {});
    std::optional<QString> meet(Kind kind, const QString& text);

    std::deque<Expectation> script_;
    QTemporaryDir printFolder_;
};

} // namespace tolvenar::test
