#pragma once

#include "records/camera.h"
#include "ui/boxes.h"
#include "ui/panel.h"
#include "ui/photo_view.h"

namespace tolvenar::records {

/// The photo beside the record form, and the two ways to get one. They go by the number and name
/// as these stand in their boxes, saved or not.
class PhotoPanel : public ui::Panel {
public:
    PhotoPanel(const ui::Context& context, const ui::ComboBox* number, const ui::TextBox* name,
               CameraOpener openCamera);

    /// Whether the employee has a photo. Without one, the placeholder and the help text show.
    bool showPhotoOf(const store::EmployeeKey& key);
    void showPlaceholder();

    enum class IfFound { HideButtons, KeepButtons };
    /// Shows the photo of the key in the boxes, and offers the buttons when there is none.
    void lookUp(IfFound ifFound);

    QPushButton* collectButton() const { return collect_; }
    void setButtonsVisible(bool visible);
    void setButtonsEnabled(bool enabled);
    void resetCameraButton();

private:
    store::EmployeeKey typedKey() const { return {number_->value(), name_->value()}; }
    void collect();
    void openCameraScreen();
    void showCameraPhoto();

    const ui::ComboBox* number_;
    const ui::TextBox* name_;
    CameraOpener openCamera_;
    ui::PhotoView* picture_ = new ui::PhotoView("photo", {172, 216});
    QLabel* help_;
    QPushButton* collect_;
    QPushButton* camera_;
    bool awaitsCamera_ = false;
};

} // namespace tolvenar::records
