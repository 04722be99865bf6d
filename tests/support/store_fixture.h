#pragma once

#include "store/settings.h"
#include "support/checks.h"
#include "support/folders.h"

#include <QTemporaryDir>

namespace tolvenar::test {

class TestClock : public Clock {
public:
    QDateTime now() const override { return time; }

    QDateTime time{QDate(2026, 3, 18), QTime(9, 30)}; ///< a Wednesday
};

/// Real files, without the wait for the disk.
class UnsyncedFiles : public FileSystem {
public:
    void sync(const QString&) override {}
    void syncFolder(const QString&) override {}
};

/// Every value of a column, as shown.
QStringList valuesOf(const dbf::Table& table, QStringView column);
QStringList columnNames(const dbf::Table& table);

/// A program folder of its own for each test. It starts empty: call one of the `use` functions first.
class StoreTest : public testing::Test {
protected:
    /// A new installation: the five fixed items, and nobody.
    void useNewFolder();
    /// The twenty preset items and twelve employees, as after start-up.
    void useSample();
    /// A folder of `tests/data` just as it is.
    void copySample(const QString& name);

    /// Adds items to every table that carries them.
    void addItems(const dbf::Columns& items);
    /// Appends an employee with these values by item name; dates are written as 1980.05.12.
    void addEmployee(QStringView number, QStringView name,
                     const std::vector<std::pair<QStringView, QStringView>>& values = {});

    QString root() const { return temporary_.filePath(u"program"_s); }
    /// A folder beside the program folder, created on first use.
    QString outside(const QString& name = u"outside"_s) const;
    store::Store& store();
    store::Settings settings() { return store::Settings(store()); }
    /// The table as the next run of the program would read it.
    dbf::Table onDisk(const store::TableId& id);
    /// The refusal with which the next start in the program folder ends; the folder stays as it was.
    QString refusedStart();

    TestClock clock;
    UnsyncedFiles files;

private:
    QTemporaryDir temporary_;
    std::optional<store::Store> store_;
};

} // namespace tolvenar::test
