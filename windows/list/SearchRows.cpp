#include "SearchRows.h"

#include "core/CodeTables.h"
#include "core/Language.h"
#include "core/db/Database.h"
#include "core/db/ReadPause.h"

#include <QHash>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include <sqlite3.h>

namespace searchrows {

namespace {
int gFirstPageRows = 1000;
}

int firstPageRows()
{
    return gFirstPageRows;
}

void setFirstPageRows(int rows)
{
    gFirstPageRows = rows;
}

namespace {

// Result columns of the search statement and of its steps.
enum { cGesId, cPrsId, cName, cVorname, cGebDatum, cArt, cBewTyp, cDauerVon, cDauerBis, cBewAndere, cRowid };

// Turns result rows into list rows.
class ListRows {
public:
    ListRows(const SurnameSearch &search, const QString &language)
        : mSearch(search), mLanguage(language),
          mFamilyText(lang::isItalian(language, lang::Fallback::Italian) ? QByteArrayLiteral("ricongiungimento familiare")
                                                                          : QByteArrayLiteral("Familiennachzug"))
    {
    }

    // Appends the row to `rows` unless its surname does not match; whether
    // it did.
    template <typename Row>
    bool add(const Row &row, GesuchRows &rows)
    {
        if (!mSearch.isExact() && !mSearch.acceptsSurname(QString::fromUtf8(row.text(cName))))
            return false;
        const QByteArrayView art = row.text(cArt);
        QByteArrayView permit; // a row of an unknown form type has none
        if (art == "A1" || art == "B1") {
            const QByteArray code = row.text(cBewTyp).toByteArray();
            auto known = mPermitOfCode.constFind(code);
            if (known == mPermitOfCode.constEnd())
                known = mPermitOfCode.insert(
                    code, codes::longText(codes::Table::BewType, QString::fromUtf8(code), mLanguage).toUtf8());
            permit = *known;
            if (art == "B1" && permit.isEmpty())
                permit = row.text(cBewAndere);
        } else if (art == "A2" || art == "B2") {
            permit = mFamilyText;
        }
        rows.append({row.text(cName), row.text(cVorname), row.text(cGebDatum), art, permit, row.text(cDauerVon),
                     row.text(cDauerBis), row.text(cGesId), row.text(cPrsId)});
        return true;
    }

private:
    const SurnameSearch &mSearch;
    const QString mLanguage;
    const QByteArray mFamilyText;
    // The permit text of a code, looked up once per search and code.
    QHash<QByteArray, QByteArray> mPermitOfCode;
};

// ---- the statement's order in memory: ORDER BY 3, 4, 1 DESC, compared as
// the engine compares values: NULL before numbers before text before blobs,
// numbers by value, text (BINARY) and blobs byte by byte. Equal rows keep
// the order they were read in, the applications before the members, each
// in rowid order, as the engine's sort of the statement gives them.

using Type = db::RowView::Type;

union Number {
    qint64 integer;
    double real;
};

// The sort keys of a list row beside its number. A text's first eight bytes
// and its length (9: longer) decide most comparisons without going to the
// text in the list row's cells; of the application id its number is kept.
struct TextKey {
    quint64 prefix = 0; // big-endian: compares as the bytes do
    quint8 length = 0;
};

struct OrderKey {
    TextKey name, vorname;
    Number gesId;
    quint32 row;
    Type nameType, vornameType, gesIdType;
};

TextKey textKey(QByteArrayView text)
{
    TextKey key;
    const qsizetype bytes = std::min<qsizetype>(text.size(), 8);
    for (qsizetype i = 0; i < 8; ++i)
        key.prefix = (key.prefix << 8) | (i < bytes ? quint8(text[i]) : 0);
    key.length = quint8(std::min<qsizetype>(text.size(), 9));
    return key;
}

int typeRank(Type type)
{
    switch (type) {
    case Type::Null:
        return 0;
    case Type::Integer:
    case Type::Real:
        return 1;
    case Type::Text:
        return 2;
    case Type::Blob:
        return 3;
    }
    return 0;
}

int compareIntegerWithReal(qint64 integer, double real)
{
    if (real < -9223372036854775808.0)
        return 1;
    if (real >= 9223372036854775808.0)
        return -1;
    const qint64 whole = qint64(real);
    if (integer != whole)
        return integer < whole ? -1 : 1;
    const double exact = double(integer); // exact: a real with a fraction is below 2^53
    return exact < real ? -1 : (exact > real ? 1 : 0);
}

int compareNumbers(Type aType, Number a, Type bType, Number b)
{
    if (aType == Type::Integer && bType == Type::Integer)
        return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
    if (aType == Type::Real && bType == Type::Real)
        return a.real < b.real ? -1 : (a.real > b.real ? 1 : 0);
    if (aType == Type::Integer)
        return compareIntegerWithReal(a.integer, b.real);
    return -compareIntegerWithReal(b.integer, a.real);
}

// A number read back from its text (a surname stored as a number).
Number numberOfText(Type type, QByteArrayView text)
{
    Number number;
    if (type == Type::Integer)
        number.integer = text.toByteArray().toLongLong();
    else
        number.real = text.toByteArray().toDouble();
    return number;
}

int compareValues(Type aType, QByteArrayView aText, Number aNumber, Type bType, QByteArrayView bText,
                  Number bNumber)
{
    const int aRank = typeRank(aType);
    const int bRank = typeRank(bType);
    if (aRank != bRank)
        return aRank < bRank ? -1 : 1;
    if (aRank == 0)
        return 0;
    if (aRank == 1)
        return compareNumbers(aType, aNumber, bType, bNumber);
    const int bytes = std::string_view(aText.data(), size_t(aText.size()))
                          .compare(std::string_view(bText.data(), size_t(bText.size())));
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}

// One of the text columns of two rows: by their keys where these decide.
int compareCells(const GesuchRows &rows, int cell, Type aType, const TextKey &aKey, quint32 aRow, Type bType,
                 const TextKey &bKey, quint32 bRow)
{
    const int rank = typeRank(aType);
    if (rank >= 2 && typeRank(bType) == rank) {
        if (aKey.prefix != bKey.prefix)
            return aKey.prefix < bKey.prefix ? -1 : 1;
        // Equal first bytes: a text of at most eight ends there, and only
        // zero bytes follow in the other one.
        if (aKey.length <= 8 || bKey.length <= 8)
            return aKey.length < bKey.length ? -1 : (aKey.length > bKey.length ? 1 : 0);
    }
    const QByteArrayView aText = rows.cell(int(aRow), cell);
    const QByteArrayView bText = rows.cell(int(bRow), cell);
    const Number none{0};
    return compareValues(aType, aText, typeRank(aType) == 1 ? numberOfText(aType, aText) : none, bType, bText,
                         typeRank(bType) == 1 ? numberOfText(bType, bText) : none);
}

GesuchRows inStatementOrder(const GesuchRows &rows, std::vector<OrderKey> &keys)
{
    std::stable_sort(keys.begin(), keys.end(), [&rows](const OrderKey &a, const OrderKey &b) {
        int order = compareCells(rows, GesucheModel::Name, a.nameType, a.name, a.row, b.nameType, b.name, b.row);
        if (order == 0)
            order = compareCells(rows, GesucheModel::Vorname, a.vornameType, a.vorname, a.row, b.vornameType,
                                 b.vorname, b.row);
        if (order == 0) // descending
            order = -compareValues(a.gesIdType, rows.cell(int(a.row), GesucheModel::GesId), a.gesId, b.gesIdType,
                                   rows.cell(int(b.row), GesucheModel::GesId), b.gesId);
        return order < 0;
    });
    GesuchRows sorted;
    GesuchRows::Cells cells;
    for (const OrderKey &key : keys) {
        for (int c = 0; c < GesuchRows::kCellCount; ++c)
            cells[c] = rows.cell(int(key.row), c);
        sorted.append(cells);
    }
    return sorted;
}

// Which state of the file the connection's most recent read saw: another
// number once the file has changed (read without a statement of its own).
quint32 dataVersion(db::Database &database)
{
    unsigned int version = 0;
    sqlite3_file_control(database.handle(), "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

// The rows of one step as the engine gave them, copied out as they come so
// that the step ends before they become list rows.
class StepRows {
public:
    static constexpr int kColumns = cBewAndere + 1;

    void clear()
    {
        mText.clear();
        mEnds.clear();
        mTypes.clear();
        mGesIds.clear();
        mLastRowid = 0;
    }

    void add(const db::RowView &row)
    {
        // The types before the text, which may convert them.
        const Type name = row.type(cName);
        const Type vorname = row.type(cVorname);
        const Type gesId = row.type(cGesId);
        Number number;
        number.integer = 0;
        if (gesId == Type::Integer)
            number.integer = row.integer(cGesId);
        else if (gesId == Type::Real)
            number.real = row.real(cGesId);
        mTypes.insert(mTypes.end(), {name, vorname, gesId});
        mGesIds.push_back(number);
        for (int c = 0; c < kColumns; ++c) {
            const QByteArrayView text = row.text(c);
            mText.insert(mText.end(), text.begin(), text.end());
            mEnds.push_back(quint32(mText.size()));
        }
        mLastRowid = row.integer(cRowid);
    }

    int size() const { return int(mGesIds.size()); }
    qint64 lastRowid() const { return mLastRowid; }

    // One of the rows, read as a result row.
    class Row {
    public:
        Row(const StepRows &rows, int row) : mRows(rows), mRow(row) {}
        QByteArrayView text(int column) const
        {
            const size_t index = size_t(mRow) * kColumns + size_t(column);
            const quint32 begin = index == 0 ? 0 : mRows.mEnds[index - 1];
            return QByteArrayView(mRows.mText.data() + begin, qsizetype(mRows.mEnds[index] - begin));
        }
        Type nameType() const { return mRows.mTypes[size_t(mRow) * 3]; }
        Type vornameType() const { return mRows.mTypes[size_t(mRow) * 3 + 1]; }
        Type gesIdType() const { return mRows.mTypes[size_t(mRow) * 3 + 2]; }
        Number gesId() const { return mRows.mGesIds[size_t(mRow)]; }

    private:
        const StepRows &mRows;
        int mRow;
    };

private:
    std::vector<char> mText;
    std::vector<quint32> mEnds;
    std::vector<Type> mTypes; // of a_name, a_vname and ges_id, row by row
    std::vector<Number> mGesIds;
    qint64 mLastRowid = 0;
};

} // namespace

bool read(db::Database &database, const SurnameSearch &search, const QString &language, int limit, GesuchRows &rows,
          int *rowsRead)
{
    db::PreparedStatementPtr statement =
        database.prepare(limit > 0 ? search.statement() + QStringLiteral(" LIMIT ?") : search.statement());
    if (!statement)
        return false;
    const QStringList parameters = search.parameters();
    for (int i = 0; i < parameters.size(); ++i)
        statement->bind(i + 1, parameters[i]);
    if (limit > 0)
        statement->bind(int(parameters.size()) + 1, qint64(limit));

    ListRows listRows(search, language);
    // The rows go straight from the engine into the list, with no copy of
    // the whole result in between.
    if (rowsRead)
        *rowsRead = 0;
    return statement->forEachRow([&](const db::RowView &row) {
        if (rowsRead)
            ++*rowsRead;
        listRows.add(row, rows);
    });
}

bool readInSteps(db::Database &database, const SurnameSearch &search, const QString &language, GesuchRows &rows,
                 db::PausingReader *reader, int stepRows, const std::function<void()> &afterStep)
{
    using Half = SurnameSearch::Half;
    db::PreparedStatementPtr halves[] = {database.prepare(search.stepStatement(Half::Applications)),
                                         database.prepare(search.stepStatement(Half::Members))};
    if (!halves[0] || !halves[1])
        return false;
    const QStringList patterns = search.patterns();
    for (auto &half : halves) {
        for (int i = 0; i < patterns.size(); ++i)
            half->bind(i + 1, patterns[i]);
        half->bind(int(patterns.size()) + 2, qint64(stepRows));
    }
    const int fromParameter = int(patterns.size()) + 1;
    constexpr qint64 kLastRowid = std::numeric_limits<qint64>::max();

    // The rows are read again from the start when the file changed between
    // two steps, so that they show one state of the file, never a family
    // twice that was saved meanwhile.
    StepRows step;
    for (;;) {
        GesuchRows unsorted;
        std::vector<OrderKey> keys;
        ListRows listRows(search, language);
        bool changed = false;
        bool first = true;
        quint32 readVersion = 0;
        for (auto &half : halves) {
            for (qint64 from = std::numeric_limits<qint64>::min(); !changed;) {
                half->bind(fromParameter, from);
                step.clear();
                if (reader && !reader->beginStep())
                    return false;
                // A step ends early, within a row, when a write wants it to.
                bool cut = false;
                const bool ok = half->forEachRowWhile([&](const db::RowView &row) {
                    step.add(row);
                    cut = reader && reader->pauseWanted();
                    return !cut;
                });
                if (reader)
                    reader->endStep();
                if (!ok)
                    return false;
                if (afterStep)
                    afterStep();
                // Each step's statement has looked at the file afresh.
                const quint32 version = dataVersion(database);
                changed = !first && version != readVersion;
                readVersion = version;
                first = false;

                for (int r = 0; r < step.size(); ++r) {
                    const StepRows::Row row(step, r);
                    const quint32 listRow = quint32(unsorted.size());
                    if (listRows.add(row, unsorted))
                        keys.push_back({textKey(row.text(cName)), textKey(row.text(cVorname)), row.gesId(), listRow,
                                        row.nameType(), row.vornameType(), row.gesIdType()});
                }
                if ((!cut && step.size() < stepRows) || step.lastRowid() == kLastRowid)
                    break;
                from = step.lastRowid() + 1;
            }
        }
        if (changed)
            continue;
        rows = inStatementOrder(unsorted, keys);
        return true;
    }
}

} // namespace searchrows

// What the worker thread and the owner share; the mutex guards the handle
// and the flag, the results are read only after the thread has ended.
struct BackgroundSearch::State {
    QMutex mutex;
    sqlite3 *handle = nullptr;
    bool cancelled = false;
    // Steps aside for the program's own writes.
    db::PausingReader reader;
    bool ok = false;
    QString error;
    GesuchRows rows;
};

BackgroundSearch::BackgroundSearch(const QString &databasePath, const SurnameSearch &search, const QString &language,
                                   QObject *parent)
    : QObject(parent), mState(std::make_shared<State>())
{
    std::shared_ptr<State> state = mState;
    mThread = QThread::create([state, databasePath, search, language] {
        QString error;
        // Opening reads the schema: a step of its own.
        if (!state->reader.beginStep())
            return;
        std::unique_ptr<db::Database> database = db::Database::open(databasePath, &error);
        state->reader.endStep();
        if (!database) {
            state->error = error;
            return;
        }
        {
            QMutexLocker lock(&state->mutex);
            if (state->cancelled)
                return;
            state->handle = database->handle();
        }
        GesuchRows rows;
        const bool ok = searchrows::readInSteps(*database, search, language, rows, &state->reader);
        {
            QMutexLocker lock(&state->mutex);
            state->handle = nullptr;
        }
        state->ok = ok;
        state->error = ok ? QString() : database->errorMessage();
        state->rows = std::move(rows);
    });
    connect(mThread, &QThread::finished, this, [this] {
        if (!mState->cancelled)
            emit finished(mState->ok, mState->error);
    });
    mThread->start();
}

BackgroundSearch::~BackgroundSearch()
{
    {
        QMutexLocker lock(&mState->mutex);
        mState->cancelled = true;
        if (mState->handle)
            sqlite3_interrupt(mState->handle);
    }
    // Also a reader paused for a write.
    mState->reader.stop();
    mThread->wait();
    delete mThread;
}

GesuchRows BackgroundSearch::takeRows()
{
    return std::move(mState->rows);
}
