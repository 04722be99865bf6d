/*
 * Plays the clerk from a script. The `will…` calls queue expectations, and each question, notice,
 * dialog or print takes the first one through `meet`, which wants the same kind and the announced
 * text within the shown one. A mismatch fails the test but leaves the queue as it is, and the
 * program gets the answer of a cancelled dialog. `verify` reports what is left.
 */
#include "support/scripted_desk.h"

#include "print/rendering.h"
#include "support/store_fixture.h"

namespace tolvenar::test {

void ScriptedDesk::verify()
{
    // The script is emptied here, so the destructor does not report the same entries again after
    // an explicit call.
    for (const Expectation& missed : std::exchange(script_, {}))
        ADD_FAILURE() << "The desk waited in vain for: " << missed.text;
}

namespace {

/// What the questions that lose data say, as a clerk reads them.
constexpr QStringView lossWordings[] = {
    u"确定要删除",
    u"彻底从系统中删除",
    u"想删除名称为",
    u"进行【删除】",
    u"覆盖",
    u"不能恢复",
    u"格式化",
    u"统一赋值",
    u"【更新】吗",
    u"您保存的文件资料恢复到系统中",
    u"您确定要继续恢复吗",
};

// One wording is enough. A new question that loses data needs its wording in the list, or `ask`
// will demand Yes as its default.
bool losesData(const QString& question)
{
    return std::ranges::any_of(lossWordings, [&](QStringView wording) { return question.contains(wording); });
}

} // namespace

bool ScriptedDesk::ask(Title title, const QString& question, Answer byDefault)
{
    EXPECT_EQ(byDefault, losesData(question) ? Answer::No : Answer::Yes)
        << "Enter would give the wrong answer to: " << question;
    lastMessage = {title, question};
    // Yes is any answer with a value, even an empty text; No has none, and so has an unexpected
    // question.
    return meet(Kind::Question, question).has_value();
}

void ScriptedDesk::tell(const Notice& notice)
{
    lastMessage = notice;
    meet(Kind::Notice, notice.text);
}

std::optional<QString> ScriptedDesk::askText(const QString&, const QString& prompt, const QString& proposal)
{
    lastProposal = proposal;
    return meet(Kind::Text, prompt);
}

QString ScriptedDesk::chooseFolder(const QString&, const QString& prompt)
{
    return meet(Kind::Folder, prompt).value_or(QString());
}

QString ScriptedDesk::chooseFile(const ui::FileRequest& request)
{
    return meet(Kind::File, request.title).value_or(QString());
}

void ScriptedDesk::print(const print::Document& document, ui::Preview preview)
{
    meet(Kind::Print, document.layout());
    // Numbered by the prints so far, "0.pdf" first, so two prints of one layout keep separate
    // files.
    const QString path = printFolder_.filePath(u"%1.pdf"_s.arg(printouts.size()));
    UnsyncedFiles files;
    print::writePdf(document, print::allPages(document), files, path);
    printouts.append({document.layout(), preview == ui::Preview::Shown, path});
    if (const QString folder = qEnvironmentVariable("TOLVENAR_SCREENSHOTS"); !folder.isEmpty())
        writeFile(u"%1/%2.pdf"_s.arg(folder, document.layout()), readFile(path));
}

bool ScriptedDesk::openLink(const QUrl& link)
{
    links.append(link);
    return hasMailProgram;
}

void ScriptedDesk::expect(Kind kind, QStringView text, std::optional<QString> answer)
{
    script_.push_back({kind, text.toString(), std::move(answer)});
}

std::optional<QString> ScriptedDesk::meet(Kind kind, const QString& text)
{
    if (script_.empty() || script_.front().kind != kind || !text.contains(script_.front().text)) {
        ADD_FAILURE() << "The desk did not expect: " << text
                      << "\nbut: " << (script_.empty() ? u"nothing"_s : script_.front().text);
        return {};
    }
    const Expectation met = script_.front();
    script_.pop_front();
    return met.answer;
}

} // namespace tolvenar::test
