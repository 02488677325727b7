#pragma once
// The covering-design database "DB/master.mdb": an SQLite file with table `master`
// (选择 integer, 选中 integer, 保中 integer, 矩阵 text), at most one row per key.
//
// Each MasterDb holds its own connection (the draw store's connection is never lent), so two
// managers and a cast can use the file at the same time without pointing anything else at it.
// Every statement that carries a value binds it.
//
// API
//   MasterDb(path)               opens the file (AppError when it does not exist or cannot open).
//                                A file that cannot be read as the table of designs (no database,
//                                damaged, no table master) throws "无法读取矩阵公式文件：<path>（<what
//                                is wrong>）" at its first read.
//   keys()                       every design key, ordered by 选择, 选中, 保中.
//   keysFor(r)                   the keys for r selected reds, ordered by 保中 (then 选中).
//   design(key, text&)           the 矩阵 text of a key; false when there is no row.
//   commit(key, text)            replaces the row of the key in one transaction.
//   remove(key)                  deletes the row of the key.
//   ParseDesignKey(text)         "(选择=12) (选中=6) (保中=5)" -> key (选择 the digits after
//                                "选择=", 选中 and 保中 the one character after their "=").
//   DesignLineCount(text)        lines of a 矩阵 text that are not blank.
//   DesignCovers(key, text)      whether every 选中-subset of 1..选择 meets some line of the text in
//                                at least 保中 numbers (lines of six positions 1..选择).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct DesignKey {
    int choose = 0;   // 选择
    int hit = 0;      // 选中
    int keep = 0;     // 保中
    QString text() const;
    friend bool operator==(const DesignKey& a, const DesignKey& b)
    {
        return a.choose == b.choose && a.hit == b.hit && a.keep == b.keep;
    }
};

std::optional<DesignKey> ParseDesignKey(const QString& text);
int DesignLineCount(const QString& text);
bool DesignCovers(const DesignKey& key, const QString& text);

class MasterDb {
public:
    explicit MasterDb(const QString& path);
    ~MasterDb();
    MasterDb(const MasterDb&) = delete;
    MasterDb& operator=(const MasterDb&) = delete;

    std::vector<DesignKey> keys();
    std::vector<DesignKey> keysFor(int r);
    bool design(const DesignKey& key, QString& text);
    void commit(const DesignKey& key, const QString& text);
    void remove(const DesignKey& key);

private:
    // "无法读取矩阵公式文件：<path>", which what is wrong follows ("（文件不是矩阵公式数据库）").
    QString readFailed() const;
    QString path_;
    QString connection_;
};
