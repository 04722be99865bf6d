/*
 * Checks how an employee's photo is found, shown, replaced and taken with a camera, partly on the
 * screen for adding employees and partly by calling collectPhoto(). A photo belongs to an employee
 * by its file name, made of name and number, so the tests lay files in the photo folder and look
 * at what is shown or left there. FakeCamera delivers `scene` as its picture and reports back
 * through `sounds` and `runningCameras`.
 */
#include "records/add_screen.h"
#include "records/photo_files.h"
#include "records_fixture.h"

#include <QTest>

namespace tolvenar::test {
namespace {

class Photo : public RecordsTest {
protected:
    // Holds a reference to the test, so it must not outlive it. Constructor and destructor keep
    // the count by which a test sees that the camera was let go.
    struct FakeCamera : records::Camera {
        explicit FakeCamera(Photo& test) : test(test) { ++test.runningCameras; }
        ~FakeCamera() override { --test.runningCameras; }
        QImage frame() override { return test.scene; }
        void playShutter(const QString& soundFile) override { test.sounds.append(soundFile); }

        Photo& test;
    };

    void SetUp() override { useSampleWithMedia(); }

    void openFor(QStringView name)
    {
        // Passes a factory, not a camera, so each opening of the camera can have a fresh one.
        open<records::AddScreen>([this] { return std::make_unique<FakeCamera>(*this); });
        enterName(name);
    }

    void enterName(QStringView name)
    {
        type("Text1", name);
        // The photo is looked up when the name loses the focus; setText() alone does not do it.
        press(Qt::Key_Tab);
    }

    void openCamera()
    {
        // Only for a closed camera: while it is open, the same button acts at once and asks
        // nothing.
        desk.willAnswerYes(u"您确定要用【摄像头】拍照吗？");
        click("Command_paizhao1");
    }

    const store::EmployeeKey key{u"a1", u"张三"};
    // Null until a test sets it, which stands for a camera that sees nothing.
    QImage scene;
    QStringList sounds;
    int runningCameras = 0;
};

TEST_F(Photo, LeavingTheNameShowsThePhotoOrOffersToGetOne)
{
    writePicture(photoPath(u"AB_000013.BMP"), "BMP");
    // Typed in small letters, the name still finds AB_000013.BMP. 000013 is the number the screen
    // gives to the sample's next employee.
    openFor(u"ab");
    EXPECT_EQ(photoShown(), u"AB_000013.BMP"_s);
    EXPECT_FALSE(isVisible("Label_zhaopian") || isVisible("Command_zpsj") || isVisible("Command_paizhao1"));
    enterName(u"");
    EXPECT_EQ(photoShown(), placeholder);
    EXPECT_FALSE(isVisible("Command_zpsj"));

    // The slash must not lead out of the photo folder; the file name expected below has a
    // full-width ／ in its place.
    enterName(u"../张三");
    // An empty choice means that the clerk cancelled. The button must remain, as the next click
    // needs it.
    desk.willChooseFile({});
    click("Command_zpsj");
    // Named much like the placeholder, yet once chosen it counts as a real photo, so label and
    // button vanish.
    desk.willChooseFile(writePicture(outside() + u"/WUZHAOPIAN.JPEG"_s, "JPG"));
    click("Command_zpsj");
    EXPECT_FALSE(isVisible("Label_zhaopian") || isVisible("Command_zpsj"));
    enterName(u"../张三");
    EXPECT_EQ(photoShown(), u"..／张三_000013.JPEG"_s);
}

TEST_F(Photo, ItIsShownUprightAndADamagedOneAsThePlaceholder)
{
    writeFile(photoPath(u"李四_000013.jpg"), "\xFF\xD8\xFF broken");
    // Four times as wide as high. Turned upright it is 400 by 1600, so black reaches the top
    // middle of the view but not its left edge.
    QImage lying(1600, 400, QImage::Format_RGB32);
    lying.fill(Qt::black);
    const QString file = photoPath(u"张三_000013.jpg");
    lying.save(file);
    // An Exif segment whose one tag says "turn clockwise".
    constexpr char turned[] = "\xFF\xE1\0\x22"
                              "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0";
    // Goes in behind the two bytes that open a JPEG file, where its segments begin. The "- 1"
    // leaves out the literal's closing zero.
    writeFile(file, readFile(file).insert(2, turned, sizeof turned - 1));

    openFor(u"");
    // Taken before any photo is shown, as the measure for the damaged one.
    const QImage withoutPhoto = find("photo")->grab().toImage();
    enterName(u"张三");
    const QImage shown = find("photo")->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, 5), QColor(Qt::black));
    EXPECT_NE(shown.pixelColor(5, shown.height() / 2), QColor(Qt::black));
    enterName(u"李四");
    EXPECT_TRUE(find("photo")->grab().toImage() == withoutPhoto);
}

