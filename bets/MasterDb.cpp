/*
 * Reads and writes covering designs in the SQLite table master, one text per choose/hit/keep key,
 * and checks such texts by calculation. Each MasterDb opens a connection under its own name, and
 * its methods fetch it by that name for every query. Database errors go through fail, which throws
 * an AppError with a readable reason. The parsing and checking functions need no database.
 */
#include "bets/MasterDb.h"

#include "bets/CastGen.h"
#include "platform/AppError.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cstdint>

namespace {

// Qt keeps connections by name, and adding a name twice replaces the first, so each object takes a
// new number.
QAtomicInt nextConnection{0};

// What is wrong, in the user's words where the database says something a user can act on.
QString reasonOf(const QSqlError& e)
{
    const QString native = e.nativeErrorCode();
    if (native == QStringLiteral("26"))   // SQLITE_NOTADB
        return QStringLiteral("文件不是矩阵公式数据库");
    if (native == QStringLiteral("11"))   // SQLITE_CORRUPT
        return QStringLiteral("文件已损坏");
    if (e.databaseText().startsWith(QStringLiteral("no such table")))
        return QStringLiteral("文件中没有矩阵公式表 master");
    // The part after the first colon is the column: "no such column: 矩阵" gives 矩阵.
    if (e.databaseText().startsWith(QStringLiteral("no such column")))
        return QStringLiteral("矩阵公式表 master 缺少列：") + e.databaseText().section(u':', 1).trimmed();
    return e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

[[noreturn]] void fail(const QString& what, const QSqlError& e)
{
    throw AppError(what + QStringLiteral("（") + reasonOf(e) + QStringLiteral("）"));
}

QSqlDatabase db(const QString& name)
{
    // The false argument keeps Qt from opening a closed connection as a side effect of the lookup.
    return QSqlDatabase::database(name, false);
}

// A statement the database refuses to prepare (the file is no database, or has no such table)
// says so, instead of running unprepared.
void prepare(QSqlQuery& q, const QString& sql, const QString& what)
{
    if (!q.prepare(sql))
        fail(what, q.lastError());
}

void exec(QSqlQuery& q, const QString& what)
{
    if (!q.exec())
        fail(what, q.lastError());
}

std::vector<DesignKey> readKeys(QSqlQuery& q)
{
    std::vector<DesignKey> keys;
    while (q.next())
        keys.push_back(DesignKey{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    return keys;
}

} // namespace

QString DesignKey::text() const
{
    return DesignKeyText(choose, hit, keep);
}

// Finds the three labels anywhere in the text and reads what follows directly: "选择=10 选中=6 保中=5"
// gives 10, 6, 5. The first number takes up to four digits, the other two exactly one each. A
// missing label or digit gives nullopt.
std::optional<DesignKey> ParseDesignKey(const QString& text)
{
    DesignKey k;
    const qsizetype a = text.indexOf(QStringLiteral("选择="));
    const qsizetype b = text.indexOf(QStringLiteral("选中="));
    const qsizetype c = text.indexOf(QStringLiteral("保中="));
    if (a < 0 || b < 0 || c < 0)
        return std::nullopt;
    qsizetype i = a + 3;
    QString digits;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() <= '9' && digits.size() < 4)
        digits += text[i++];
    auto one = [&](qsizetype at) -> int {
        if (at >= text.size() || text[at].unicode() < '0' || text[at].unicode() > '9')
            return -1;
        return text[at].unicode() - '0';
    };
    bool ok = false;
    k.choose = digits.toInt(&ok);
    k.hit = one(b + 3);
    k.keep = one(c + 3);
    if (!ok || k.hit < 0 || k.keep < 0)
        return std::nullopt;
    return k;
}

int DesignLineCount(const QString& text)
{
    int n = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!line.trimmed().isEmpty())
            ++n;
    return n;
}

// True when every set of m numbers out of 1..r shares at least t with some line. Keys out of
// range, or a line that is not six numbers within 1..r, give false, and so does a text without
// lines.
bool DesignCovers(const DesignKey& key, const QString& text)
{
    const int r = key.choose, m = key.hit, t = key.keep;
    if (r < 6 || r > 33 || m < 1 || m > 6 || t < 1 || t > m || m > r)
        return false;
    std::vector<uint64_t> lines;
    for (const QString& raw : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const QStringList parts = raw.simplified().split(u' ', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        if (parts.size() != 6)
            return false;
        uint64_t mask = 0;
        for (const QString& p : parts) {
            bool ok = false;
            const int v = p.toInt(&ok);
            if (!ok || v < 1 || v > r)
                return false;
            mask |= uint64_t(1) << (v - 1);
        }
        lines.push_back(mask);
    }
    // Mark the m-subsets each line covers (by their colex rank), then look for an unmarked one.
    uint64_t binom[34][7] = {};
    for (int n = 0; n <= 33; ++n) {
        binom[n][0] = 1;
        for (int k = 1; k <= 6; ++k)
            binom[n][k] = n == 0 ? 0 : binom[n - 1][k - 1] + binom[n - 1][k];
    }
    // Gives each m-subset its own index from 0 to C(r, m) - 1, by adding C(position, i) for its
    // i-th lowest bit. Bits 0, 2, 3 give C(0,1) + C(2,2) + C(3,3) = 2.
    auto rank = [&](uint64_t mask) {
        uint64_t rk = 0;
        int i = 1;
        for (; mask; mask &= mask - 1)
            rk += binom[__builtin_ctzll(mask)][i++];
        return rk;
    };
    // All k-subsets of the elements as masks.
    auto subsets = [](const std::vector<int>& elems, int k) {
        std::vector<uint64_t> out;
        const int n = int(elems.size());
        if (k > n)
            return out;
        std::vector<int> idx(static_cast<size_t>(k));
        for (int i = 0; i < k; ++i)
            idx[size_t(i)] = i;
        while (true) {
            uint64_t mk = 0;
            for (int v : idx)
                mk |= uint64_t(1) << elems[size_t(v)];
            out.push_back(mk);
            // Raises the rightmost index that still has room and restarts those after it: of four
            // elements taken by two, 0,3 is followed by 1,2. For k = 0 the single result is the
            // empty mask, which the case j = m below needs.
            int i = k - 1;
            while (i >= 0 && idx[size_t(i)] == n - k + i)
                --i;
            if (i < 0)
                return out;
            ++idx[size_t(i)];
            for (int j = i + 1; j < k; ++j)
                idx[size_t(j)] = idx[size_t(j - 1)] + 1;
        }
    };
    std::vector<uint8_t> marked(size_t(binom[r][m]), 0);
    for (uint64_t line : lines) {
        std::vector<int> in, out;
        for (int e = 0; e < r; ++e)
            (line >> e & 1 ? in : out).push_back(e);
        // A covered subset takes j >= t numbers from the line and the rest from outside it. With r
        // = 33, m = 6 and t = 5 that is 6 * 27 + 1 = 163 marks for a line of six different
        // numbers.
        for (int j = t; j <= std::min<int>(m, int(in.size())); ++j) {
            const std::vector<uint64_t> a = subsets(in, j), b = subsets(out, m - j);
            for (uint64_t x : a)
                for (uint64_t y : b)
                    marked[size_t(rank(x | y))] = 1;
        }
    }
    return std::all_of(marked.begin(), marked.end(), [](uint8_t v) { return v != 0; });
}

QString MasterDb::readFailed() const
{
    return QStringLiteral("无法读取矩阵公式文件：") + path_;
}

MasterDb::MasterDb(const QString& path) : path_(path)
{
    // Tested first because SQLite would create a missing file as an empty database.
    if (!QFileInfo::exists(path))
        throw AppError(QStringLiteral("找不到矩阵公式文件：") + path);
    connection_ = QStringLiteral("master-%1").arg(nextConnection.fetchAndAddRelaxed(1));
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    d.setDatabaseName(path);
    if (!d.open()) {
        // The destructor does not run when the constructor throws, so the connection is removed
        // here. The error is copied and the handle dropped first, since Qt wants no handle in use
        // at removal.
        const QSqlError e = d.lastError();
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
        fail(QStringLiteral("无法打开矩阵公式文件"), e);
    }
}

MasterDb::~MasterDb()
{
    {
        // The inner block ends this handle's life before the connection is removed.
        QSqlDatabase d = db(connection_);
        if (d.isValid())
            d.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

std::vector<DesignKey> MasterDb::keys()
{
    QSqlQuery q(db(connection_));
    prepare(q, QStringLiteral("select 选择, 选中, 保中 from master order by 选择, 选中, 保中"), readFailed());
    exec(q, readFailed());
    return readKeys(q);
}

std::vector<DesignKey> MasterDb::keysFor(int r)
{
    QSqlQuery q(db(connection_));
    prepare(q, QStringLiteral("select 选择, 选中, 保中 from master where 选择 = ? order by 保中, 选中"), readFailed());
    q.addBindValue(r);
    exec(q, readFailed());
    return readKeys(q);
}

bool MasterDb::design(const DesignKey& key, QString& text)
{
    QSqlQuery q(db(connection_));
    prepare(q, QStringLiteral("select 矩阵 from master where 选择 = ? and 选中 = ? and 保中 = ?"), readFailed());
    q.addBindValue(key.choose);
    q.addBindValue(key.hit);
    q.addBindValue(key.keep);
    exec(q, readFailed());
    // Without such a key the caller's text stays untouched.
    if (!q.next())
        return false;
    text = q.value(0).toString();
    return true;
}

// Adds the design or replaces the one under the same key. Delete and insert share a transaction,
// so a failed insert rolls back and the old design survives; the error is then thrown on.
void MasterDb::commit(const DesignKey& key, const QString& text)
{
    QSqlDatabase d = db(connection_);
    if (!d.transaction())
        fail(QStringLiteral("保存矩阵公式失败"), d.lastError());
    try {
        QSqlQuery del(d);
        prepare(del, QStringLiteral("delete from master where 选择 = ? and 选中 = ? and 保中 = ?"),
                QStringLiteral("保存矩阵公式失败"));
        del.addBindValue(key.choose);
        del.addBindValue(key.hit);
        del.addBindValue(key.keep);
        exec(del, QStringLiteral("保存矩阵公式失败"));
        QSqlQuery ins(d);
        prepare(ins, QStringLiteral("insert into master (选择, 选中, 保中, 矩阵) values (?, ?, ?, ?)"),
                QStringLiteral("保存矩阵公式失败"));
        ins.addBindValue(key.choose);
        ins.addBindValue(key.hit);
        ins.addBindValue(key.keep);
        ins.addBindValue(text);
        exec(ins, QStringLiteral("保存矩阵公式失败"));
        if (!d.commit())
            fail(QStringLiteral("保存矩阵公式失败"), d.lastError());
    } catch (...) {
        d.rollback();
        throw;
    }
}

// A key that is not in the table deletes nothing and is no error.
void MasterDb::remove(const DesignKey& key)
{
    QSqlQuery q(db(connection_));
    prepare(q, QStringLiteral("delete from master where 选择 = ? and 选中 = ? and 保中 = ?"),
            QStringLiteral("删除矩阵公式失败"));
    q.addBindValue(key.choose);
    q.addBindValue(key.hit);
    q.addBindValue(key.keep);
    exec(q, QStringLiteral("删除矩阵公式失败"));
}
