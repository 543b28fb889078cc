#include "FormPictures.h"

#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <array>

#ifndef TALVO_FORMS_FOLDER
#define TALVO_FORMS_FOLDER "forms"
#endif

namespace printing {

namespace {

std::array<QImage, kFormPictureCount> gKept;
std::array<QSize, kFormPictureCount> gRejectedSize;
QString gFolderOverride;
int gReads = 0;

// Scans are kept at one byte a pixel when they are gray, three when not,
// instead of the four that colour pictures are decoded to.
QImage compact(QImage picture)
{
    if (picture.isNull() || picture.format() == QImage::Format_Grayscale8)
        return picture;
    if (picture.isGrayscale())
        return picture.convertToFormat(QImage::Format_Grayscale8);
    if (!picture.hasAlphaChannel() && picture.format() != QImage::Format_RGB888)
        return picture.convertToFormat(QImage::Format_RGB888);
    return picture;
}

// A JPEG ends in the end-of-image marker after its last scan. The decoder
// reads a file cut short as far as it goes, fills the rest of the picture
// with grey and reports no error, so the marker is looked for here. Within
// a scan a 0xFF byte is always followed by 0x00 or a restart code, so
// neither marker can stand there by chance.
bool jpegIsWhole(const QByteArray &bytes)
{
    const qsizetype lastScan = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
    return lastScan >= 0 && bytes.indexOf(QByteArray("\xFF\xD9", 2), lastScan + 2) >= 0;
}

// The picture of the file, or null when it is missing, cannot be decoded
// or did not decode whole.
QImage readWholePicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() == "jpeg" && !jpegIsWhole(bytes))
        return QImage();
    return reader.read();
}

QImage keptPicture(FormPicture id)
{
    QImage &kept = gKept[static_cast<int>(id)];
    if (kept.isNull()) {
        ++gReads;
        QImage picture = readWholePicture(formPicturePath(id));
        QSize &rejected = gRejectedSize[static_cast<int>(id)];
        rejected = QSize();
        if (!picture.isNull() && !pictureSizeFits(id, picture.size())) {
            rejected = picture.size();
            picture = QImage();
        }
        kept = compact(picture);
    }
    return kept;
}

} // namespace

QSize rejectedPictureSize(FormPicture id)
{
    return gRejectedSize[static_cast<int>(id)];
}

QString formsFolder()
{
    const QString folder = gFolderOverride.isEmpty() ? QStringLiteral(TALVO_FORMS_FOLDER) : gFolderOverride;
    if (QDir::isAbsolutePath(folder))
        return QDir::cleanPath(folder);
    return QDir::cleanPath(QDir(platform::programFolder()).absoluteFilePath(folder));
}

QString formPicturePath(FormPicture id)
{
    return QDir(formsFolder()).filePath(QString::fromLatin1(formPictureInfo(id).fileName));
}

void setFormsFolderOverride(const QString &folder)
{
    gFolderOverride = folder;
}

qint64 formPicturesMemory()
{
    qint64 bytes = 0;
    for (const QImage &picture : gKept)
        bytes += picture.sizeInBytes();
    return bytes;
}

int formPictureReads()
{
    return gReads;
}

void forgetFormPictures()
{
    for (QImage &picture : gKept)
        picture = QImage();
    gRejectedSize.fill(QSize());
}

QImage formPicture(FormPicture id)
{
    switch (id) {
    case FormPicture::A1_D: return pic_A1_D_400();
    case FormPicture::A1_I: return pic_A1_I_400();
    case FormPicture::B1_D: return pic_B1_D_400();
    case FormPicture::B1_I: return pic_B1_I_400();
    case FormPicture::A2_1_D: return pic_A2_1_D_400();
    case FormPicture::A2_X_D: return pic_A2_X_D_400();
    case FormPicture::A2_1_I: return pic_A2_1_I_400();
    case FormPicture::A2_X_I: return pic_A2_X_I_400();
    case FormPicture::B2_1_D: return pic_B2_1_D_400();
    case FormPicture::B2_X_D: return pic_B2_X_D_400();
    case FormPicture::B2_1_I: return pic_B2_1_I_400();
    case FormPicture::B2_X_I: return pic_B2_X_I_400();
    }
    return QImage();
}

} // namespace printing

using printing::FormPicture;

QImage pic_A1_D_400() { return printing::keptPicture(FormPicture::A1_D); }
QImage pic_A1_I_400() { return printing::keptPicture(FormPicture::A1_I); }
QImage pic_B1_D_400() { return printing::keptPicture(FormPicture::B1_D); }
QImage pic_B1_I_400() { return printing::keptPicture(FormPicture::B1_I); }
QImage pic_A2_1_D_400() { return printing::keptPicture(FormPicture::A2_1_D); }
QImage pic_A2_X_D_400() { return printing::keptPicture(FormPicture::A2_X_D); }
QImage pic_A2_1_I_400() { return printing::keptPicture(FormPicture::A2_1_I); }
QImage pic_A2_X_I_400() { return printing::keptPicture(FormPicture::A2_X_I); }
QImage pic_B2_1_D_400() { return printing::keptPicture(FormPicture::B2_1_D); }
QImage pic_B2_X_D_400() { return printing::keptPicture(FormPicture::B2_X_D); }
QImage pic_B2_1_I_400() { return printing::keptPicture(FormPicture::B2_1_I); }
QImage pic_B2_X_I_400() { return printing::keptPicture(FormPicture::B2_X_I); }
