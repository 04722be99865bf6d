#pragma once

#include "records/camera.h"
#include "records/employee_record.h"
#include "ui/screen.h"

namespace tolvenar::records {

class FinderPanel;
class RecordForm;

/// Shows one employee, and changes the record once the clerk has asked to.
class ModifyScreen : public ui::Screen {
public:
    explicit ModifyScreen(const ui::Context& context, CameraOpener openCamera = openSystemCamera);

private:
    enum class Mode {
        Empty,
        Shown,
        Declined, ///< the clerk has answered no to "修改"
        Editing,
        Deselected, ///< the clerk has turned to the search; what is shown can no longer be saved
        Saved,
    };

    void setMode(Mode mode);
    void showEmployee(const store::EmployeeKey& key);
    void showPicked(const store::EmployeeKey& key);
    void showFound(const store::EmployeeKey& key);
    void showNobody();
    void awaitPick();
    void lookUpPhoto();
    void startEditing();
    void save();

    Mode mode_ = Mode::Empty;
    EmployeeRecord shown_; ///< the form before the clerk touched it
    FinderPanel* finder_;
    RecordForm* form_;
    QPushButton* modify_ = button(u"修改", "modify", &ModifyScreen::startEditing);
    QPushButton* save_ = button(u"保存", "save", &ModifyScreen::save);
};

} // namespace tolvenar::records
