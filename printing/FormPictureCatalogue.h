#pragma once

// The twelve pictures of the blank official form pages over which the forms
// are printed: their file names and the scale at which the current edition of
// each form draws them.

#include <QSize>

#include <array>

namespace printing {

enum class FormPicture {
    A1_D, A1_I, B1_D, B1_I,
    A2_1_D, A2_X_D, A2_1_I, A2_X_I,
    B2_1_D, B2_X_D, B2_1_I, B2_X_I,
};

constexpr int kFormPictureCount = 12;

struct FormPictureInfo {
    FormPicture id;
    const char *fileName;
    const char *formType; // "A1", "A2", "B1" or "B2"
    const char *page;     // "1" first page, "X" continuation page, "" for a one-page form
    char language;        // 'D' German, 'I' Italian
    double scale;         // pixels per point at which the current edition draws the picture
};

const std::array<FormPictureInfo, kFormPictureCount> &formPictureCatalogue();
const FormPictureInfo &formPictureInfo(FormPicture id);

// The A4 page in points (595 x 842) and the pixel size of a picture that
// fills it at the picture's scale.
constexpr double kPageWidthPoints = 595.0;
constexpr double kPageHeightPoints = 842.0;
QSize pageSizeInPixels(FormPicture id);

// A scan may come out a few pixels off that size; one further off than this
// share in either direction would print the form mis-scaled, its fields away
// from where the values are drawn.
constexpr double kPictureSizeTolerance = 0.02;
bool pictureSizeFits(FormPicture id, const QSize &pixels);

} // namespace printing
