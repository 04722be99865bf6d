/*
 * Runs outside programs to their end and returns what they print. dbfread() goes through
 * runPython(), which goes through runProgram(), so a failure at any level surfaces as the same
 * Failure with the program's error output.
 */
#include "support/readers.h"

#include "core/errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace tolvenar::test {

QString runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not start or takes over two minutes.
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Failure(u"%1 failed: %2"_s.arg(program, QString::fromUtf8(process.readAllStandardError())));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString runPython(const char* source, const QStringList& arguments)
{
    // -Xutf8 makes Python print UTF-8 whatever the locale, as runProgram() expects.
    return runProgram(u"/usr/bin/python3"_s,
                      QStringList{u"-Xutf8"_s, u"-c"_s, QString::fromUtf8(source)} + arguments);
}

QList<QStringList> dbfread(const QString& path)
{
    // JSON keeps line breaks and quotes within values intact on the way back.
    const QString json = runPython(R"(
import dbfread, json, sys
table = dbfread.DBF(sys.argv[1], recfactory=None)
rows = [['' if value is None else str(value) for _, value in row] for row in table]
print(json.dumps([table.field_names] + rows))
)",
                                   {path});
    QList<QStringList> rows;
    for (const QVariant& row : QJsonDocument::fromJson(json.toUtf8()).array().toVariantList())
        rows.append(row.toStringList());
    return rows;
}

} // namespace tolvenar::test
