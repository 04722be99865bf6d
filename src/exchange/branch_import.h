#pragma once

#include "store/store.h"

/// Takes in what another installation has exported. Each import is one transaction and only reads its folder.
namespace tolvenar::exchange {

/// A value that its item here, narrower than the source's, could not hold whole.
struct EmployeeCut {
    store::EmployeeKey employee;
    QString item;
    QString kept;

    bool operator==(const EmployeeCut&) const = default;
};

struct ImportSummary {
    static constexpr int cutListed = 10;

    int added = 0;
    int updated = 0;
    QStringList itemsLeftOut; ///< of the source: there is no item of that name and kind here
    qint64 cutCount = 0;
    std::vector<EmployeeCut> firstCut; ///< at most `cutListed`, in the order of the source's rows
};

/// Appends the folder's employees, and overwrites those that are here already where `mayOverwrite` agrees.
/// Values go by item name and kind, and a text is cut to the width of its item here; an employee without
/// number or name is passed over.
ImportSummary importEmployees(store::Store& store, const QString& folder,
                              const std::function<bool(const store::EmployeeKey&)>& mayOverwrite,
                              const Progress& progress = {});

/// Copies every file of `folder` into the photo folder, over one of its name only where `mayReplace` agrees.
void importPhotos(store::Store& store, const QString& folder,
                  const std::function<bool(const QString& name)>& mayReplace, const Progress& progress = {});

} // namespace tolvenar::exchange
