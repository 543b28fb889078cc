#pragma once

// The words of a PDF file with their boxes, as pdftotext -bbox (poppler)
// reads them, and the place on a form where a table draws a column.

#include "printing/FamilyFormLayout.h"
#include "printing/FormLayout.h"

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstring>
#include <optional>
#include <variant>

namespace walktest {

struct PdfWord {
    int page; // 1 for the first page
    QString text;
    double xMin, yMin, xMax, yMax; // points from the top left corner
};

struct PdfText {
    bool read = false;
    QString error;
    int pages = 0;
    QList<PdfWord> words;
};

inline QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

inline PdfText readPdfText(const QString &pdf)
{
    PdfText result;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        result.error = QStringLiteral("pdftotext (poppler-utils) is not installed");
        return result;
    }
    QProcess process;
    process.start(tool, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        result.error = QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression element(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (auto it = element.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++result.pages;
            continue;
        }
        result.words.append({result.pages, unescaped(match.captured(5)), match.captured(1).toDouble(),
                             match.captured(2).toDouble(), match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    result.read = true;
    return result;
}

// Where the table draws the first column of that name among the sections:
// its position plus the section's offset (x the left end, y the baseline).
inline std::optional<printing::Point> placeOf(const std::vector<printing::Section> &sections, const char *column)
{
    for (const printing::Section &section : sections) {
        for (const printing::FormItem &item : section.items) {
            const auto *value = std::get_if<printing::ValueItem>(&item);
            if (value && std::strcmp(value->column, column) == 0)
                return printing::Point{section.offset.x + value->at.x, section.offset.y + value->at.y};
        }
    }
    return std::nullopt;
}

// Where the table draws the mark of a code of a code column.
inline std::optional<printing::Point> markOf(const std::vector<printing::Section> &sections, const char *column,
                                             const char *code)
{
    for (const printing::Section &section : sections) {
        for (const printing::FormItem &item : section.items) {
            const auto *group = std::get_if<printing::MarkGroup>(&item);
            if (!group || std::strcmp(group->column, column) != 0)
                continue;
            for (const printing::MarkEntry &entry : group->entries) {
                if (std::strcmp(entry.code, code) == 0)
                    return printing::Point{section.offset.x + entry.box.x, section.offset.y + entry.box.y};
            }
        }
    }
    return std::nullopt;
}

// The sections of a person block that read the member's own row.
inline std::vector<printing::Section> memberSections(const printing::PersonBlock &block)
{
    std::vector<printing::Section> sections;
    for (const printing::BlockSection &section : block.sections) {
        if (section.row == printing::RowOf::Member)
            sections.push_back(section.section);
    }
    return sections;
}

// Whether `value` stands on `page` with the left end of its first word at
// the position, that word's box across the baseline, and its other words
// following on the same line; else what stands nearby.
inline QString checkWordAt(const PdfText &text, int page, const QString &value, const printing::Point &at)
{
    const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList nearby;
    for (int i = 0; i < text.words.size(); ++i) {
        const PdfWord &word = text.words.at(i);
        if (word.page != page)
            continue;
        const bool onBaseline = word.yMin < at.y && at.y <= word.yMax + 0.5;
        if (word.text == parts.first() && qAbs(word.xMin - at.x) <= 1.5 && onBaseline) {
            const PdfWord *previous = &word;
            bool whole = true;
            for (int part = 1; part < parts.size() && whole; ++part) {
                const PdfWord *next = i + part < text.words.size() ? &text.words.at(i + part) : nullptr;
                whole = next && next->page == page && next->text == parts.at(part)
                    && qAbs(next->yMax - previous->yMax) < 0.5 && next->xMin > previous->xMax
                    && next->xMin - previous->xMax < 8;
                previous = next;
            }
            if (whole)
                return QString();
        }
        if (qAbs(word.yMax - at.y) < 20 && qAbs(word.xMin - at.x) < 80)
            nearby << QStringLiteral("%1@(%2,%3-%4)").arg(word.text).arg(word.xMin).arg(word.yMin).arg(word.yMax);
    }
    return QStringLiteral("\"%1\" not at (%2,%3) on page %4; nearby: %5")
        .arg(value)
        .arg(at.x)
        .arg(at.y)
        .arg(page)
        .arg(nearby.join(QLatin1Char(' ')));
}

} // namespace walktest
