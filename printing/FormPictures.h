#pragma once

// The form pictures, one getter each. A getter reads its file on the first
// call that finds it and keeps the picture for the rest of the run; a call
// that finds no readable file keeps nothing, so the next one tries again.
// A file that does not decode whole (a JPEG cut short, which the decoder
// would fill with grey) counts as unreadable, and so does a picture whose
// pixel size is not its form's (pictureSizeFits): drawn at the form's scale
// it would not cover the page the way the form's positions assume.
// The pictures are looked for in the forms folder (the build setting
// TALVO_FORMS_FOLDER, taken from the program's folder when relative).

#include "FormPictureCatalogue.h"

#include <QImage>
#include <QString>

QImage pic_A1_D_400();
QImage pic_A1_I_400();
QImage pic_B1_D_400();
QImage pic_B1_I_400();
QImage pic_A2_1_D_400();
QImage pic_A2_X_D_400();
QImage pic_A2_1_I_400();
QImage pic_A2_X_I_400();
QImage pic_B2_1_D_400();
QImage pic_B2_X_D_400();
QImage pic_B2_1_I_400();
QImage pic_B2_X_I_400();

namespace printing {

// The picture through its getter; null when it cannot be loaded.
QImage formPicture(FormPicture id);

// The pixel size of the picture that the last load of this picture set
// aside for its size; an invalid size when the last load did not.
QSize rejectedPictureSize(FormPicture id);

// Where the pictures are looked for, as an absolute path.
QString formsFolder();
QString formPicturePath(FormPicture id);
// Test seam: another forms folder; empty brings back the build setting.
void setFormsFolderOverride(const QString &folder);

// Bytes held by the kept pictures.
qint64 formPicturesMemory();
// How many times a picture file was read (found or not) since the start.
int formPictureReads();
// Test seam: drops every kept picture.
void forgetFormPictures();

} // namespace printing
