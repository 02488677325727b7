// The scheme windows of the filter subsystem reached from the real main window as a user reaches
// them: the matrix distribution view (numbers whole in their cells, the blank matrix whole), the
// zone manager's 区数, the matrix editor's number picker and a scheme of a size it cannot draw,
// and the double click in the number groups of 自定义一.
#include "main_window_fixture.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisAdapter.h"
#include "app/BetsAdapter.h"
#include "app/DrawsAdapter.h"
#include "draws/RedDistributionTab.h"
#include "app/MainFrm.h"
#include "bets/BetListCommands.h"
#include "filter/HLTFrm.h"
#include "filter/SchemeStore.h"
#include "filter/UserSchemes.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPaintDevice>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <deque>
#include <functional>
#include <set>

namespace {

// A paint device that keeps the text each piece of painting draws, so a test reads what a view
// shows as it paints it.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QStringList& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        QStringList texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
    };
    QSize size_;
    mutable Engine engine_;
};

// The texts a widget paints where it stands now.
QStringList paintedTexts(QWidget* w)
{
    TextRecorder device(w->size());
    w->render(&device);
    return device.texts();
}

QWidget* openMatrixManager(TMainFrm& w)
{
    QAction* a = menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("行列图(矩阵)管理"));
    EXPECT_NE(a, nullptr);
    if (!a)
        return nullptr;
    a->trigger();
    return w.filter().manager();
}

QWidget* openZoneManager(TMainFrm& w)
{
    QAction* a = menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义区间管理"));
    EXPECT_NE(a, nullptr);
    if (!a)
        return nullptr;
    a->trigger();
    return w.filter().manager();
}

// The item `text` of a drop-down list chosen with the keyboard, as a user may choose it.
void chooseByKeys(QComboBox* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentText(), text);
}

// A matrix section of Matrix.txt: the reds row by row on a grid of `cols` columns and `rows`
// rows (the reds beyond the grid's cells stay in its last row).
QString matrixSection(int n, const QString& name, int cols, int rows)
{
    QString t = QStringLiteral("[matrix%1]\r\nName=%2\r\nColCount=%3\r\nRowCount=%4\r\n").arg(n).arg(name).arg(cols).arg(rows);
    for (int k = 1; k <= 33; ++k)
        t += QStringLiteral("Col%1=%2\r\nRow%1=%3\r\n").arg(k).arg((k - 1) % 6 + 1).arg(std::min((k - 1) / 6 + 1, rows));
    return t;
}

// The key lines of the section of Matrix.txt whose Name is `name`, in file order.
QStringList schemeKeys(const QStringList& lines, const QString& name)
{
    QStringList keys;
    bool in = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            if (in)
                break;
            keys.clear();
            continue;
        }
        if (!line.isEmpty())
            keys << line;
        in = in || line == QStringLiteral("Name=") + name;
    }
    return in ? keys : QStringList();
}

// The matrix scheme box CB_Analysis_SelfHLT of 号码分析, its page 高级 brought into sight.
QComboBox* analysisMatrixBox(TMainFrm& w)
{
    clickTab(mainPages(w), QStringLiteral("号码分析"));
    NumberAnalysisTab* tab = w.analysis().tab();
    clickTab(namedControl<QTabWidget>(tab, "PageCtrl_Analysis"), QStringLiteral("高级"));
    return namedControl<QComboBox>(tab, "CB_Analysis_SelfHLT");
}

// The matrix scheme `name` chosen in CB_Analysis_SelfHLT, as a user chooses it: 行列图分析 ticked
// (which enables the box), then the scheme taken from the box with the keyboard.
void chooseAnalysisMatrix(TMainFrm& w, const QString& name)
{
    QComboBox* box = analysisMatrixBox(w);
    auto* tick = namedControl<QCheckBox>(w.analysis().tab(), "ck_Analysis_HLT");
    ASSERT_NE(tick, nullptr);
    if (!tick->isChecked())
        clickBox(tick);
    ASSERT_TRUE(box->isEnabled());
    box->setFocus();
    for (int i = 0; i < box->count() && box->currentText() != name; ++i)
        QTest::keyClick(box, box->findText(name) < box->currentIndex() ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(box->currentText(), name);
}

// The scheme the bet list's 矩阵分布 opens the view on (the list cast first when empty).
QString schemeOfBetListView(TMainFrm& w)
{
    if (w.castItems().empty())
        castRedsOneToEightBlueOne(w);
    namedControl<QAction>(&w, "PopM_HLT")->trigger();
    QWidget* view = w.findChild<QWidget*>(QStringLiteral("ShowHLTFrm"));
    if (!view)
        return QStringLiteral("(no view)");
    const QString title = view->windowTitle();
    EXPECT_EQ(view->findChild<QComboBox*>(QStringLiteral("CB_Scheme"))->currentText(), title);
    view->close();
    delete view;
    return title;
}

}   // namespace

