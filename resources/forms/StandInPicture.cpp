/*
 * Draws a placeholder for a form's scan and stores it as a JPEG that carries a fingerprint of what
 * it was drawn from. placeStandIn() compares the fingerprint in an existing file with the current
 * one, and writes when the file is missing or its fingerprint is out of date. The picture and the
 * fingerprint both start from the layouts that layoutsOn() finds, so a moved item changes both.
 * makeStandIn() paints the notes first and then the marks of each layout over them.
 */
#include "StandInPicture.h"

#include "printing/FormTables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMap>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

namespace standin {

using namespace printing;

const char *const kFingerprintKey = "TalvoStandIn";

namespace {

// Raise when the drawing changes, so that stand-ins made before are renewed.
const char *const kDrawingVersion = "1";

// Equal red, green and blue parts, as the picture is grayscale; the higher the number, the fainter
// the ink.
const QColor kNoteInk(70, 70, 70);
const QColor kMarkInk(150, 150, 150);
const QColor kPreviousMarkInk(175, 175, 175);
const QColor kLabelInk(125, 125, 125);
const QColor kWatermarkInk(238, 238, 238);

// One picture may serve several layouts or none; with none the result is empty and drawNotes()
// says so on the page.
std::vector<const PageLayout *> layoutsOn(FormPicture id)
{
    std::vector<const PageLayout *> found;
    for (const PageLayout *layout : allPageLayouts()) {
        if (layout->picture.picture == id)
            found.push_back(layout);
    }
    return found;
}

QFont fontOf(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Any page mark other than "1" and "X" adds nothing to the title.
QString pageText(const FormPictureInfo &info, bool italian)
{
    const QString page = QString::fromLatin1(info.page);
    if (page == QLatin1String("1"))
        return italian ? QStringLiteral(" – pagina 1") : QStringLiteral(" – Seite 1");
    if (page == QLatin1String("X"))
        return italian ? QStringLiteral(" – pagina successiva") : QStringLiteral(" – Folgeseite");
    return QString();
}

// Where each layout puts a value or a box, in the layout's page points;
// several codes sharing a box get one mark with their codes together.
struct Marks {
    // The key is the position as x, y. QMap sorts by x and then y, and drawLayoutMarks() relies on
    // that order when it picks which of two close boxes gets the label.
    QMap<QPair<int, int>, QStringList> values;
    QMap<QPair<int, int>, QStringList> boxes;
};

// Item positions count from their section: an item at (100, 20) in a section offset by (0, 300) is
// marked at (100, 320). Items that end up on the same point share one entry and add their labels
// to it.
Marks marksOf(const PageLayout &layout)
{
    Marks marks;
    for (const Section &section : layout.sections) {
        for (const FormItem &item : section.items) {
            if (const auto *value = std::get_if<ValueItem>(&item)) {
                marks.values[{value->at.x + section.offset.x, value->at.y + section.offset.y}]
                    << QString::fromLatin1(value->column);
                continue;
            }
            const auto &group = std::get<MarkGroup>(item);
            for (const MarkEntry &entry : group.entries) {
                marks.boxes[{entry.box.x + section.offset.x, entry.box.y + section.offset.y}]
                    << QString::fromLatin1(entry.code);
                // The second box is a place of its own and shows the same code.
                if (entry.secondBox)
                    marks.boxes[{entry.secondBox->x + section.offset.x, entry.secondBox->y + section.offset.y}]
                        << QString::fromLatin1(entry.code);
            }
        }
    }
    return marks;
}

QString joinedLabel(const QStringList &labels)
{
    // Two labels give "a/b", three or more give "a/b/…", which keeps the tiny text from running
    // into its neighbours.
    if (labels.size() <= 2)
        return labels.join(QLatin1Char('/'));
    return labels.mid(0, 2).join(QLatin1Char('/')) + QStringLiteral("/…");
}

void setPen(QPainter &painter, const QColor &colour, bool dashed)
{
    // The width is in page points and grows with the painter's scale. Qt counts dashes in pen
    // widths, so {3, 2} means strokes of 1.05 points and gaps of 0.7.
    QPen pen(colour, 0.35);
    if (dashed)
        pen.setDashPattern({3, 2});
    painter.setPen(pen);
}

// A value: a corner at the left end of its baseline, the column below.
void drawValueMark(QPainter &painter, double x, double y, const QString &label, bool previous)
{
    setPen(painter, previous ? kPreviousMarkInk : kMarkInk, previous);
    // The corner lies one point below the baseline, so that it does not touch printed text; it
    // runs 40 points to the right and 6 up.
    painter.drawLine(QPointF(x, y + 1), QPointF(x + 40, y + 1));
    painter.drawLine(QPointF(x, y + 1), QPointF(x, y - 5));
    painter.setPen(kLabelInk);
    painter.setFont(fontOf(3.2));
    painter.drawText(QPointF(x + 1, y + 4.5), label);
}

// A check box: a square round the place of the "X", the code beside it.
void drawBoxMark(QPainter &painter, double x, double y, const QString &label, bool previous)
{
    setPen(painter, previous ? kPreviousMarkInk : kMarkInk, previous);
    // The place is the left end of the X's baseline, so the square reaches from 1.2 points left of
    // it to 5.8 right, and from 5.9 above to 1.1 below.
    painter.drawRect(QRectF(x - 1.2, y - 5.9, 7.0, 7.0));
    // An empty label leaves the square alone, as for close neighbours and for the legend.
    if (label.isEmpty())
        return;
    painter.setPen(kLabelInk);
    painter.setFont(fontOf(3.0));
    painter.drawText(QPointF(x + 6.4, y + 1.0), label);
}

void drawLayoutMarks(QPainter &painter, const PageLayout &layout)
{
    // Picture pixels of a page point under this layout: (p - placement) * scale.
    painter.save();
    // Qt applies the call written last first, so a point is shifted and then scaled. With
    // placement (10, 20) and scale 2, the point (110, 120) falls on pixel (200, 200). The layout's
    // own scale is used here, not that of the picture.
    painter.setTransform(QTransform()
                             .scale(layout.picture.scale, layout.picture.scale)
                             .translate(-layout.picture.placement.x, -layout.picture.placement.y));
    const bool previous = layout.edition == Edition::Previous;
    const Marks marks = marksOf(layout);
    for (auto it = marks.values.begin(); it != marks.values.end(); ++it)
        drawValueMark(painter, it.key().first, it.key().second, joinedLabel(it.value()), previous);
    // Boxes a point or two apart (one box, as the form's layout has it) get
    // one label.
    QList<QPair<int, int>> labelled;
    for (auto it = marks.boxes.begin(); it != marks.boxes.end(); ++it) {
        // Close means at most 2 points apart in both directions: x = 100 and 102 are neighbours at
        // the same height, 100 and 103 are not.
        const auto near = [&it](const QPair<int, int> &other) {
            return qAbs(other.first - it.key().first) <= 2 && qAbs(other.second - it.key().second) <= 2;
        };
        const bool hasNeighbour = std::any_of(labelled.begin(), labelled.end(), near);
        drawBoxMark(painter, it.key().first, it.key().second, hasNeighbour ? QString() : joinedLabel(it.value()),
                    previous);
        // Added even when the box got no label, so closeness carries on along a row: of boxes at x
        // = 100, 102 and 104 just the first is labelled.
        labelled.append(it.key());
    }
    painter.restore();
}

void drawNotes(QPainter &painter, const FormPictureInfo &info, const QSize &pixels,
               const std::vector<const PageLayout *> &layouts)
{
    const bool italian = info.language == 'I';
    const QString form = QString::fromLatin1(info.formType);
    const QString file = QString::fromLatin1(info.fileName);
    const QString scale = QString::number(info.scale, 'f', 1);

    painter.save();
    // From here to the matching restore(), positions are page points, and the picture's scale
    // turns them into pixels.
    painter.setTransform(QTransform().scale(info.scale, info.scale));

    // A faint word across the page.
    painter.save();
    // The origin moves to the middle of the page before the turn, so a rectangle centred on (0, 0)
    // stays centred there. A negative angle turns anticlockwise, and the words rise to the right.
    painter.translate(kPageWidthPoints / 2, kPageHeightPoints / 2);
    painter.rotate(-55);
    painter.setPen(kWatermarkInk);
    painter.setFont(fontOf(46, true));
    painter.drawText(QRectF(-500, -60, 1000, 120), Qt::AlignCenter, QStringLiteral("PLATZHALTER · SEGNAPOSTO"));
    painter.restore();

    painter.setPen(kNoteInk);
    painter.setFont(fontOf(15, true));
    painter.drawText(QPointF(40, 34), (italian ? QStringLiteral("Modulo %1 – italiano") : QStringLiteral("Formular %1 – deutsch"))
                                          .arg(form)
                                          + pageText(info, italian));
    painter.setFont(fontOf(9, true));
    painter.drawText(QPointF(40, 48), QStringLiteral("PLATZHALTER · SEGNAPOSTO · STAND-IN  –  %1").arg(file));
    painter.setFont(fontOf(6.5));
    const QStringList note{
        QStringLiteral("Dieses Bild steht nur vorläufig für den Scan des leeren amtlichen Formulars: bitte durch den Scan "
                       "des Amtes ersetzen."),
        QStringLiteral("Questa immagine sostituisce solo provvisoriamente la scansione del modulo ufficiale vuoto: "
                       "sostituirla con la scansione dell'ufficio."),
        QStringLiteral("Stand-in picture: replace it with the office's scan of the blank official form."),
        QStringLiteral("%1 · %2 x %3 px · grayscale JPEG · drawn at 1/%4 of its pixel size = A4")
            .arg(file)
            .arg(pixels.width())
            .arg(pixels.height())
            .arg(scale),
    };
    // The four lines stand 8.5 points apart, with baselines at 60, 68.5, 77 and 85.5.
    for (int i = 0; i < note.size(); ++i)
        painter.drawText(QPointF(40, 60 + i * 8.5), note[i]);

    // The legend, at the foot of the page.
    QStringList drawnBy;
    for (const PageLayout *layout : layouts)
        drawnBy << QString::fromLatin1(layout->name);
    painter.setFont(fontOf(5.5));
    painter.setPen(kNoteInk);
    painter.drawText(QPointF(40, 812), drawnBy.isEmpty()
                                           ? QStringLiteral("No form layout draws on this page yet.")
                                           : QStringLiteral("Marks of: %1").arg(drawnBy.join(QStringLiteral(", "))));
    // The legend uses the same functions as the real marks, so the two cannot drift apart. These
    // change the painter's pen, and with a value mark the font too, which is why both are set
    // again before each caption.
    drawValueMark(painter, 40, 826, QString(), false);
    painter.setPen(kNoteInk);
    painter.setFont(fontOf(5.5));
    painter.drawText(QPointF(84, 826), QStringLiteral("value (column)"));
    drawBoxMark(painter, 140, 826, QString(), false);
    painter.setPen(kNoteInk);
    painter.setFont(fontOf(5.5));
    painter.drawText(QPointF(150, 826), QStringLiteral("check box (code)"));
    drawBoxMark(painter, 210, 826, QString(), true);
    painter.setPen(kNoteInk);
    painter.setFont(fontOf(5.5));
    painter.drawText(QPointF(220, 826), QStringLiteral("dashed: previous edition"));
    painter.restore();

    // The edge of the picture.
    painter.setPen(QPen(kMarkInk, 2));
    painter.drawRect(QRectF(1, 1, pixels.width() - 2, pixels.height() - 2));
}

} // namespace

QImage makeStandIn(FormPicture id)
{
    const FormPictureInfo &info = formPictureInfo(id);
    const QSize pixels = pageSizeInPixels(id);
    QImage picture(pixels, QImage::Format_Grayscale8);
    picture.fill(Qt::white);

    // Painted at 72 dots to the inch, so that a font size given in points is
    // that many pixels before the painter scales points to picture pixels.
    const int pointsPerMeter = qRound(72 / 0.0254);
    picture.setDotsPerMeterX(pointsPerMeter);
    picture.setDotsPerMeterY(pointsPerMeter);
    {
        // The block ends the painter before the resolution is changed and the picture returned.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const std::vector<const PageLayout *> layouts = layoutsOn(id);
        // Notes go first, so that the watermark lies under the marks.
        drawNotes(painter, info, pixels, layouts);
        for (const PageLayout *layout : layouts)
            drawLayoutMarks(painter, *layout);
    }
    // The final resolution makes the picture print at page size: a scale of 2 gives 144 dpi, or
    // 5669 dots per metre. It is set after painting, since during painting it would enlarge the
    // fonts a second time.
    const int dotsPerMeter = qRound(72 * info.scale / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    return picture;
}

QString fingerprint(FormPicture id)
{
    return fingerprintOf(id, layoutsOn(id));
}

// Writes the layouts out as one text and hashes it, so the order of layouts, sections and items
// counts as well as their values. Note texts and the drawing code are not part of it; a change
// there shows up through kDrawingVersion alone.
QString fingerprintOf(FormPicture id, const std::vector<const PageLayout *> &layouts)
{
    const FormPictureInfo &info = formPictureInfo(id);
    QByteArray description = QByteArray(kDrawingVersion) + ' ' + info.fileName + ' ' + QByteArray::number(info.scale);
    for (const PageLayout *layout : layouts) {
        description += QByteArray("|") + layout->name + ' ' + QByteArray::number(int(layout->edition)) + ' '
                       + QByteArray::number(layout->picture.placement.x) + ',' + QByteArray::number(layout->picture.placement.y)
                       + ' ' + QByteArray::number(layout->picture.scale);
        for (const Section &section : layout->sections) {
            description += " S" + QByteArray::number(section.offset.x) + ',' + QByteArray::number(section.offset.y);
            for (const FormItem &item : section.items) {
                if (const auto *value = std::get_if<ValueItem>(&item)) {
                    description += QByteArray(" V") + value->column + ' ' + QByteArray::number(value->at.x) + ','
                                   + QByteArray::number(value->at.y);
                    if (value->onlyWhen)
                        description += QByteArray(" if ") + value->onlyWhen->column + '=' + value->onlyWhen->code;
                    continue;
                }
                const auto &group = std::get<MarkGroup>(item);
                description += QByteArray(" M") + group.column;
                for (const MarkEntry &entry : group.entries) {
                    description += QByteArray(" ") + entry.code + ' ' + QByteArray::number(entry.box.x) + ','
                                   + QByteArray::number(entry.box.y);
                    // The plus sign ties the second box to its code, so it cannot be read as a new
                    // entry.
                    if (entry.secondBox)
                        description += '+' + QByteArray::number(entry.secondBox->x) + ','
                                       + QByteArray::number(entry.secondBox->y);
                }
            }
        }
    }
    // The first 16 hex digits, 64 bits of the hash, are enough to notice a change and keep the
    // stored text short.
    return QString::fromLatin1(QCryptographicHash::hash(description, QCryptographicHash::Sha256).toHex().left(16));
}

// The error text is set for Outcome::Failed alone, and the pointer may be null.
Outcome placeStandIn(FormPicture id, const QString &folder, QString *error)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(formPictureInfo(id).fileName));
    const QString current = fingerprint(id);
    Outcome outcome = Outcome::Written;
    if (QFileInfo::exists(path)) {
        // Only a file that says it is one of ours may be replaced.
        QImageReader reader(path);
        const QString stored = reader.text(QString::fromLatin1(kFingerprintKey));
        // A file that cannot be read as an image yields no text either, so it too counts as
        // foreign and stays as it is.
        if (stored.isEmpty())
            return Outcome::Foreign;
        if (stored == current)
            return Outcome::Current;
        outcome = Outcome::Renewed;
    }

    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return Outcome::Failed;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return Outcome::Failed;
    }
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(90);
    // Texts must be set before write(), which stores them along with the image.
    writer.setText(QString::fromLatin1(kFingerprintKey), current);
    writer.setText(QStringLiteral("Description"),
                   QStringLiteral("Stand-in for the scan of the blank official form; replace with the office's scan."));
    if (!writer.write(makeStandIn(id)) || !file.commit()) {
        // UnknownError is also the writer's state when nothing has gone wrong, so in that case the
        // message comes from the file, whose commit failed.
        if (error)
            *error = writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString();
        return Outcome::Failed;
    }
    return outcome;
}

} // namespace standin
