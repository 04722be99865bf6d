/*
 * Supplies the default pictures and the shutter sound, writing only those that are missing.
 * Pictures are rendered from SVG resources to JPEG, and the sound is computed as a WAV file. One
 * layDownMedia() adds the files to the caller's transaction and leaves the commit to the caller;
 * the other opens and commits its own.
 */
#include "app/media.h"

#include "core/little_endian.h"
#include "store/transaction.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <random>

namespace tolvenar::app {
namespace {

Bytes jpegOf(const QString& drawing)
{
    QSvgRenderer renderer(u":/app/pictures/"_s + drawing);
    QImage picture(renderer.defaultSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which would show wherever the drawing leaves the ground
    // uncovered.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "JPG", 95);
    return file.data().toStdString();
}

/// Two short bursts of noise: the shutter opens, and closes.
Bytes shutterSound()
{
    constexpr quint32 rate = 22050;
    constexpr double clicks[] = {0.0, 0.085};

    Bytes samples;
    std::minstd_rand random; // unseeded: the same sound every time
    std::uniform_real_distribution noise(-1.0, 1.0);
    // A quarter of a second: 5512 samples, or 11024 bytes.
    for (quint32 sample = 0; sample < rate / 4; ++sample) {
        const double time = double(sample) / rate;
        double loudness = 0;
        // Each burst falls to about half within 10 ms. The first has all but died when the second
        // starts, so the peak stays near 18000 and fits a qint16.
        for (const double start : clicks)
            loudness += time < start ? 0 : std::exp((start - time) * 70);
        appendLittle(samples, qint16(noise(random) * loudness * 18000));
    }

    Bytes file = "RIFF";
    // RIFF counts what follows this field: 36 bytes of headers and the samples, here 11060.
    appendLittle(file, quint32(36 + samples.size()));
    file += "WAVEfmt ";
    appendLittle<quint32>(file, 16);
    appendLittle<quint16>(file, 1); // PCM
    appendLittle<quint16>(file, 1); // channels
    appendLittle<quint32>(file, rate);
    appendLittle<quint32>(file, rate * 2); // bytes a second
    appendLittle<quint16>(file, 2);        // bytes a sample
    appendLittle<quint16>(file, 16);       // bits a sample
    file += "data";
    appendLittle(file, quint32(samples.size()));
    return file + samples;
}

} // namespace

void layDownMedia(store::Transaction& transaction)
{
    namespace media = store::media;
    // The contents are functions, so nothing is rendered for a file that already exists.
    const std::pair<const QString&, Bytes (*)()> files[] = {
        {media::defaultBackground, [] { return jpegOf(u"background.svg"_s); }},
        {media::photoPlaceholder, [] { return jpegOf(u"no-photo.svg"_s); }},
        {media::excelQuestion, [] { return jpegOf(u"save-question.svg"_s); }},
        {media::shutterSound, shutterSound},
    };
    for (const auto& [path, content] : files) {
        if (QFileInfo::exists(transaction.store().path(path)))
            continue;
        // The names spell the folder in two ways; the one on the disk, if any, holds.
        transaction.writeFile(media::folder + u'/' + path.section(u'\\', -1), content());
    }
}

void layDownMedia(store::Store& store)
{
    store::Transaction transaction(store);
    layDownMedia(transaction);
    transaction.commit();
}

} // namespace tolvenar::app