// [Used] idx of Matrix.txt names the same scheme for its writers (the analysis tab's
// CB_Analysis_SelfHLTChange, the editor's 使用 and rewrites) and its readers (the next start, the
// editor, the bet list's 矩阵分布), wherever a scheme the reader refuses stands in the file: before,
// between or after the usable ones. A file as earlier versions wrote it reads as it did.
TEST(FilterWindows, TheMatrixSchemeInUseStaysTheSameWhereverARefusedSchemeStands)
{
    const QString bad = QStringLiteral("四十行");
    struct Case {
        const char* where;
        QString text;
    };
    const QString a = QStringLiteral("甲"), b = QStringLiteral("乙");
    const Case cases[] = {
        {"before", matrixSection(1, bad, 6, 40) + matrixSection(2, a, 6, 6) + matrixSection(3, b, 7, 6) +
                       QStringLiteral("[Used]\r\nidx=3\r\n")},
        {"between", matrixSection(1, a, 6, 6) + matrixSection(2, bad, 6, 40) + matrixSection(3, b, 7, 6) +
                        QStringLiteral("[Used]\r\nidx=3\r\n")},
        {"after", matrixSection(1, a, 6, 6) + matrixSection(2, b, 7, 6) + matrixSection(3, bad, 6, 40) +
                      QStringLiteral("[Used]\r\nidx=2\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        MainWindowOverFolder s;
        const QString file = s.folder.path() + QStringLiteral("UserSet/Matrix.txt");
        QDir().mkpath(s.folder.path() + QStringLiteral("UserSet"));
        writeTextLines(file, c.text.split(QStringLiteral("\r\n")));
        auto start = [&] {
            ASSERT_TRUE(s.create());
            s.show();
            s.w->settings().ExitBoxShow = QStringLiteral("1");
        };
        auto restart = [&] {
            EXPECT_TRUE(s.w->close());
            s.w.reset();
            start();
        };
        // What the earlier version wrote: idx names 乙 by its place in the file.
        start();
        EXPECT_EQ(analysisMatrixBox(*s.w)->currentText(), b);
        EXPECT_EQ(schemeOfBetListView(*s.w), b);

        // 甲 chosen on the analysis tab, the program started again.
        chooseAnalysisMatrix(*s.w, a);
        restart();
        EXPECT_EQ(analysisMatrixBox(*s.w)->currentText(), a);
        EXPECT_EQ(schemeOfBetListView(*s.w), a);

        // 乙 chosen on the analysis tab; the editor opens on it and rewrites the file when it closes.
        chooseAnalysisMatrix(*s.w, b);
        QWidget* m = openMatrixManager(*s.w);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->findChild<QComboBox*>(QStringLiteral("CB_HLTScheme"))->currentText(), b);
        m->close();
        EXPECT_EQ(schemeOfBetListView(*s.w), b);
        restart();
        EXPECT_EQ(analysisMatrixBox(*s.w)->currentText(), b);
        EXPECT_EQ(schemeOfBetListView(*s.w), b);

        // 甲 used from the editor.
        m = openMatrixManager(*s.w);
        ASSERT_NE(m, nullptr);
        type(m->findChild<QComboBox*>(QStringLiteral("CB_HLTScheme"))->lineEdit(), a);
        s.dlg->messageAnswers = {BtnYes};
        click(m->findChild<QPushButton*>(QStringLiteral("Btn_Used")));
        EXPECT_EQ(analysisMatrixBox(*s.w)->currentText(), a);
        EXPECT_EQ(schemeOfBetListView(*s.w), a);
        restart();
        EXPECT_EQ(analysisMatrixBox(*s.w)->currentText(), a);
        EXPECT_EQ(schemeOfBetListView(*s.w), a);
        // The refused scheme is still in the file, as read.
        EXPECT_EQ(ReadMatrixFile(file).refused.size(), 1u);
        EXPECT_TRUE(s.w->close());
    }
}

// Every number of the matrix distribution view stands whole in its cell (today's "1" above
// "0" came from cells held to 20 pixels), in the editor's 分布 and in the bet list's 矩阵分布; the
// side panel 空白行列图 shows every column and row of the blank matrix without scrolling.
TEST(FilterWindows, TheMatrixViewShowsEveryNumberAndEveryColumnWhole)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    QWidget* m = openMatrixManager(w);
    ASSERT_NE(m, nullptr);
    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Save")));   // 常规矩阵, 6 × 6
    castRedsOneToEightBlueOne(w);
    ASSERT_EQ(w.castItems().size(), 28u);

    struct Opener {
        const char* what;
        std::function<void()> open;
    };
    const Opener openers[] = {
        {"分布 of the editor", [&] { click(m->findChild<QPushButton*>(QStringLiteral("Btn_Analysis"))); }},
        {"矩阵分布 of the bet list", [&] { namedControl<QAction>(&w, "PopM_HLT")->trigger(); }},
    };
    for (const Opener& o : openers) {
        o.open();
        QWidget* view = w.findChild<QWidget*>(QStringLiteral("ShowHLTFrm"));
        ASSERT_NE(view, nullptr) << o.what;
        view->resize(1000, 700);
        QCoreApplication::processEvents();
        auto* page = view->findChild<QAbstractScrollArea*>(QStringLiteral("WebBrowSer_1"));
        ASSERT_NE(page, nullptr);
        const QStringList texts = paintedTexts(page->viewport());
        for (int n = 1; n <= 33; ++n)
            EXPECT_TRUE(texts.contains(QString::number(n))) << o.what << ": " << n << " not drawn whole";
        EXPECT_TRUE(texts.contains(QStringLiteral("R\\C"))) << o.what;

        click(view->findChild<QToolButton*>(QStringLiteral("SpeedButton1")));
        auto* panel = view->findChild<QWidget*>(QStringLiteral("PN_SelfClick"));
        auto* grid = view->findChild<QTableWidget*>(QStringLiteral("ExtStringGrid1"));
        ASSERT_TRUE(panel && grid);
        QCoreApplication::processEvents();
        ASSERT_TRUE(panel->isVisible()) << o.what;
        ASSERT_EQ(grid->columnCount(), 6);
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << o.what;
        EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0) << o.what;
        const QRect last = grid->visualRect(grid->model()->index(grid->rowCount() - 1, grid->columnCount() - 1));
        EXPECT_LE(last.right(), grid->viewport()->width()) << o.what;
        EXPECT_LE(last.bottom(), grid->viewport()->height()) << o.what;
        EXPECT_LE(panel->mapTo(view, QPoint(panel->width(), 0)).x(), view->width()) << o.what;
        view->close();
        delete view;
    }
    m->close();
}

