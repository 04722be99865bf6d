/*
 * Shows the photo that belongs to the number and name typed beside it, and offers two buttons for
 * supplying a missing one. lookUp() judges the typed key and chooses between photo, placeholder
 * and buttons. Collecting a file is done in one go, but the camera takes two clicks on the same
 * button: the first opens the camera screen and sets awaitsCamera_, the second looks for the
 * resulting file. resetCameraButton() returns the button to its first role.
 */
#include "records/photo_panel.h"

#include "core/gbk.h"
#include "records/camera_screen.h"
#include "records/photo_files.h"
#include "ui/workspace.h"

#include <QFileInfo>

namespace tolvenar::records {

using namespace ui;

// The panel keeps pointers to the two boxes and reads them anew at each use, so it needs no notice
// of typing.
PhotoPanel::PhotoPanel(const Context& context, const ComboBox* number, const TextBox* name,
                       CameraOpener openCamera)
    : Panel(context), number_(number), name_(name), openCamera_(std::move(openCamera)),
      help_(note(
          u"在员工信息的【姓名】输入完后，如果【照片】不能显示出来（只显示JPG、JPEG、BMP或GIF格式的照片资料），"
          "而您已经有了该员工的照片资料，请单击【查找并收集照片】键；"
          "如果不显示该键，请先单击【姓名】栏后，该键就显示了。",
          "Label_zhaopian")),
      collect_(button(u"查找并收集照片", "Command_zpsj", &PhotoPanel::collect)),
      camera_(button(u"拍照", "Command_paizhao1", [this] {
          // One button with two roles; awaitsCamera_ must change together with the caption, or the
          // click does something other than it says.
          if (awaitsCamera_)
              showCameraPhoto();
          else
              openCameraScreen();
      }))
{
    camera_->setToolTip(u"用电脑带【摄像头】取得照片。"_s);
    // The form beside it must not shift when the buttons and the help text come and go, but where the
    // room is short the photo gives way to the boxes.
    const QSize full = picture_->sizeHint();
    // With a size hint of 172 by 216, the photo may shrink to 129 by 162.
    picture_->setMinimumSize(full * 3 / 4);
    picture_->setMaximumSize(full);
    picture_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumWidth(full.width() * 3 / 4);
    setMaximumWidth(full.width());
    setBody(Column{picture_, collect_, camera_, help_, stretch});

    store().photos().zhpshouji();
    showPlaceholder();
    // They stay off until lookUp() meets a complete key that has no photo.
    setButtonsEnabled(false);
}

bool PhotoPanel::showPhotoOf(const store::EmployeeKey& key)
{
    const QString path = store().photos().find(key);
    // An empty path makes the placeholder the picture to show.
    picture_->setPicture(path, store().photos().placeholder());
    help_->setVisible(path.isEmpty());
    return !path.isEmpty();
}

void PhotoPanel::showPlaceholder()
{
    picture_->setPicture({}, store().photos().placeholder());
    help_->show();
}

void PhotoPanel::lookUp(IfFound ifFound)
{
    // A character that GBK lacks is refused by the save, not on the way to the next box.
    if (!gbk::canEncode(number_->value() + name_->value()) || !typedKey().isComplete()) {
        showPlaceholder();
        setButtonsVisible(false);
        setButtonsEnabled(false);
    } else if (showPhotoOf(typedKey())) {
        // Only visibility changes here; whether the buttons are enabled stays as earlier calls
        // left it.
        setButtonsVisible(ifFound == IfFound::KeepButtons);
    } else {
        setButtonsVisible(true);
        setButtonsEnabled(true);
    }
}

void PhotoPanel::setButtonsVisible(bool visible)
{
    collect_->setVisible(visible);
    camera_->setVisible(visible);
}

void PhotoPanel::setButtonsEnabled(bool enabled)
{
    collect_->setEnabled(enabled);
    camera_->setEnabled(enabled);
}

void PhotoPanel::resetCameraButton()
{
    awaitsCamera_ = false;
    camera_->setText(u"拍照"_s);
    camera_->setToolTip(u"用电脑带【摄像头】取得照片！"_s);
}

void PhotoPanel::collect()
{
    if (name_->value().isEmpty())
        return;
    // Taken before the file dialog, so that the copy and the display go by the same key.
    const store::EmployeeKey key = typedKey();
    const QString source =
        desk().chooseFile({collect_->text(), u"员工照片名称："_s, u"添加"_s, pictureFilter});
    if (source.isEmpty())
        return;
    // The placeholder is no photo of anybody, so choosing it copies nothing. QFileInfo compares
    // the files meant, not the spelling of their paths.
    if (QFileInfo(source) != QFileInfo(store().photos().placeholder()))
        collectPhoto(store(), key, source);
    showPhotoOf(key);
    setButtonsVisible(false);
}

void PhotoPanel::openCameraScreen()
{
    if (name_->value().isEmpty() ||
        !desk().confirm(Title::Special, u"您确定要用【摄像头】拍照吗？\n"
                                        "说明：您的电脑上必须已经安装了【摄像头】，才能进行拍照！"_s))
        return;
    workspace().open<CameraScreen>(typedKey(), openCamera_);
    awaitsCamera_ = true;
    camera_->setText(u"刷新"_s);
    camera_->setToolTip(u"拍完照片后，再请按该键将显示您拍的照片！"_s);
    // Within this panel only setButtonsEnabled() turns it on again; resetCameraButton() does not.
    collect_->setEnabled(false);
}

void PhotoPanel::showCameraPhoto()
{
    if (name_->value().isEmpty())
        return;
    if (hasCameraFile(store(), typedKey())) {
        // showPhotoOf() finds its path through photos(), so the refresh has to come first.
        store().photos().zhpshouji();
        showPhotoOf(typedKey());
        setButtonsVisible(false);
    }
    // Done even when no file was found, so the next click opens the camera screen again.
    resetCameraButton();
}

} // namespace tolvenar::records
