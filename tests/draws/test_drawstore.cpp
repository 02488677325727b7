// The draw history read ahead on a worker thread: the same tables as a load on the spot, and
// nothing (so the caller reads the file itself) whenever the read ahead cannot stand for it.
#include "draws/DrawStore.h"
#include "platform/Pictures.h"
#include "tests/support/balls_db.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Issues run on from 2003001, so a row added later as 2004001 is new and comes last. For the
// counts used here the six reds are distinct and at most 32, and the blue stays within 1 to 16, so
// no generated row is skipped. The sixth red cycles by 19 and the others by 20, so the reds are
// not always ascending: i = 19 gives 20, 24, 28, 29, 31, 14.
std::vector<BallRow> someDraws(int count)
{
    std::vector<BallRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({2003001 + i, 1 + i % 20, 5 + i % 20, 9 + i % 20, 10 + i % 20, 12 + i % 20, 14 + i % 19, 1 + i % 16});
    return rows;
}

// Only the path is supplied; the database exists once a test writes it. The folder is deleted with
// this object, so declare it before the DrawLoadAhead that reads from it, which is then destroyed
// first.
struct DrawFolder {
    QTemporaryDir dir;
    QString db() const { return dir.path() + "/ball.mdb"; }
};

// Reads on the calling thread and lets exceptions through, which the test of unreadable files
// depends on.
DrawLoad loadNow(const QString& path)
{
    DrawDatabase db;
    db.open(path);
    return LoadDraws(db);
}

} // namespace

TEST(DrawLoadAhead, GivesWhatALoadOnTheSpotGives)
{
    DrawFolder f;
    std::vector<BallRow> rows = someDraws(40);
    rows.push_back({2004001, 1, 1, 2, 3, 4, 5, 6});   // a repeated red: skipped and listed
    writeBallsDatabase(f.db(), rows);

    DrawLoadAhead ahead;
    ahead.start(f.db());
    // Nothing waits between start and take, so take itself has to wait for the worker to finish.
    const std::optional<DrawLoad> got = ahead.take(f.db());
    ASSERT_TRUE(got.has_value());
    const DrawLoad expected = loadNow(f.db());
    EXPECT_EQ(got->tables.Balls, expected.tables.Balls);
    EXPECT_EQ(got->tables.BallYL, expected.tables.BallYL);
    EXPECT_EQ(got->tables.EndYL, expected.tables.EndYL);
    EXPECT_EQ(got->issues, expected.issues);
    EXPECT_EQ(got->skippedRows, QStringList{"2004001"});
    EXPECT_EQ(got->tables.drawCount(), 40);
}

TEST(DrawLoadAhead, GivesNothingWhenItCannotStandForAReadOnTheSpot)
{
    // startFirst is false only where the lack of a started read is the point. The last case shows
    // that a result is handed out once: the second take is empty even for the right path.
    struct Case {
        const char* what;
        std::function<void(const DrawFolder&, DrawLoadAhead&)> act;
        bool startFirst;   // on f.db()
    };
    const std::vector<Case> cases = {
        {"no read started", [](const DrawFolder& f, DrawLoadAhead& a) { EXPECT_FALSE(a.take(f.db())); }, false},
        {"taken for another file",
         [](const DrawFolder& f, DrawLoadAhead& a) { EXPECT_FALSE(a.take(f.dir.path() + "/other.mdb")); }, true},
        {"taken twice",
         [](const DrawFolder& f, DrawLoadAhead& a) {
             EXPECT_TRUE(a.take(f.db()));
             EXPECT_FALSE(a.take(f.db()));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawFolder f;
        writeBallsDatabase(f.db(), someDraws(30));
        DrawLoadAhead ahead;
        if (c.startFirst)
            ahead.start(f.db());
        c.act(f, ahead);
    }
}

TEST(DrawLoadAhead, AFileThatCannotBeReadGivesNothingAndTheLoadOnTheSpotMeetsTheError)
{
    DrawFolder f;
    // The first path is never written, so it stands for a missing file; the second exists but
    // holds plain text.
    for (const QString& path : {f.db(), f.dir.path() + "/damaged.mdb"}) {
        SCOPED_TRACE(path.toStdString());
        if (path.endsWith("damaged.mdb")) {
            // The QFile closes at the end of this block, so the text is on disk before the read
            // starts.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("this is not a database file, only some text in its place");
        }
        DrawLoadAhead ahead;
        ahead.start(path);
        EXPECT_FALSE(ahead.take(path).has_value());
        EXPECT_ANY_THROW(loadNow(path));
    }
}

TEST(DrawLoadAhead, CountsTheStoredRowsAndReadsThePicturesItIsAskedFor)
{
    DrawFolder f;
    std::vector<BallRow> rows = someDraws(12);
    rows.push_back({2004001, 1, 1, 2, 3, 4, 5, 6});   // skipped, yet a stored row
    writeBallsDatabase(f.db(), rows);
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = f.dir.path() + "/r7.bmp";
    ASSERT_TRUE(red.save(picture, "BMP"));
    const QString missing = f.dir.path() + "/b9.bmp";

    DrawLoadAhead ahead;
    int lastIssueSeen = 0;
    // The callback gets the finished load and returns the picture paths to read. It writes to a
    // local by reference, so lastIssueSeen is read only after take has returned. The last draw is
    // 2003012, since the skipped 2004001 never reaches Balls.
    ahead.start(f.db(), [&](const DrawLoad& load) {
        lastIssueSeen = load.tables.Balls.back()[0];   // the pictures follow the draws read
        return QStringList{picture, missing};
    });
    const std::optional<DrawLoad> got = ahead.take(f.db());
    ASSERT_TRUE(got.has_value());
    DrawDatabase db;
    db.open(f.db());
    // storedRows counts table rows, 12 good and 1 skipped, so it matches countDraws and not
    // drawCount.
    EXPECT_EQ(got->storedRows, db.countDraws());
    EXPECT_EQ(got->storedRows, 13);
    EXPECT_EQ(lastIssueSeen, 2003012);
    EXPECT_EQ(got->pictures.keys(), QStringList{picture});   // a file that cannot be read is left out
    EXPECT_EQ(got->pictures.value(picture), ReadBmpImage(picture));
    // Two null images would also compare equal above; the pixel shows that a picture was really
    // read.
    EXPECT_EQ(got->pictures.value(picture).pixelColor(3, 3), QColor(Qt::red));
}
