#pragma once

// A printed form as data: where its picture lies on the page and, section by
// section, where each stored value and each check-box mark is drawn. The
// form-printing routine (FormPrintRoutine.h) draws any layout; the stand-in
// form pictures are marked from the same layouts.
//
// Positions are points (72 to the inch) from the top left corner of the page,
// y being the baseline of the text. An item is drawn at its base position
// plus the offset of its section.

#include "FormPictureCatalogue.h"

#include <optional>
#include <variant>
#include <vector>

namespace printing {

struct Point {
    int x;
    int y;
};

// A test of a code column, as every check-box mark tests it.
struct Condition {
    const char *column;
    const char *code;
};

// A column whose stored text is drawn as it is; with a condition only while
// that holds (a date some forms print beside one answer alone).
struct ValueItem {
    const char *column;
    Point at;
    std::optional<Condition> onlyWhen = std::nullopt;
};

// One code of a mark group; permit extensions mark a second box (the
// permit's letter) after the common one.
struct MarkEntry {
    const char *code;
    Point box;
    std::optional<Point> secondBox;
};

// A column holding a code: the first entry whose code equals the stored text
// gets its "X"; later entries are not tested.
struct MarkGroup {
    const char *column;
    std::vector<MarkEntry> entries;
};

using FormItem = std::variant<ValueItem, MarkGroup>;

struct Section {
    Point offset;
    std::vector<FormItem> items;
};

// The picture drawn as the page background: its top left corner at the
// placement, its pixel size divided by the scale.
struct PagePicture {
    FormPicture picture;
    Point placement;
    double scale;
};

enum class Edition { Current, Previous };

struct PageLayout {
    const char *name; // "B1 Italian", for messages, tests and the stand-in pictures
    Edition edition;
    PagePicture picture;
    std::vector<Section> sections;
};

// Helpers that keep the form tables to one line per item.
inline FormItem value(const char *column, int x, int y)
{
    return ValueItem{column, {x, y}, std::nullopt};
}

inline FormItem valueWhen(const char *column, int x, int y, const char *whenColumn, const char *whenCode)
{
    return ValueItem{column, {x, y}, Condition{whenColumn, whenCode}};
}

inline MarkEntry box(const char *code, int x, int y)
{
    return MarkEntry{code, {x, y}, std::nullopt};
}

inline MarkEntry twoBoxes(const char *code, int x, int y, int secondX, int secondY)
{
    return MarkEntry{code, {x, y}, Point{secondX, secondY}};
}

inline FormItem marks(const char *column, std::vector<MarkEntry> entries)
{
    return MarkGroup{column, std::move(entries)};
}

} // namespace printing
