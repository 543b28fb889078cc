// The family forms A2 and B2 in German, printed through App's print methods
// onto a recording surface: the applicant header, every value and check-box
// mark of every person block, the pages and their labels per member count,
// and the ways a print stops before anything is printed.

#include "support/PrintTestSupport.h"

#include "printing/FamilyFormPrint.h"
#include "printing/FormPictures.h"
#include "printing/TalvoFormPrinter.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using printing::FormPicture;
using testing::DrawCall;
using testing::DrawLog;
using testing::describe;
using testing::quoted;

namespace {

struct ExpectedValue {
    const char *column;
    int x;
    int y;
    const char *whenColumn = nullptr; // drawn only while this column holds whenCode
    const char *whenCode = nullptr;
};

struct ExpectedMark {
    const char *column;
    const char *code;
    int x;
    int y;
};

// A block's items at their places on the page.
struct Block {
    QList<ExpectedValue> values;
    QList<ExpectedMark> marks;
};

const Block kA2Header{
    {
        {"a_name", 126, 109},
        {"a_vname", 109, 125},
        {"a_geb_datum", 448, 124},
        {"a_adresse", 146, 141},
        {"a_plz_ort", 96, 158},
        {"a_zar_zemis", 142, 173},
        {"a_email", 118, 189},
    },
    {
    },
};
const Block kA2Block1{
    {
        {"p_verhaeltnis_anders", 313, 221},
        {"p_name", 125, 238},
        {"p_vname", 108, 255},
        {"p_geb_datum", 449, 253},
        {"p_gebort", 102, 271},
        {"p_gebland", 377, 270},
        {"p_name_m", 130, 286},
        {"p_vname_m", 388, 286},
        {"p_name_v", 130, 302},
        {"p_vname_v", 388, 302},
        {"f_auf_adresse1", 149, 318},
        {"f_auf_adresse2", 95, 335},
        {"p_staat", 135, 351},
        {"p_visum", 337, 366},
        {"p_email", 388, 382},
        {"p_pass_id_dat", 227, 424},
        {"p_einreise_dat", 432, 439},
    },
    {
        {"p_verhaeltnis", "E", 53, 222},
        {"p_verhaeltnis", "V", 143, 222},
        {"p_verhaeltnis", "P", 203, 221},
        {"p_verhaeltnis", "A", 263, 221},
        {"p_sex", "W", 111, 382},
        {"p_sex", "M", 166, 382},
        {"p_konfession", "R", 111, 396},
        {"p_konfession", "K", 226, 395},
        {"p_konfession", "A", 344, 395},
        {"p_zstand", "L", 111, 409},
        {"p_zstand", "H", 166, 409},
        {"p_zstand", "S", 226, 409},
        {"p_zstand", "W", 290, 409},
        {"p_zstand", "T", 344, 408},
        {"p_zstand", "K", 423, 408},
        {"p_pass_id", "P", 53, 424},
        {"p_pass_id", "I", 111, 424},
        {"p_einreise", "J", 166, 439},
        {"p_einreise", "N", 226, 439},
    },
};
const Block kA2Block2{
    {
        {"p_name", 125, 521},
        {"p_vname", 108, 538},
        {"p_geb_datum", 450, 537},
        {"p_gebort", 102, 554},
        {"p_gebland", 376, 554},
        {"p_name_m", 130, 570},
        {"p_vname_m", 388, 570},
        {"p_name_v", 130, 586},
        {"p_vname_v", 388, 586},
        {"p_staat", 135, 602},
        {"p_visum", 336, 618},
        {"p_email", 297, 634},
        {"p_pass_id_dat", 228, 675},
        {"p_einreise_dat", 432, 690},
    },
    {
        {"p_verhaeltnis", "K", 377, 505},
        {"p_verhaeltnis", "VM", 418, 505},
        {"p_verhaeltnis", "A", 486, 505},
        {"p_sex", "W", 111, 633},
        {"p_sex", "M", 166, 633},
        {"p_konfession", "R", 111, 647},
        {"p_konfession", "K", 225, 647},
        {"p_konfession", "A", 344, 647},
        {"p_zstand", "L", 111, 660},
        {"p_zstand", "H", 166, 660},
        {"p_zstand", "S", 225, 660},
        {"p_zstand", "W", 289, 660},
        {"p_zstand", "T", 344, 660},
        {"p_zstand", "K", 422, 660},
        {"p_pass_id", "P", 53, 675},
        {"p_pass_id", "I", 111, 675},
        {"p_einreise", "J", 166, 690},
        {"p_einreise", "N", 225, 690},
    },
};
const Block kA2Next1{
    {
        {"p_name", 123, 135},
        {"p_vname", 106, 151},
        {"p_geb_datum", 448, 150},
        {"p_gebort", 100, 167},
        {"p_gebland", 376, 166},
        {"p_name_m", 128, 183},
        {"p_vname_m", 388, 183},
        {"p_name_v", 128, 199},
        {"p_vname_v", 388, 199},
        {"p_staat", 133, 215},
        {"p_visum", 335, 231},
        {"p_email", 295, 247},
        {"p_pass_id_dat", 230, 289},
        {"p_einreise_dat", 434, 304},
    },
    {
        {"p_verhaeltnis", "K", 400, 117},
        {"p_verhaeltnis", "VM", 441, 117},
        {"p_verhaeltnis", "A", 509, 117},
        {"p_sex", "W", 112, 247},
        {"p_sex", "M", 166, 247},
        {"p_konfession", "R", 112, 260},
        {"p_konfession", "K", 226, 260},
        {"p_konfession", "A", 344, 260},
        {"p_zstand", "L", 112, 273},
        {"p_zstand", "H", 166, 273},
        {"p_zstand", "S", 226, 273},
        {"p_zstand", "W", 290, 273},
        {"p_zstand", "T", 344, 273},
        {"p_zstand", "K", 422, 273},
        {"p_pass_id", "P", 53, 289},
        {"p_pass_id", "I", 112, 289},
        {"p_einreise", "J", 166, 303},
        {"p_einreise", "N", 226, 303},
    },
};
const Block kA2Next2{
    {
        {"p_name", 124, 336},
        {"p_vname", 107, 352},
        {"p_geb_datum", 449, 351},
        {"p_gebort", 101, 368},
        {"p_gebland", 377, 368},
        {"p_name_m", 129, 384},
        {"p_vname_m", 389, 384},
        {"p_name_v", 129, 400},
        {"p_vname_v", 389, 400},
        {"p_staat", 134, 416},
        {"p_visum", 336, 432},
        {"p_email", 296, 448},
        {"p_pass_id_dat", 229, 490},
        {"p_einreise_dat", 433, 504},
    },
    {
        {"p_verhaeltnis", "K", 399, 319},
        {"p_verhaeltnis", "VM", 441, 319},
        {"p_verhaeltnis", "A", 509, 319},
        {"p_sex", "W", 111, 447},
        {"p_sex", "M", 166, 447},
        {"p_konfession", "R", 111, 461},
        {"p_konfession", "K", 225, 461},
        {"p_konfession", "A", 344, 461},
        {"p_zstand", "L", 111, 474},
        {"p_zstand", "H", 166, 474},
        {"p_zstand", "S", 225, 474},
        {"p_zstand", "W", 289, 474},
        {"p_zstand", "T", 344, 474},
        {"p_zstand", "K", 421, 473},
        {"p_pass_id", "P", 52, 490},
        {"p_pass_id", "I", 111, 490},
        {"p_einreise", "J", 166, 504},
        {"p_einreise", "N", 225, 504},
    },
};
const Block kA2Next3{
    {
        {"p_name", 125, 537},
        {"p_vname", 108, 553},
        {"p_geb_datum", 449, 553},
        {"p_gebort", 102, 569},
        {"p_gebland", 377, 569},
        {"p_name_m", 130, 585},
        {"p_vname_m", 389, 585},
        {"p_name_v", 130, 601},
        {"p_vname_v", 389, 601},
        {"p_staat", 135, 617},
        {"p_visum", 337, 633},
        {"p_email", 297, 649},
        {"p_pass_id_dat", 228, 691},
        {"p_einreise_dat", 432, 705},
    },
    {
        {"p_verhaeltnis", "K", 399, 520},
        {"p_verhaeltnis", "VM", 440, 520},
        {"p_verhaeltnis", "A", 508, 520},
        {"p_sex", "W", 110, 648},
        {"p_sex", "M", 165, 648},
        {"p_konfession", "R", 110, 662},
        {"p_konfession", "K", 225, 662},
        {"p_konfession", "A", 343, 662},
        {"p_zstand", "L", 110, 675},
        {"p_zstand", "H", 165, 675},
        {"p_zstand", "S", 225, 675},
        {"p_zstand", "W", 289, 675},
        {"p_zstand", "T", 343, 675},
        {"p_zstand", "K", 422, 675},
        {"p_pass_id", "P", 52, 691},
        {"p_pass_id", "I", 110, 691},
        {"p_einreise", "J", 165, 705},
        {"p_einreise", "N", 225, 705},
    },
};
const Block kB2Header{
    {
        {"a_name", 120, 104},
        {"a_vname", 103, 120},
        {"a_geb_datum", 439, 118},
        {"a_adresse", 140, 136},
        {"a_plz_ort", 90, 152},
        {"a_zar_zemis", 136, 167},
        {"a_email", 362, 165},
    },
    {
    },
};
const Block kB2Block1{
    {
        {"p_verhaeltnis_anders", 310, 197},
        {"p_name", 123, 214},
        {"p_vname", 106, 230},
        {"p_geb_datum", 434, 228},
        {"p_gebort", 100, 246},
        {"p_gebland", 370, 244},
        {"p_name_m", 130, 261},
        {"p_vname_m", 379, 259},
        {"p_name_v", 130, 276},
        {"p_vname_v", 379, 275},
        {"f_auf_adresse1", 138, 292},
        {"f_auf_adresse2", 93, 309},
        {"p_staat", 133, 324},
        {"p_visum", 334, 338},
        {"p_email", 123, 354},
        {"p_pass_id_dat", 233, 412},
        {"p_einreise_dat", 420, 424},
    },
    {
        {"p_verhaeltnis", "E", 52, 198},
        {"p_verhaeltnis", "V", 140, 197},
        {"p_verhaeltnis", "P", 199, 197},
        {"p_verhaeltnis", "A", 256, 197},
        {"p_vorstrafe", "J", 256, 366},
        {"p_vorstrafe", "N", 290, 366},
        {"p_sex", "W", 127, 378},
        {"p_sex", "M", 174, 378},
        {"p_konfession", "R", 127, 389},
        {"p_konfession", "K", 230, 389},
        {"p_konfession", "A", 310, 389},
        {"p_zstand", "L", 127, 400},
        {"p_zstand", "H", 174, 399},
        {"p_zstand", "S", 230, 399},
        {"p_zstand", "W", 310, 399},
        {"p_zstand", "T", 372, 399},
        {"p_zstand", "K", 444, 399},
        {"p_pass_id", "P", 52, 412},
        {"p_einreise", "J", 176, 424},
        {"p_einreise", "N", 231, 424},
    },
};
const Block kB2Block2{
    {
        {"p_name", 123, 515},
        {"p_vname", 106, 530},
        {"p_geb_datum", 440, 529},
        {"p_gebort", 100, 546},
        {"p_gebland", 370, 545},
        {"p_name_m", 129, 561},
        {"p_vname_m", 381, 561},
        {"p_name_v", 129, 577},
        {"p_vname_v", 381, 577},
        {"p_staat", 133, 592},
        {"p_visum", 335, 607},
        {"p_email", 297, 623},
        {"p_pass_id_dat", 234, 668},
        {"p_einreise_dat", 421, 680, "p_einreise", "N"},
    },
    {
        {"p_vorstrafe", "J", 141, 622},
        {"p_vorstrafe", "N", 175, 623},
        {"p_sex", "W", 128, 634},
        {"p_sex", "M", 175, 634},
        {"p_konfession", "R", 128, 645},
        {"p_konfession", "K", 230, 645},
        {"p_konfession", "A", 310, 644},
        {"p_zstand", "L", 128, 656},
        {"p_zstand", "H", 175, 656},
        {"p_zstand", "S", 230, 655},
        {"p_zstand", "W", 310, 655},
        {"p_pass_id", "P", 53, 668},
        {"p_einreise", "J", 176, 680},
        {"p_einreise", "N", 230, 680},
    },
};
const Block kB2Next1{
    {
        {"p_name", 123, 121},
        {"p_vname", 104, 136},
        {"p_geb_datum", 439, 135},
        {"p_gebort", 98, 151},
        {"p_gebland", 369, 151},
        {"p_name_m", 128, 167},
        {"p_vname_m", 379, 167},
        {"p_name_v", 128, 183},
        {"p_vname_v", 379, 183},
        {"p_staat", 131, 200},
        {"p_visum", 330, 214},
        {"p_email", 296, 229},
        {"p_pass_id_dat", 232, 274},
        {"p_einreise_dat", 415, 287},
    },
    {
        {"p_vorstrafe", "J", 140, 230},
        {"p_vorstrafe", "N", 174, 230},
        {"p_sex", "W", 126, 241},
        {"p_sex", "M", 174, 241},
        {"p_konfession", "R", 126, 252},
        {"p_konfession", "K", 230, 252},
        {"p_konfession", "A", 310, 252},
        {"p_zstand", "L", 126, 263},
        {"p_zstand", "H", 174, 263},
        {"p_zstand", "S", 230, 263},
        {"p_zstand", "W", 310, 263},
        {"p_pass_id", "P", 51, 274},
        {"p_einreise", "J", 176, 287},
        {"p_einreise", "N", 229, 287},
    },
};
const Block kB2Next2{
    {
        {"p_name", 123, 316},
        {"p_vname", 106, 333},
        {"p_geb_datum", 443, 331},
        {"p_gebort", 98, 349},
        {"p_gebland", 370, 347},
        {"p_name_m", 129, 364},
        {"p_vname_m", 380, 363},
        {"p_name_v", 129, 379},
        {"p_vname_v", 380, 379},
        {"p_staat", 131, 395},
        {"p_visum", 330, 410},
        {"p_email", 295, 426},
        {"p_pass_id_dat", 227, 470},
        {"p_einreise_dat", 420, 483},
    },
    {
        {"p_vorstrafe", "J", 140, 425},
        {"p_vorstrafe", "N", 174, 425},
        {"p_sex", "W", 127, 436},
        {"p_sex", "M", 174, 436},
        {"p_konfession", "R", 127, 447},
        {"p_konfession", "K", 230, 447},
        {"p_konfession", "A", 311, 447},
        {"p_zstand", "L", 127, 458},
        {"p_zstand", "H", 174, 458},
        {"p_zstand", "S", 230, 458},
        {"p_zstand", "W", 311, 458},
        {"p_pass_id", "P", 52, 471},
        {"p_einreise", "J", 177, 483},
        {"p_einreise", "N", 230, 483},
    },
};
const Block kB2Next3{
    {
        {"p_name", 124, 511},
        {"p_vname", 105, 528},
        {"p_geb_datum", 439, 527},
        {"p_gebort", 99, 544},
        {"p_gebland", 371, 543},
        {"p_name_m", 130, 559},
        {"p_vname_m", 381, 558},
        {"p_name_v", 130, 575},
        {"p_vname_v", 381, 574},
        {"p_staat", 132, 590},
        {"p_visum", 331, 605},
        {"p_email", 296, 620},
        {"p_pass_id_dat", 230, 665},
        {"p_einreise_dat", 424, 677},
    },
    {
        {"p_vorstrafe", "J", 140, 619},
        {"p_vorstrafe", "N", 174, 620},
        {"p_sex", "W", 127, 631},
        {"p_sex", "M", 174, 631},
        {"p_konfession", "R", 127, 642},
        {"p_konfession", "K", 230, 642},
        {"p_konfession", "A", 310, 642},
        {"p_zstand", "L", 127, 653},
        {"p_zstand", "H", 174, 653},
        {"p_zstand", "S", 230, 653},
        {"p_zstand", "W", 310, 653},
        {"p_pass_id", "P", 52, 665},
        {"p_einreise", "J", 176, 678},
        {"p_einreise", "N", 230, 678},
    },
};

struct FormCase {
    const char *name;
    PrintForm form;
    const Block *header;
    QList<const Block *> blocks; // of member counters 1 to 5; 6 to 8 repeat 3 to 5
    const char *labelPrefix;
    QList<QPoint> labels;
    FormPicture first;
    FormPicture continuation;
    QPointF placement;
    double scale;
};

const QList<FormCase> kForms{
    {"A2", PrintForm::D_A2, &kA2Header, {&kA2Block1, &kA2Block2, &kA2Next1, &kA2Next2, &kA2Next3}, "Person ",
     {{53, 120}, {53, 322}, {53, 523}}, FormPicture::A2_1_D, FormPicture::A2_X_D, {0, 2}, 4.1},
    {"B2", PrintForm::D_B2, &kB2Header, {&kB2Block1, &kB2Block2, &kB2Next1, &kB2Next2, &kB2Next3}, "Kind ",
     {{51, 107}, {51, 303}, {51, 498}}, FormPicture::B2_1_D, FormPicture::B2_X_D, {0, 3}, 4.2},
};

const QStringList kMemberColumns{
    "p_name", "p_vname", "p_geb_datum", "p_gebort", "p_gebland", "p_konfession", "p_sex", "p_zstand",
    "p_vorstrafe", "p_name_m", "p_vname_m", "p_name_v", "p_vname_v", "p_staat", "p_visum", "p_pass_id",
    "p_einreise", "p_einreise_dat", "p_verhaeltnis", "p_verhaeltnis_anders", "p_pass_id_dat", "p_email",
};

int pageOfMember(int counter)
{
    return counter <= 2 ? 1 : counter <= 5 ? 2 : 3;
}

const Block &blockOfMember(const FormCase &form, int counter)
{
    return *form.blocks[counter <= 5 ? counter - 1 : counter - 4];
}

QList<DrawCall> textsExcept(const DrawLog &log, const QString &prefix)
{
    QList<DrawCall> found;
    for (const DrawCall &call : log.texts()) {
        if (!call.text.startsWith(prefix))
            found.append(call);
    }
    return found;
}

DrawCall textAt(const QString &text, int x, int y, int page)
{
    return DrawCall{DrawCall::Text, page, text, double(x), double(y)};
}

} // namespace