TEST_F(Photo, ANewOneReplacesThoseOfOtherExtensions)
{
    writePicture(photoPath(u"张三_A1.JPG"), "JPG");
    writeFile(photoPath(u"张三_a1.txt"), "no photo");
    // A known extension is kept as written, and scan.dat gets .jpeg from its content. In the
    // second case the source is itself the stored photo, so clearing away old ones must not lose
    // it. The first also replaces 张三_A1.JPG, whose number differs from the key in case; the .txt
    // file stays throughout.
    const std::tuple<QString, const char*, QString> cases[] = {
        {outside() + u"/a.Bmp"_s, "BMP", u"张三_a1.Bmp"_s},
        {photoPath(u"张三_a1.Bmp"), "BMP", u"张三_a1.Bmp"_s},
        {outside() + u"/scan.dat"_s, "JPG", u"张三_a1.jpeg"_s},
    };
    for (const auto& [source, format, target] : cases) {
        // Read before the call, since the source may be the very file that is replaced.
        const Bytes content = readFile(writePicture(source, format));
        records::collectPhoto(store(), key, source);
        EXPECT_EQ(photoFiles(), (QStringList{target, u"张三_a1.txt"_s}));
        EXPECT_EQ(readFile(store().photos().find(key)), content);
    }
}

TEST_F(Photo, AFileThatIsNoSoundPhotoIsRefusedAndTheOldOneStays)
{
    writePicture(photoPath(u"张三_a1.jpg"), "JPG");
    const Bytes bitmap = readFile(writePicture(outside() + u"/a.bmp"_s, "BMP"));
    // In a BMP header, bytes 18 to 25 hold width and height, here 0x7530 = 30000 each. The
    // explicit length 8 is needed because the text contains zero bytes.
    const Bytes huge = Bytes(bitmap).replace(18, 8, "\x30\x75\0\0\x30\x75\0\0", 8);
    const FolderImage before = imageOf(root());
    // In turn: no picture at all, a bitmap cut within its header, one of enormous size, and a
    // sound picture of a format that is not accepted.
    for (const Bytes& content : {Bytes("text"), bitmap.substr(0, 30), huge,
                                 readFile(writePicture(outside() + u"/a.png"_s, "PNG"))}) {
        const QString source = outside() + u"/bad.jpg"_s;
        writeFile(source, content);
        EXPECT_THAT(refusalOf([&] { records::collectPhoto(store(), key, source); }),
                    HasText(u"【bad.jpg】"_s));
    }
    EXPECT_THAT(differences(before, imageOf(root())), testing::IsEmpty());
}

TEST_F(Photo, TheCameraPreviewsAndSavesUnderTheKeyItWasOpenedWith)
{
    scene = QImage(64, 48, QImage::Format_RGB32);
    scene.fill(Qt::darkGreen);
    openFor(u"张三");
    openCamera();
    EXPECT_EQ(text("Command_paizhao1"), u"刷新"_s);
    EXPECT_FALSE(isEnabled("Command_zpsj"));
    // The preview is drawn from the event loop, hence the wait. Pixel (200, 200) lies outside the
    // 64 by 48 scene, so the picture must have been enlarged.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return find("Cont_dx1")->grab().toImage().pixelColor(200, 200) == QColor(Qt::darkGreen); }));
    screenshot("records-camera");

    // Changes the name without leaving the box. The shot must still go to 张三, for whom the camera
    // was opened.
    find<QLineEdit>("Text1")->setText(u"李四"_s);
    click("shoot");
    EXPECT_EQ(runningCameras, 0);
    EXPECT_EQ(sounds, QStringList{store().path(store::media::shutterSound)});
    // The file holds a bitmap in spite of its .jpg name, so readers must go by content.
    EXPECT_TRUE(readFile(photoPath(u"张三_000013.jpg")).starts_with("BM"));

    find<QLineEdit>("Text1")->setText(u"张三"_s);
    // Now labelled 刷新, the button looks for the photo again, so no question is expected.
    click("Command_paizhao1");
    EXPECT_EQ(photoShown(), u"张三_000013.jpg"_s);
    EXPECT_EQ(find("photo")->grab().toImage().pixelColor(86, 108), QColor(Qt::darkGreen));
}

TEST_F(Photo, ACameraThatSeesNothingWritesNothing)
{
    openFor(u"张三");
    openCamera();
    screenshot("records-camera-blind");
    // Closes the camera without a shot, and the label goes back to 拍照.
    click("Command_paizhao1");
    EXPECT_EQ(text("Command_paizhao1"), u"拍照"_s);
    openCamera();
    // Exactly one: the camera of the first opening must be gone.
    EXPECT_EQ(runningCameras, 1);
    click("shoot");
    EXPECT_EQ(workspace().screens().size(), 1);
    EXPECT_THAT(photoFiles(), testing::IsEmpty());
}

TEST_F(Photo, TheRealCameraScreenOpensAndClosesWhateverTheMachineHas)
{
    // No factory is passed, so the real camera is used. The test claims only what holds with or
    // without a device.
    open<records::AddScreen>();
    enterName(u"张三");
    openCamera();
    click("shoot");
    EXPECT_EQ(workspace().screens().size(), 1);
}

} // namespace
} // namespace tolvenar::test