// CB_1Change: another zone count empties the rows and the name box, and the window is
// 25 × count + 120 high, growing and shrinking.
TEST(FilterWindows, AnotherZoneCountEmptiesTheRowsAndTheNameAndSetsTheHeight)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    QWidget* m = openZoneManager(w);
    expectUsableOverMainWindow(m, "自定义区间管理");
    auto* name = m->findChild<QComboBox*>(QStringLiteral("CB_AreaScheme"));
    auto* count = m->findChild<QComboBox*>(QStringLiteral("CB_1"));
    ASSERT_TRUE(name && count);
    ASSERT_EQ(name->currentText(), QStringLiteral("五行分析"));   // the built-in scheme, five zones filled
    for (const int zones : {8, 3, 10, 1, 5}) {
        chooseByKeys(count, QString::number(zones));
        EXPECT_EQ(name->currentText(), QString()) << zones;
        int shown = 0;
        for (QLineEdit* e : m->findChildren<QLineEdit*>()) {
            if (e == name->lineEdit() || !e->isVisible())
                continue;
            ++shown;
            EXPECT_EQ(e->text(), QString()) << zones;
        }
        EXPECT_EQ(shown, 2 * zones);   // a name and a number edit per zone
        EXPECT_EQ(m->height(), 25 * zones + 120) << zones;
        EXPECT_FALSE(m->findChild<QPushButton*>(QStringLiteral("Btn_OK"))->isEnabled()) << zones;
        EXPECT_FALSE(m->findChild<QPushButton*>(QStringLiteral("Btn_Delete"))->isEnabled()) << zones;
    }
    m->close();
}

// A double click in a number group of 自定义一 selects the whole group, so what is typed
// next replaces it.
TEST(FilterWindows, ADoubleClickInANumberGroupSelectsAllOfIt)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    FilterTab* tab = w.filter().tab();
    auto* pages = tab->findChild<QTabWidget*>(QStringLiteral("PageCtrl_Filter"));
    reveal(pages);
    clickTab(pages, QStringLiteral("自定义一"));
    const QString group = QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28");
    const std::pair<const char*, const char*> rows[] = {
        {"ck_Cfilter2", "ED_Cfilter2"}, {"ck_Cfilter3", "ED_Cfilter3"}, {"ck_Cfilter4", "ED_Cfilter4"}};
    for (const auto& [box, name] : rows) {
        clickBox(tab->findChild<QAbstractButton*>(QString::fromLatin1(box)));
        auto* edit = tab->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        ASSERT_TRUE(edit->isEnabled()) << name;
        type(edit, group);
        QTest::mouseDClick(edit, Qt::LeftButton, {}, edit->rect().center());
        EXPECT_EQ(edit->selectedText(), group) << name;
        QTest::keyClick(edit, '7');
        EXPECT_EQ(edit->text(), QStringLiteral("7")) << name;
    }
}

// Once the number picker is laid over a cell, any movement of the mouse over the grid (its
// cells, its column titles, its row numbers) hides it, also when its list was closed without a
// choice.
TEST(FilterWindows, AnyMouseMovementOverTheMatrixGridHidesTheNumberPicker)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    QWidget* m = openMatrixManager(w);
    ASSERT_NE(m, nullptr);
    auto* grid = m->findChild<QTableWidget*>(QStringLiteral("ESG_1"));
    auto* picker = m->findChild<QComboBox*>(QStringLiteral("CB_Nos"));
    ASSERT_TRUE(grid && picker);
    const std::pair<const char*, QWidget*> areas[] = {{"cells", grid->viewport()},
                                                      {"column titles", grid->horizontalHeader()->viewport()},
                                                      {"row numbers", grid->verticalHeader()->viewport()}};
    for (const auto& [what, area] : areas) {
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(picker->isVisible()) << what;
        picker->hidePopup();   // the list closed without a choice
        QCoreApplication::processEvents();
        ASSERT_TRUE(picker->isVisible()) << what;
        QWidget* top = area->window();
        QTest::mouseMove(top->windowHandle(), area->mapTo(top, QPoint(area->width() - 3, area->height() - 3)));
        QCoreApplication::processEvents();
        EXPECT_FALSE(picker->isVisible()) << what;
    }
    m->close();
}

