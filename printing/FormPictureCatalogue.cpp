/*
 * Holds one row per form picture and derives from a row's scale the pixel size its scan should
 * have. The enum value is the array index, so a lookup needs no search, and pictureSizeFits
 * compares a loaded picture with the derived size.
 */
#include "FormPictureCatalogue.h"

namespace printing {

const std::array<FormPictureInfo, kFormPictureCount> &formPictureCatalogue()
{
    // Rows must stand in the order of the FormPicture enumerators: formPictureInfo indexes by the
    // enum value and does not compare the row's id.
    static const std::array<FormPictureInfo, kFormPictureCount> catalogue{{
        {FormPicture::A1_D, "A1-D-400.jpg", "A1", "", 'D', 4.0},
        {FormPicture::A1_I, "A1-I-400.jpg", "A1", "", 'I', 4.1},
        {FormPicture::B1_D, "B1-D-400.jpg", "B1", "", 'D', 4.2},
        {FormPicture::B1_I, "B1-I-400.jpg", "B1", "", 'I', 4.2},
        {FormPicture::A2_1_D, "A2-1-D-400.jpg", "A2", "1", 'D', 4.1},
        {FormPicture::A2_X_D, "A2-X-D-400.jpg", "A2", "X", 'D', 4.1},
        {FormPicture::A2_1_I, "A2-1-I-400.jpg", "A2", "1", 'I', 4.1},
        {FormPicture::A2_X_I, "A2-X-I-400.jpg", "A2", "X", 'I', 4.1},
        {FormPicture::B2_1_D, "B2-1-D-400.jpg", "B2", "1", 'D', 4.2},
        {FormPicture::B2_X_D, "B2-X-D-400.jpg", "B2", "X", 'D', 4.2},
        {FormPicture::B2_1_I, "B2-1-I-400.jpg", "B2", "1", 'I', 4.2},
        {FormPicture::B2_X_I, "B2-X-I-400.jpg", "B2", "X", 'I', 4.2},
    }};
    return catalogue;
}

const FormPictureInfo &formPictureInfo(FormPicture id)
{
    return formPictureCatalogue()[static_cast<int>(id)];
}

QSize pageSizeInPixels(FormPicture id)
{
    // At scale 4.2 the page is 2499 x 3536 pixels (842 * 4.2 = 3536.4, rounded).
    const double scale = formPictureInfo(id).scale;
    return QSize(qRound(kPageWidthPoints * scale), qRound(kPageHeightPoints * scale));
}

bool pictureSizeFits(FormPicture id, const QSize &pixels)
{
    const QSize expected = pageSizeInPixels(id);
    // For an expected width of 2380 the allowance is 47.6, so 2333 to 2427 pass.
    const auto within = [](int actual, int wanted) { return qAbs(actual - wanted) <= wanted * kPictureSizeTolerance; };
    return within(pixels.width(), expected.width()) && within(pixels.height(), expected.height());
}

} // namespace printing
