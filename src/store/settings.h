#pragma once

#include "core/gbk.h"
#include "store/layout_code.h"
#include "store/transaction.h"

#include <functional>

namespace tolvenar::store {

struct UnitData {
    QString name;
    QString address;
    QString telephone;
    QString operatorName;
    QString introduction;

    bool operator==(const UnitData&) const = default;
};

/// The texts that Settings::setUnit() stores, named by the boxes of the settings page.
gbk::PlacedTexts storedTexts(const UnitData& unit);

/// What the clerk sets once for the installation: a view of `gxhshezhi`, cheap to make.
///
/// The table has three records that share seven fields, and what a field means depends on the record.
/// Only this class knows which is which. Each setter is a transaction of its own.
class Settings {
public:
    explicit Settings(Store& store) : store_(store) {}

    UnitData unit() const;
    void setUnit(const UnitData& unit);
    /// The unit line of a print: "单位：" and the unit's name, or nothing.
    QString yg_dydwjl1() const;

    /// An absolute path, or empty for no picture.
    QString background() const;
    /// Takes an absolute path, or one relative to the program folder.
    void setBackground(const QString& path);

    bool hasPassword() const;
    bool checkPassword(const QString& typed) const { return passwordCheck()(typed); }
    /// The check as a value that no longer needs the store, so that another thread may run it.
    std::function<bool(const QString& typed)> passwordCheck() const;
    void setPassword(const QString& password);
    void clearPassword();

    bool birthdayReminder() const;
    void setBirthdayReminder(bool on);
    /// Whether the main window shows the HR overview.
    bool gs_sfxs1() const;
    void setOverviewPanel(bool on);
    bool maximised() const;
    void setMaximised(bool on);

    /// The print layout code in force. Stored data may hold one that LayoutCode cannot parse.
    QString ygjldyzzlx1() const;
    void setLayoutCode(LayoutCode code);
    /// Whether the per-record print offers the second sheet.
    bool sfxsdldyts1() const;
    void setSecondSheet(bool offered);

    /// False once an old table layout was migrated; the employee category is then left out of view.
    bool sfyyyclb_1() const;

    /// The name of the item that holds an employee's post. The item itself may be gone.
    QString postItem() const;
    void setPostItem(const QString& name);
    /// Whether the transfer register is set up.
    bool sfylg_jlbl1() const { return !postItem().isEmpty(); }

    static dbf::Table newTable();
    /// Throws DamagedFile for a table that is not the settings.
    void check() const;
    static void complete(Transaction& transaction);
    static void markOldLayout(Transaction& transaction);
    static void clearTransferRecord(Transaction& transaction);

private:
    Store& store_;
};

} // namespace tolvenar::store