// A scheme of Matrix.txt whose size lies outside 2…17 is listed by the editor but not
// drawn, and the file keeps it as it was read however often the editor rewrites it; the others
// load and are used as before.
TEST(FilterWindows, AMatrixSchemeOfAnUndrawableSizeIsListedNotDrawnAndKept)
{
    MainWindowOverFolder s;
    const QString file = s.folder.path() + QStringLiteral("UserSet/Matrix.txt");
    QDir().mkpath(s.folder.path() + QStringLiteral("UserSet"));
    writeTextLines(file, (matrixSection(1, QStringLiteral("六六"), 6, 6) + matrixSection(2, QStringLiteral("四十行"), 6, 40) +
                          matrixSection(3, QStringLiteral("七列"), 7, 6) + QStringLiteral("[Used]\r\nidx=3\r\n"))
                             .split(QStringLiteral("\r\n")));
    const QStringList asWritten = schemeKeys(readTextLines(file), QStringLiteral("四十行"));
    ASSERT_EQ(asWritten.size(), 3 + 66);
    ASSERT_TRUE(s.create());
    s.show();
    s.w->settings().ExitBoxShow = QStringLiteral("1");
    TMainFrm& w = *s.w;
    ASSERT_EQ(s.dlg->shown.size(), 1u);   // named once at start
    EXPECT_EQ(s.dlg->shown[0].text, MatrixSizeWarning(file, QStringLiteral("四十行")));
    ASSERT_EQ(w.schemes().HLTFilters.size(), 3u);   // the two others are used

    QWidget* m = openMatrixManager(w);
    ASSERT_NE(m, nullptr);
    auto* name = m->findChild<QComboBox*>(QStringLiteral("CB_HLTScheme"));
    auto* grid = m->findChild<QTableWidget*>(QStringLiteral("ESG_1"));
    auto* status = m->findChild<QLabel*>(QStringLiteral("stat_1"));
    ASSERT_TRUE(name && grid && status);
    QStringList listed;
    for (int i = 0; i < name->count(); ++i)
        listed << name->itemText(i);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("六六"), QStringLiteral("七列"), QStringLiteral("四十行")}));
    type(name->lineEdit(), QStringLiteral("四十行"));
    EXPECT_EQ(status->text(), QStringLiteral("方案：〖四十行〗的行列数定义可能不正确，请检查。"));
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            EXPECT_TRUE(!grid->item(r, c) || grid->item(r, c)->text().trimmed().isEmpty()) << r << " " << c;
    EXPECT_FALSE(m->findChild<QPushButton*>(QStringLiteral("Btn_Used"))->isEnabled());
    EXPECT_FALSE(m->findChild<QPushButton*>(QStringLiteral("Btn_Analysis"))->isEnabled());

    // A new scheme saved on the empty grid (7 columns, 6 rows), then the editor closed: the file
    // is written twice and keeps it.
    type(name->lineEdit(), QStringLiteral("新方案"));
    ASSERT_EQ(grid->columnCount(), 7);
    auto* picker = m->findChild<QComboBox*>(QStringLiteral("CB_Nos"));
    for (int n = 1; n <= 33; ++n) {
        const QRect cell = grid->visualRect(grid->model()->index((n - 1) / 7, (n - 1) % 7));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        picker->hidePopup();
        QTest::keyClick(picker, Qt::Key_Down);   // the first number left: n
    }
    EXPECT_EQ(grid->item(4, 4)->text(), QStringLiteral("33"));
    s.dlg->messageAnswers = {BtnOk};
    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Save")));
    EXPECT_EQ(w.schemes().HLTFilters.size(), 4u);
    m->close();
    EXPECT_EQ(schemeKeys(readTextLines(file), QStringLiteral("四十行")), asWritten);
    const MatrixSchemeFile after = ReadMatrixFile(file);
    ASSERT_EQ(after.HLTFilters.size(), 4u);
    EXPECT_EQ(after.HLTFilters[3].Name, QStringLiteral("新方案"));
    EXPECT_EQ(after.HLTFilters[after.idx].Name, QStringLiteral("七列"));   // the analysis tab's scheme still
}

namespace {

// A zone section of Areas.txt: `count` as written and two zones.
QString zoneSection(int n, const QString& name, const QString& count)
{
    return QStringLiteral("[Area%1]\r\nName=%2\r\naCount=%3\r\naName1=一\r\naNo1=1 2 3\r\naName2=二\r\naNo2=4 5 6\r\n")
        .arg(n)
        .arg(name, count);
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

}   // namespace

// Reading Matrix.txt: a hand-edited section whose ColCount or RowCount is 0, negative, no
// number or beyond an integer is kept as it was read, refused with the warning at start and
// listed by the editor after the others; the schemes after it load, and the editor's rewrite
// keeps both. Only a section without a Name ends the list.
TEST(FilterWindows, AMatrixSectionOfADamagedSizeHidesNoSchemeAfterIt)
{
    const struct {
        const char* key;
        const char* value;
    } cases[] = {{"ColCount", "0"}, {"RowCount", "-3"}, {"ColCount", "六"}, {"RowCount", "99999999999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        MainWindowOverFolder s;
        const QString file = s.folder.path() + QStringLiteral("UserSet/Matrix.txt");
        QDir().mkpath(s.folder.path() + QStringLiteral("UserSet"));
        QString damaged = matrixSection(2, QStringLiteral("坏"), 6, 6);
        damaged.replace(QStringLiteral("%1=6\r\n").arg(QString::fromLatin1(c.key)),
                        QStringLiteral("%1=%2\r\n").arg(QString::fromLatin1(c.key), QString::fromUtf8(c.value)));
        writeTextLines(file, (matrixSection(1, QStringLiteral("甲"), 6, 6) + damaged + matrixSection(3, QStringLiteral("乙"), 7, 6) +
                              QStringLiteral("[Used]\r\nidx=3\r\n"))
                                 .split(QStringLiteral("\r\n")));
        const QStringList asWritten = schemeKeys(readTextLines(file), QStringLiteral("坏"));
        ASSERT_EQ(asWritten.size(), 3 + 66);
        ASSERT_TRUE(s.create());
        s.show();
        s.w->settings().ExitBoxShow = QStringLiteral("1");
        TMainFrm& w = *s.w;
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].text, MatrixSizeWarning(file, QStringLiteral("坏")));
        QComboBox* analysis = analysisMatrixBox(w);
        EXPECT_EQ(itemsOf(analysis), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
        EXPECT_EQ(analysis->currentText(), QStringLiteral("乙"));

        QWidget* m = openMatrixManager(w);
        ASSERT_NE(m, nullptr);
        auto* name = m->findChild<QComboBox*>(QStringLiteral("CB_HLTScheme"));
        EXPECT_EQ(itemsOf(name), (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("坏")}));
        m->close();
        EXPECT_EQ(schemeKeys(readTextLines(file), QStringLiteral("坏")), asWritten);
        const MatrixSchemeFile after = ReadMatrixFile(file);
        ASSERT_EQ(after.HLTFilters.size(), 3u);
        EXPECT_EQ(after.HLTFilters[size_t(after.idx)].Name, QStringLiteral("乙"));
        EXPECT_TRUE(w.close());
    }
}

