#pragma once

// Stand-in form pictures. The scans of the blank official forms are not part
// of the program; until an office puts its own scans in the forms folder, these
// pictures take their place: an A4 page at the form's scale that names the
// form, page and language, says that it is a stand-in, and carries a faint
// mark wherever a form layout draws a value or a check-box mark, so that a
// print on it shows at a glance that everything lands in place.

#include "printing/FormLayout.h"

#include <QImage>
#include <QString>

#include <vector>

namespace standin {

// The picture, grayscale, of the pixel size that fills an A4 page at the
// picture's scale.
QImage makeStandIn(printing::FormPicture id);

// What the stand-in shows (the layouts that draw on it and the drawing
// itself), as a short text stored in the file to recognise it later.
QString fingerprint(printing::FormPicture id);
// The same for the picture with these layouts drawing on it.
QString fingerprintOf(printing::FormPicture id, const std::vector<const printing::PageLayout *> &layouts);

// The key under which a stand-in file carries its fingerprint.
extern const char *const kFingerprintKey;

enum class Outcome {
    Written,  // there was no file
    Renewed,  // an earlier stand-in, made from other layouts
    Current,  // a stand-in of the present layouts: left alone
    Foreign,  // any other file, such as the office's scan: never touched
    Failed,
};

// Puts the stand-in into the folder unless a file of its name is there that
// is not an outdated stand-in.
Outcome placeStandIn(printing::FormPicture id, const QString &folder, QString *error = nullptr);

} // namespace standin
