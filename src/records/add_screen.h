/*
 * Declares the screen that registers employees: add stores the form's record, and propose prepares
 * the form for the next one.
 */
#pragma once

#include "records/camera.h"
#include "ui/screen.h"

namespace tolvenar::records {

class RecordForm;

/// Registers one employee after another.
class AddScreen : public ui::Screen {
public:
    explicit AddScreen(const ui::Context& context, CameraOpener openCamera = openSystemCamera);

private:
    void add();
    void propose(const dbf::Table& employees);

    RecordForm* form_;
};

} // namespace tolvenar::records