// Reading Areas.txt: a hand-edited section whose aCount is 0, less, no number or beyond an
// integer is kept as read, refused with the warning at start; the schemes after it load and the
// manager's rewrite keeps both, and the scheme in use stays the one it was. The manager lists it
// after the others and can delete it.
TEST(FilterWindows, AZoneSectionOfADamagedCountHidesNoSchemeAfterIt)
{
    for (const char* count : {"0", "-2", "两", "99999999999"}) {
        SCOPED_TRACE(count);
        MainWindowOverFolder s;
        const QString file = s.folder.path() + QStringLiteral("UserSet/Areas.txt");
        QDir().mkpath(s.folder.path() + QStringLiteral("UserSet"));
        writeTextLines(file, (zoneSection(1, QStringLiteral("甲"), QStringLiteral("2")) +
                              zoneSection(2, QStringLiteral("坏"), QString::fromUtf8(count)) +
                              zoneSection(3, QStringLiteral("乙"), QStringLiteral("2")) + QStringLiteral("[Used]\r\nidx=3\r\n"))
                                 .split(QStringLiteral("\r\n")));
        const QStringList asWritten = readTextLines(file).mid(7, 7);   // the section of 坏
        ASSERT_EQ(asWritten.first(), QStringLiteral("[Area2]"));
        ASSERT_TRUE(s.create());
        s.show();
        s.w->settings().ExitBoxShow = QStringLiteral("1");
        TMainFrm& w = *s.w;
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].text, ZoneCountWarning(file, QStringLiteral("坏")));
        clickTab(mainPages(w), QStringLiteral("号码分析"));
        NumberAnalysisTab* tab = w.analysis().tab();
        clickTab(namedControl<QTabWidget>(tab, "PageCtrl_Analysis"), QStringLiteral("高级"));
        auto* analysis = namedControl<QComboBox>(tab, "CB_Analysis_ComArea");
        EXPECT_EQ(itemsOf(analysis), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
        EXPECT_EQ(analysis->currentText(), QStringLiteral("乙"));

        QWidget* m = openZoneManager(w);
        ASSERT_NE(m, nullptr);
        auto* name = m->findChild<QComboBox*>(QStringLiteral("CB_AreaScheme"));
        EXPECT_EQ(itemsOf(name), (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("坏")}));
        EXPECT_EQ(name->currentText(), QStringLiteral("乙"));
        m->close();
        QStringList lines = readTextLines(file);
        const qsizetype at = lines.indexOf(QStringLiteral("Name=坏"));
        ASSERT_GT(at, 0);
        EXPECT_EQ(lines.mid(at, 6), asWritten.mid(1));   // its keys as they were
        const ZoneSchemeFile after = ReadAreasFile(file);
        ASSERT_EQ(after.ComAreaFilters.size(), 3u);
        EXPECT_EQ(after.ComAreaFilters[size_t(after.idx)].Name, QStringLiteral("乙"));

        // Deleted from the manager, it is gone from the file.
        m = openZoneManager(w);
        name = m->findChild<QComboBox*>(QStringLiteral("CB_AreaScheme"));
        type(name->lineEdit(), QStringLiteral("坏"));
        auto* del = m->findChild<QPushButton*>(QStringLiteral("Btn_Delete"));
        ASSERT_TRUE(del->isEnabled());
        s.dlg->messageAnswers = {BtnYes};
        click(del);
        m->close();
        EXPECT_TRUE(ReadAreasFile(file).refused.empty());
        EXPECT_EQ(ReadAreasFile(file).ComAreaFilters.size(), 3u);
        EXPECT_TRUE(w.close());
    }
}