class FamilyPrintTest : public QObject {
    Q_OBJECT

private:
    testing::TempDatabase mDb;
    QTemporaryDir mForms;
    testing::RecordingMessages mMessages;
    int mNextId = 2000;

    QString insertRow(const QString &table, QMap<QString, QString> values)
    {
        QStringList columns;
        QStringList texts;
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << it.key();
            texts << quoted(it.value());
        }
        return mDb.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QLatin1Char(',')), texts.join(QLatin1Char(','))))
                   ? values.value(QStringLiteral("ges_id"))
                   : QString();
    }

    // Stores an application with the given columns and members (each with
    // its person number in order, 1, 2, ...), and returns its id.
    QString storeFamily(const QMap<QString, QString> &application, const QList<QMap<QString, QString>> &members,
                        QString id = {})
    {
        if (id.isEmpty())
            id = QString::number(++mNextId);
        QMap<QString, QString> row = application;
        row.insert(QStringLiteral("ges_id"), id);
        if (insertRow(QStringLiteral("a_gesuch"), row).isEmpty())
            return {};
        for (int i = 0; i < members.size(); ++i) {
            QMap<QString, QString> member = members[i];
            member.insert(QStringLiteral("ges_id"), id);
            member.insert(QStringLiteral("prs_id"), QString::number(id.toInt() * 100 + i));
            if (!member.contains(QStringLiteral("prs_nr")))
                member.insert(QStringLiteral("prs_nr"), QString::number(i + 1));
            if (insertRow(QStringLiteral("a_personen"), member).isEmpty())
                return {};
        }
        return id;
    }

    // Members of which only the one of the counter holds values.
    static QList<QMap<QString, QString>> membersWith(int counter, const QMap<QString, QString> &values)
    {
        QList<QMap<QString, QString>> members(counter);
        members[counter - 1] = values;
        return members;
    }

    DrawLog printRecorded(PrintForm form, const QString &gesId)
    {
        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        dialog.answerRecording(log);
        testing::printThroughApp(form, gesId);
        return log;
    }

    static void addMemberRows()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("counter");
        for (int i = 0; i < kForms.size(); ++i) {
            for (int counter = 1; counter <= 8; ++counter)
                QTest::addRow("%s member %d", kForms[i].name, counter) << i << counter;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDb.isValid());
        QVERIFY(mForms.isValid());
        testing::startWith(*AppInstance(), mDb.path());
        printing::registerFormPrinter(*AppInstance());
        for (const FormCase &form : kForms) {
            QVERIFY(testing::writeTestPicture(mForms.path(), form.first));
            QVERIFY(testing::writeTestPicture(mForms.path(), form.continuation));
        }
        printing::setFormsFolderOverride(mForms.path());
        printing::forgetFormPictures();
    }

    void cleanupTestCase()
    {
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
        AppInstance()->setFormPrinter(nullptr);
    }

    void init() { mMessages.shown.clear(); }

    // Every header column holds its own name; no members.
    void header_data()
    {
        QTest::addColumn<int>("formIndex");
        for (int i = 0; i < kForms.size(); ++i)
            QTest::newRow(kForms[i].name) << i;
    }
    void header()
    {
        QFETCH(int, formIndex);
        const FormCase &form = kForms[formIndex];
        QMap<QString, QString> application;
        QList<DrawCall> expected;
        for (const ExpectedValue &value : form.header->values) {
            application.insert(QString::fromLatin1(value.column), QString::fromLatin1(value.column));
            expected << textAt(QString::fromLatin1(value.column), value.x, value.y, 1);
        }
        const DrawLog log = printRecorded(form.form, storeFamily(application, {}));
        QCOMPARE(describe(log.texts()), describe(expected));
        QCOMPARE(log.pages(), 1);
        QVERIFY(mMessages.shown.isEmpty());
    }

    // The member of the counter holds its column names, the family's address
    // too; every other member is empty. Its block draws each value at its
    // place, in drawing order, and no code column marks a box.
    void blockValues_data() { addMemberRows(); }
    void blockValues()
    {
        QFETCH(int, formIndex);
        QFETCH(int, counter);
        const FormCase &form = kForms[formIndex];
        QMap<QString, QString> values;
        for (const QString &column : kMemberColumns)
            values.insert(column, column);
        const QMap<QString, QString> application{{"f_auf_adresse1", "f_auf_adresse1"}, {"f_auf_adresse2", "f_auf_adresse2"}};
        const DrawLog log = printRecorded(form.form, storeFamily(application, membersWith(counter, values)));

        QList<DrawCall> expected;
        if (counter != 1) {
            // The family's address belongs to the first member's block, here empty.
            for (const ExpectedValue &value : form.blocks[0]->values) {
                if (QByteArray(value.column).startsWith("f_"))
                    expected << textAt(QString::fromLatin1(value.column), value.x, value.y, 1);
            }
        }
        for (const ExpectedValue &value : blockOfMember(form, counter).values) {
            if (!value.whenColumn)
                expected << textAt(QString::fromLatin1(value.column), value.x, value.y, pageOfMember(counter));
        }
        QCOMPARE(describe(textsExcept(log, QString::fromLatin1(form.labelPrefix))), describe(expected));
    }

    // Each code of each mark group of each block marks its box and nothing else.
    void blockMarks_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("mark");
        for (int i = 0; i < kForms.size(); ++i) {
            for (int counter = 1; counter <= 5; ++counter) {
                for (const ExpectedMark &mark : blockOfMember(kForms[i], counter).marks) {
                    QTest::addRow("%s member %d %s=%s", kForms[i].name, counter, mark.column, mark.code)
                        << i << counter << QString::fromLatin1(mark.column) << QString::fromLatin1(mark.code)
                        << QPoint(mark.x, mark.y);
                }
            }
        }
    }
    void blockMarks()
    {
        QFETCH(int, formIndex);
        QFETCH(int, counter);
        QFETCH(QString, column);
        QFETCH(QString, code);
        QFETCH(QPoint, mark);
        const FormCase &form = kForms[formIndex];
        const DrawLog log = printRecorded(form.form, storeFamily({}, membersWith(counter, {{column, code}})));
        const QList<DrawCall> expected{textAt(QStringLiteral("X"), mark.x(), mark.y(), pageOfMember(counter))};
        QCOMPARE(describe(textsExcept(log, QString::fromLatin1(form.labelPrefix))), describe(expected));
    }

    // Codes a block has no box for, other letter case, blanks; and the entry
    // date, which one block prints beside "N" alone.
    void codesAndConditions_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        const int a2 = 0, b2 = 1;
        QTest::newRow("A2 first member: child") << a2 << 1 << "p_verhaeltnis" << "K" << "";
        QTest::newRow("A2 first member: parent") << a2 << 1 << "p_verhaeltnis" << "VM" << "";
        QTest::newRow("A2 second member: spouse") << a2 << 2 << "p_verhaeltnis" << "E" << "";
        QTest::newRow("A2 fifth member: partner") << a2 << 5 << "p_verhaeltnis" << "P" << "";
        QTest::newRow("A2 lower case") << a2 << 4 << "p_verhaeltnis" << "vm" << "X@(441,319)p2";
        QTest::newRow("A2 code with a blank") << a2 << 1 << "p_sex" << "W " << "";
        QTest::newRow("A2 no previous conviction") << a2 << 1 << "p_vorstrafe" << "J" << "";
        QTest::newRow("B2 no relationship beyond the first") << b2 << 2 << "p_verhaeltnis" << "K" << "";
        QTest::newRow("B2 first member: child") << b2 << 1 << "p_verhaeltnis" << "K" << "";
        QTest::newRow("B2 second member: separated") << b2 << 2 << "p_zstand" << "T" << "";
        QTest::newRow("B2 third member: cohabiting") << b2 << 3 << "p_zstand" << "K" << "";
        QTest::newRow("B2 identity card") << b2 << 1 << "p_pass_id" << "I" << "";
        QTest::newRow("B2 lower case") << b2 << 1 << "p_verhaeltnis" << "e" << "X@(52,198)p1";
    }
    void codesAndConditions()
    {
        QFETCH(int, formIndex);
        QFETCH(int, counter);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const FormCase &form = kForms[formIndex];
        const DrawLog log = printRecorded(form.form, storeFamily({}, membersWith(counter, {{column, stored}})));
        QCOMPARE(describe(textsExcept(log, QString::fromLatin1(form.labelPrefix))), expected);
    }

    void entryDate_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        const int a2 = 0, b2 = 1;
        QTest::newRow("B2 second member, N") << b2 << 2 << "N" << "X@(230,680)p1 D@(421,680)p1";
        QTest::newRow("B2 second member, n") << b2 << 2 << "n" << "X@(230,680)p1 D@(421,680)p1";
        QTest::newRow("B2 second member, J") << b2 << 2 << "J" << "X@(176,680)p1";
        QTest::newRow("B2 second member, empty") << b2 << 2 << "" << "";
        QTest::newRow("B2 first member, J") << b2 << 1 << "J" << "X@(176,424)p1 D@(420,424)p1";
        QTest::newRow("B2 fourth member, empty") << b2 << 4 << "" << "D@(420,483)p2";
        QTest::newRow("A2 second member, empty") << a2 << 2 << "" << "D@(432,690)p1";
        QTest::newRow("A2 eighth member, J") << a2 << 8 << "J" << "X@(165,705)p3 D@(432,705)p3";
    }
    void entryDate()
    {
        QFETCH(int, formIndex);
        QFETCH(int, counter);
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        const FormCase &form = kForms[formIndex];
        const DrawLog log = printRecorded(
            form.form, storeFamily({}, membersWith(counter, {{"p_einreise", entry}, {"p_einreise_dat", "D"}})));
        QCOMPARE(describe(textsExcept(log, QString::fromLatin1(form.labelPrefix))), expected);
    }

    // Pages by member count: one for up to two members, a continuation page
    // from the third and from the sixth on, never a fourth; the ninth and
    // later members are read and not drawn.
    void pagesPerMemberCount_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("pages");
        for (int i = 0; i < kForms.size(); ++i) {
            for (const auto &[members, pages] : {std::pair{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 3}})
                QTest::addRow("%s, %d members", kForms[i].name, members) << i << members << pages;
        }
    }
    void pagesPerMemberCount()
    {
        QFETCH(int, formIndex);
        QFETCH(int, members);
        QFETCH(int, pages);
        const FormCase &form = kForms[formIndex];
        QList<QMap<QString, QString>> rows;
        for (int i = 1; i <= members; ++i)
            rows << QMap<QString, QString>{{"p_name", QStringLiteral("M%1").arg(i)}};
        const DrawLog log = printRecorded(form.form, storeFamily({}, rows));

        QCOMPARE(log.pages(), pages);
        QCOMPARE(log.ofKind(DrawCall::Style).size(), 1);
        QCOMPARE(log.calls.first().kind, DrawCall::Begin);
        QCOMPARE(log.calls[1].kind, DrawCall::Style);
        QCOMPARE(log.calls.last().kind, DrawCall::Finish);
        const QList<DrawCall> pictures = log.pictures();
        QCOMPARE(pictures.size(), pages);
        for (int page = 1; page <= pages; ++page) {
            const FormPicture id = page == 1 ? form.first : form.continuation;
            const QSize pixels = printing::pageSizeInPixels(id);
            QCOMPARE(pictures[page - 1].page, page);
            QCOMPARE(pictures[page - 1].pictureSize, pixels);
            QCOMPARE(pictures[page - 1].rect, QRectF(form.placement, QSizeF(pixels.width() / form.scale, pixels.height() / form.scale)));
        }
        QStringList drawn;
        for (const DrawCall &call : log.texts()) {
            if (call.text.startsWith(QLatin1Char('M')))
                drawn << QStringLiteral("%1p%2").arg(call.text).arg(call.page);
        }
        QStringList expected;
        for (int i = 1; i <= qMin(members, 8); ++i)
            expected << QStringLiteral("M%1p%2").arg(i).arg(pageOfMember(i));
        QCOMPARE(drawn, expected);
        QCOMPARE(log.texts().size() - drawn.size(), 3 * (pages - 1)); // the labels
        QVERIFY(mMessages.shown.isEmpty());
    }

    // Person numbers with a gap (3 removed): the labels follow the row
    // counter, and the member numbered 4 is the third row.
    void labelsFollowTheRowCounter_data()
    {
        QTest::addColumn<int>("formIndex");
        for (int i = 0; i < kForms.size(); ++i)
            QTest::newRow(kForms[i].name) << i;
    }
    void labelsFollowTheRowCounter()
    {
        QFETCH(int, formIndex);
        const FormCase &form = kForms[formIndex];
        QList<QMap<QString, QString>> rows;
        for (int nr : {1, 2, 4, 5, 6, 7, 8, 9})
            rows << QMap<QString, QString>{{"prs_nr", QString::number(nr)}, {"p_name", QStringLiteral("Nr%1").arg(nr)}};
        const DrawLog log = printRecorded(form.form, storeFamily({}, rows));

        const QString prefix = QString::fromLatin1(form.labelPrefix);
        QList<DrawCall> expected;
        for (int page = 2; page <= 3; ++page) {
            for (int i = 0; i < 3; ++i) {
                const int number = (page - 2) * 3 + 2 + i;
                expected << textAt(prefix + QString::number(number) + QLatin1Char(':'), form.labels[i].x(), form.labels[i].y(), page);
            }
        }
        QList<DrawCall> labels;
        for (const DrawCall &call : log.texts()) {
            if (call.text.startsWith(prefix))
                labels << call;
        }
        QCOMPARE(describe(labels), describe(expected));

        const ExpectedValue &name = form.blocks[2]->values.first();
        QCOMPARE(name.column, "p_name");
        QVERIFY(describe(log.texts()).contains(describe({textAt(QStringLiteral("Nr4"), name.x, name.y, 2)})));
    }

    // The members' statement compares with LIKE: application 12 must not
    // pick up the members of 112 or 120, nor 1 those of 12, nor an id with
    // a pattern character those it would match.
    void membersOfThisApplicationOnly_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12") << "12" << "Twelve";
        QTest::newRow("1") << "1" << "One";
        QTest::newRow("120") << "120" << "OneTwenty";
        QTest::newRow("1_") << "1_" << "Pattern";
    }
    void membersOfThisApplicationOnly()
    {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        static const bool stored = [this] {
            bool ok = true;
            for (const auto &[application, name] : {std::pair{"1", "One"}, {"12", "Twelve"}, {"112", "OneTwelve"}, {"120", "OneTwenty"}, {"1_", "Pattern"}})
                ok = ok && !storeFamily({}, {{{"p_name", name}}}, QString::fromLatin1(application)).isEmpty();
            return ok;
        }();
        QVERIFY(stored);
        const DrawLog log = printRecorded(PrintForm::D_A2, id);
        QCOMPARE(log.texts().size(), 1);
        QCOMPARE(log.texts().first().text, expected);
    }

    // Without its members a print would pass for an application without
    // any: a failed members' statement prints nothing.
    void failedMembersStatementPrintsNothing()
    {
        testing::TempDatabase broken;
        QVERIFY(broken.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_name) VALUES (5, 'Rossi')")));
        QVERIFY(broken.exec(QStringLiteral("DROP TABLE a_personen")));
        testing::startWith(*AppInstance(), broken.path());
        mMessages.shown.clear();

        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        dialog.answerRecording(log);
        AppInstance()->fctPrint_D_A2(QStringLiteral("5"));
        QCOMPARE(dialog.shown, 0);
        QVERIFY(log.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().startsWith(QStringLiteral("Datenbankfehler:")));

        testing::startWith(*AppInstance(), mDb.path());
    }

    // The continuation picture is loaded before the job begins: without it
    // nothing is printed, not the first page alone. A print that needs no
    // continuation page goes on; the picture is looked for again next time.
    void missingContinuationPictureStopsTheJob()
    {
        const QString picture = QDir(mForms.path()).filePath(QStringLiteral("A2-X-D-400.jpg"));
        QVERIFY(QFile::remove(picture));
        printing::forgetFormPictures();
        const QList<QMap<QString, QString>> three(3, {{"p_name", "Rossi"}});

        const DrawLog missing = printRecorded(PrintForm::D_A2, storeFamily({}, three));
        QVERIFY(missing.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QStringLiteral("\"A2-X-D-400.jpg\"")));

        const DrawLog onePage = printRecorded(PrintForm::D_A2, storeFamily({}, three.mid(0, 2)));
        QCOMPARE(onePage.pages(), 1);
        QVERIFY(onePage.has(DrawCall::Finish));

        QVERIFY(testing::writeTestPicture(mForms.path(), FormPicture::A2_X_D));
        const DrawLog found = printRecorded(PrintForm::D_A2, storeFamily({}, three));
        QCOMPARE(found.pages(), 2);
        QCOMPARE(mMessages.shown.size(), 1);
    }

    void cancelledDialogPrintsNothing()
    {
        const QString id = storeFamily({{"a_name", "Rossi"}}, {{{"p_name", "Rossi"}}});
        testing::ScriptedPrinterDialog dialog;
        dialog.answerCancel();
        AppInstance()->fctPrint_D_B2(id);
        QCOMPARE(dialog.shown, 1);
        QVERIFY(mMessages.shown.isEmpty());
    }
};

TALVO_TEST_MAIN(FamilyPrintTest)
#include "test_family_print.moc"