// InitMatrixGrid and initESGTable: "R\C" stands over the row numbers of the
// editor's grid ESG_1 and of the blank matrix ExtStringGrid1.
TEST(FilterWindows, TheMatrixGridsCarryRCOverTheirRowNumbers)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    QWidget* m = openMatrixManager(w);
    ASSERT_NE(m, nullptr);
    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Save")));   // 常规矩阵
    auto* editor = m->findChild<QTableWidget*>(QStringLiteral("ESG_1"));
    ASSERT_NE(editor, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(paintedTexts(editor).contains(QStringLiteral("R\\C")));

    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Analysis")));
    QWidget* view = w.findChild<QWidget*>(QStringLiteral("ShowHLTFrm"));
    ASSERT_NE(view, nullptr);
    click(view->findChild<QToolButton*>(QStringLiteral("SpeedButton1")));
    auto* blank = view->findChild<QTableWidget*>(QStringLiteral("ExtStringGrid1"));
    ASSERT_NE(blank, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(blank->isVisible());
    EXPECT_TRUE(paintedTexts(blank).contains(QStringLiteral("R\\C")));
    view->close();
    m->close();
}

// initESGTable: a view narrower than 22 × (ColCount + 1) + 300 is maximised when a
// scheme is chosen; one wide enough keeps its size.
TEST(FilterWindows, TheMatrixViewIsMaximisedWhenTooNarrowForTheBlankMatrix)
{
    MainWindowOverFolder s;
    QDir().mkpath(s.folder.path() + QStringLiteral("UserSet"));
    writeTextLines(s.folder.path() + QStringLiteral("UserSet/Matrix.txt"),
                   (matrixSection(1, QStringLiteral("六列"), 6, 6) + matrixSection(2, QStringLiteral("十七列"), 17, 2) +
                    QStringLiteral("[Used]\r\nidx=1\r\n"))
                       .split(QStringLiteral("\r\n")));
    ASSERT_TRUE(s.create());
    s.show();
    s.w->settings().ExitBoxShow = QStringLiteral("1");
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    const struct {
        const char* scheme;
        int width;
        bool maximised;
    } cases[] = {{"十七列", 600, true}, {"十七列", 700, false}, {"六列", 460, false}, {"六列", 450, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const QString other = QString::fromUtf8(c.scheme) == QStringLiteral("六列") ? QStringLiteral("十七列") : QStringLiteral("六列");
        namedControl<QAction>(&w, "PopM_HLT")->trigger();
        QWidget* view = w.findChild<QWidget*>(QStringLiteral("ShowHLTFrm"));
        ASSERT_NE(view, nullptr);
        auto* scheme = view->findChild<QComboBox*>(QStringLiteral("CB_Scheme"));
        if (scheme->currentText() != other)
            chooseByKeys(scheme, other);
        view->showNormal();
        view->setMinimumSize(349, 471);
        view->resize(c.width, 600);
        QCoreApplication::processEvents();
        ASSERT_FALSE(view->isMaximized());
        chooseByKeys(scheme, QString::fromUtf8(c.scheme));
        EXPECT_EQ(view->isMaximized(), c.maximised);
        view->close();
        delete view;
    }
}

// The number picker of a zone shows 01 … 33 in nine columns, filled top to bottom, every
// number in sight.
TEST(FilterWindows, TheZonePickerShowsTheNumbersInNineColumns)
{
    OpenMainWindow s;
    QWidget* m = openZoneManager(*s.w);
    ASSERT_NE(m, nullptr);
    click(m->findChild<QToolButton*>(QStringLiteral("ZonePickButton1")));
    QWidget* picker = m->findChild<QWidget*>(QStringLiteral("NosSelectFrm"));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    auto* list = picker->findChild<QListWidget*>(QStringLiteral("CheckListBox1"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 33);
    std::set<int> columns;
    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(list->item(i)->text(), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        const QRect r = list->visualItemRect(list->item(i));
        EXPECT_TRUE(list->viewport()->rect().contains(r)) << i + 1;
        columns.insert(r.x());
        if (i % 4) {   // four to a column
            EXPECT_EQ(r.x(), list->visualItemRect(list->item(i - 1)).x()) << i + 1;
        }
    }
    EXPECT_EQ(columns.size(), 9u);
    picker->close();
    m->close();
}

// Btn_1MouseEnter / Btn_1MouseLeave and the refresh's statuses: 刷新's hint stands in the
// status panel while the pointer is on it and is emptied when it leaves; a refresh shows
// "正在读取开奖号码……" and, over the draws, the issue being read, over the bet list
// "正在读取投注内容……", then "完成！".
TEST(FilterWindows, TheMatrixViewsRefreshShowsItsHintAndItsSteps)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    QWidget* m = openMatrixManager(w);
    ASSERT_NE(m, nullptr);
    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Save")));   // 常规矩阵
    castRedsOneToEightBlueOne(w);
    const struct {
        const char* mode;
        std::function<void()> open;
        QStringList steps;
    } cases[] = {
        {"draws", [&] { click(m->findChild<QPushButton*>(QStringLiteral("Btn_Analysis"))); },
         {QStringLiteral("正在读取开奖号码……"), QStringLiteral("正在读取开奖号码……2005001")}},
        {"bets", [&] { namedControl<QAction>(&w, "PopM_HLT")->trigger(); },
         {QStringLiteral("正在读取开奖号码……"), QStringLiteral("正在读取投注内容……")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        c.open();
        QWidget* view = w.findChild<QWidget*>(QStringLiteral("ShowHLTFrm"));
        ASSERT_NE(view, nullptr);
        view->showNormal();
        view->setGeometry(0, 0, 700, 560);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        // The offscreen pointer reaches the first window under it: the others step aside.
        for (QWidget* other : {static_cast<QWidget*>(&w), m}) {
            other->setWindowState(Qt::WindowNoState);
            other->move(view->frameGeometry().right() + 50, 0);
        }
        QCoreApplication::processEvents();
        auto* status = view->findChild<QLabel*>(QStringLiteral("StatB_1"));
        auto* refresh = view->findChild<QToolButton*>(QStringLiteral("Btn_1"));
        auto* columns = view->findChild<QComboBox*>(QStringLiteral("CB_3"));
        ASSERT_TRUE(status && refresh && columns);

        QTest::mouseMove(columns, columns->rect().center());
        QTest::mouseMove(refresh, refresh->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(status->text(), QStringLiteral("刷新：按设定显示行列图(矩阵)分布图表"));
        QTest::mouseMove(columns, columns->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(status->text(), QString());

        // The texts the status panel shows (is painted with) while the refresh runs.
        QStringList painted;
        struct PaintWatch : QObject {
            QLabel* label;
            QStringList* texts;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    *texts << label->text();
                return false;
            }
        } watch;
        watch.label = status;
        watch.texts = &painted;
        status->installEventFilter(&watch);
        QTest::mouseClick(refresh, Qt::LeftButton, {}, refresh->rect().center());
        QCoreApplication::processEvents();
        status->removeEventFilter(&watch);
        for (const QString& step : c.steps)
            EXPECT_TRUE(painted.contains(step)) << step.toStdString() << " in " << painted.join(" | ").toStdString();
        EXPECT_EQ(status->text(), QStringLiteral("完成！"));
        view->close();
        delete view;
    }
    m->close();
}

// A scheme chosen in the matrix view's 方案 box is the scheme as it stands when chosen: one saved
// in the editor while the view is open (the editor's own buttons driven as the tests drive them;
// the view, window-modal over the main window, keeps window-system input from the editor) shows
// as saved.
TEST(FilterWindows, TheMatrixViewShowsAChosenSchemeAsSaved)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    auto* m = qobject_cast<THLTFrm*>(openMatrixManager(w));
    ASSERT_NE(m, nullptr);
    auto* name = m->findChild<QComboBox*>(QStringLiteral("CB_HLTScheme"));
    // Each cell of the grid takes the first number left, as a player places them.
    auto* cells = m->findChild<QTableWidget*>(QStringLiteral("ESG_1"));
    auto fill = [&] {
        for (int r = 1; r <= cells->rowCount(); ++r)
            for (int c = 1; c <= cells->columnCount() && !m->pickerNumbers().isEmpty(); ++c) {
                m->ESG_1Click(r, c);
                m->CB_NosChange(1);
            }
    };
    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Save")));   // 常规矩阵, 6 × 6
    type(name->lineEdit(), QStringLiteral("乙"));
    fill();
    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Save")));   // 乙, 6 × 6
    ASSERT_EQ(w.schemes().HLTFilters.size(), 3u);
    type(name->lineEdit(), QStringLiteral("常规矩阵"));
    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Analysis")));
    QWidget* view = w.findChild<QWidget*>(QStringLiteral("ShowHLTFrm"));
    ASSERT_NE(view, nullptr);
    auto* grid = view->findChild<QTableWidget*>(QStringLiteral("ExtStringGrid1"));
    ASSERT_EQ(grid->rowCount(), 6);

    // 乙 saved again as 7 rows of 6.
    type(name->lineEdit(), QStringLiteral("乙"));
    chooseByKeys(m->findChild<QComboBox*>(QStringLiteral("CB_RowCount")), QStringLiteral("7"));
    fill();
    s.dlg->messageAnswers = {BtnYes};   // 已经存在，是否修改该方案参数
    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Save")));
    ASSERT_EQ(w.schemes().HLTFilters[2].RowCount, 7);

    chooseByKeys(view->findChild<QComboBox*>(QStringLiteral("CB_Scheme")), QStringLiteral("乙"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("乙"));
    EXPECT_EQ(grid->rowCount(), 7);
    EXPECT_EQ(grid->columnCount(), 6);
    ASSERT_NE(grid->item(5, 2), nullptr);
    EXPECT_EQ(grid->item(5, 2)->text(), QStringLiteral("33"));   // row 6 holds 31 … 33, row 7 none
    view->close();
    delete view;
    m->close();
    EXPECT_TRUE(w.close());
}

// 红球分布's columns in the order of a zone scheme: the scheme box shows the scheme the columns
// follow even when the list of schemes was refreshed (a manager's 保存) while another tab was in
// sight.
TEST(FilterWindows, TheRedDistributionsSchemeBoxKeepsItsSchemeWhenTheListChangesOutOfSight)
{
    MainWindowOverFolder s;
    ComAreaFilter low, high;
    low.Name = QStringLiteral("低到高");
    high.Name = QStringLiteral("高到低");
    low.AreaCount = high.AreaCount = 3;
    const char* zones[3] = {"1 2 3 4 5 6 7 8 9 10 11", "12 13 14 15 16 17 18 19 20 21 22", "23 24 25 26 27 28 29 30 31 32 33"};
    for (int k = 1; k <= 3; ++k) {
        low.AreaName[size_t(k)] = high.AreaName[size_t(4 - k)] = QStringLiteral("区%1").arg(k);
        low.AreaNos[size_t(k)] = high.AreaNos[size_t(4 - k)] = QString::fromUtf8(zones[k - 1]);
    }
    QDir().mkpath(s.folder.path() + "UserSet");
    WriteAreasFile(AreasFilePath(s.folder.path()), {ComAreaFilter{}, low, high}, 1);
    ASSERT_TRUE(s.create());
    s.show();
    TMainFrm& w = *s.w;
    w.settings().ExitBoxShow = QStringLiteral("1");

    clickTab(mainPages(w), QStringLiteral("红球分布"));
    RedDistributionTab* red = w.draws().red();
    ASSERT_NE(red, nullptr);
    QRadioButton* byScheme = nullptr;
    for (QRadioButton* b : red->findChildren<QRadioButton*>())
        if (b->text() == QStringLiteral("方案"))
            byScheme = b;
    click(byScheme);
    auto* box = namedControl<QComboBox>(red, "CB_redfb_Selfarea");
    chooseByKeys(box, QStringLiteral("高到低"));
    ASSERT_EQ(red->RedGridModel.columnTitle(1), "23");

    clickTab(mainPages(w), QStringLiteral("号码概率"));
    QWidget* m = openZoneManager(w);
    ASSERT_NE(m, nullptr);
    s.dlg->messageAnswers.push_back(BtnYes);   // 方案名已经存在，是否覆盖？
    click(namedControl<QPushButton>(m, "Btn_Save"));
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    m->close();

    clickTab(mainPages(w), QStringLiteral("红球分布"));
    EXPECT_EQ(box->currentText(), QStringLiteral("高到低"));
    EXPECT_EQ(w.settings().RedSchemeIndex, 1);
    EXPECT_EQ(red->RedGridModel.columnTitle(1), "23");
}

namespace {

QWidget* openExpressionManager(TMainFrm& w)
{
    QAction* a = menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义表达式管理"));
    EXPECT_NE(a, nullptr);
    if (!a)
        return nullptr;
    a->trigger();
    return w.filter().manager();
}

}   // namespace

// A scheme file edited by hand whose reading stops early (a section without its Name= line, a
// gap in the numbering, an empty Name2= among the expressions): the start names what was not
// read, and a manager's rewrite keeps it, so the schemes after the stop are still in the file.
TEST(FilterWindows, AManagersRewriteKeepsTheSectionsItsReaderDidNotRead)
{
    const QString noName = matrixSection(2, QStringLiteral("乙"), 6, 6).remove(QStringLiteral("Name=乙\r\n"));
    QString zoneNoName = zoneSection(2, QStringLiteral("乙"), QStringLiteral("2"));
    zoneNoName.remove(QStringLiteral("Name=乙\r\n"));
    auto matrices = [](TMainFrm& w) { return qsizetype(w.schemes().HLTFilters.size()) - 1; };
    auto zones = [](TMainFrm& w) { return qsizetype(w.schemes().ComAreaFilters.size()) - 1; };
    struct Case {
        const char* what;
        const char* file;   // under UserSet
        QString text;
        QStringList unread;   // named at start
        std::function<QWidget*(TMainFrm&)> open;
        std::deque<int> answers;
        std::function<void(QWidget*)> change;   // what the user does before closing the manager
        QStringList kept;     // lines the file still holds afterwards
        std::function<qsizetype(TMainFrm&)> held;   // the schemes (expressions) of the file the program holds
        qsizetype expected;
    } cases[] = {
        {"a matrix section without a Name", "Matrix.txt",
         matrixSection(1, QStringLiteral("甲"), 6, 6) + noName + matrixSection(3, QStringLiteral("丙"), 6, 6) +
             matrixSection(4, QStringLiteral("丁"), 6, 6) + QStringLiteral("[Used]\r\nidx=1\r\n"),
         {"[matrix2]", "[matrix3]", "[matrix4]"}, openMatrixManager, {BtnYes, BtnOk},
         [](QWidget* m) { click(namedControl<QPushButton>(m, "Btn_Save")); }, {"Name=丙", "Name=丁", "[matrix2]", "[matrix4]"}, matrices, 1},
        {"a gap in the matrix sections", "Matrix.txt",
         matrixSection(1, QStringLiteral("甲"), 6, 6) + matrixSection(3, QStringLiteral("丙"), 6, 6) +
             matrixSection(4, QStringLiteral("丁"), 6, 6) + QStringLiteral("[Used]\r\nidx=1\r\n"),
         {"[matrix3]", "[matrix4]"}, openMatrixManager, {BtnYes, BtnOk},
         [](QWidget* m) { click(namedControl<QPushButton>(m, "Btn_Save")); }, {"Name=丙", "Name=丁", "[matrix3]"}, matrices, 1},
        {"a zone section without a Name", "Areas.txt",
         zoneSection(1, QStringLiteral("甲"), QStringLiteral("2")) + zoneNoName +
             zoneSection(3, QStringLiteral("丙"), QStringLiteral("2")) + zoneSection(4, QStringLiteral("丁"), QStringLiteral("2")) +
             QStringLiteral("[Used]\r\nidx=1\r\n"),
         {"[Area2]", "[Area3]", "[Area4]"}, openZoneManager, {BtnYes},
         [](QWidget* m) { click(namedControl<QPushButton>(m, "Btn_Save")); }, {"Name=丙", "Name=丁", "[Area2]", "[Area4]"}, zones, 1},
        {"an expression without a name", "Expression.txt",
         QStringLiteral("[Expression]\r\nExp1=①+②\r\nName1=和一\r\nExp2=⑥-①\r\nName2=\r\nExp3=①*2\r\nName3=倍\r\n"),
         {"Exp2", "Name2", "Exp3", "Name3"}, openExpressionManager, {},
         [](QWidget* m) {
             type(namedControl<QLineEdit>(m, "Ed_Name"), QStringLiteral("新"));
             type(namedControl<QLineEdit>(m, "Ed_Expression"), QStringLiteral("③"));
             click(namedControl<QPushButton>(m, "Btn_Save"));
         },
         {"Exp2=③", "Name2=新", "Exp3=⑥-①", "Name3=", "Exp4=①*2", "Name4=倍"},
         [](TMainFrm& w) { return w.schemes().ExpressionNames.size(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowOverFolder s;
        const QString file = s.folder.path() + QStringLiteral("UserSet/") + QString::fromUtf8(c.file);
        QDir().mkpath(s.folder.path() + QStringLiteral("UserSet"));
        writeTextLines(file, c.text.split(QStringLiteral("\r\n")));
        ASSERT_TRUE(s.create());
        s.show();
        TMainFrm& w = *s.w;
        w.settings().ExitBoxShow = QStringLiteral("1");
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].text, UnreadPartsWarning(file, c.unread));
        EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("提示"));

        QWidget* m = c.open(w);
        ASSERT_NE(m, nullptr);
        s.dlg->messageAnswers = c.answers;
        c.change(m);
        m->close();
        const QStringList lines = readTextLines(file);
        for (const QString& line : c.kept)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " in " << lines.join(" | ").toStdString();
        EXPECT_EQ(c.held(w), c.expected);   // still none of them read
        EXPECT_TRUE(w.close());
    }
}
