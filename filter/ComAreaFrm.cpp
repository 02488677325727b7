// The zone-scheme manager window and its number picker.
#include "filter/ComAreaFrm.h"

#include "draws/Metrics.h"
#include "filter/FilterHost.h"
#include "filter/SchemeActions.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"
#include "platform/ColumnListWidget.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Edits named zone schemes of one to ten zones and stores them through a shared scheme store. The
// name box drives the window: its text is looked up among the usable schemes and then among the
// refused ones, and the result decides which rows and buttons are available. Saving and deleting
// change copies of both lists, write the file, update the store and then rebuild the name box.
// Using a scheme records the choice in the store before the host is told. A separate picker window
// fills one zone's number field when it closes.
const QString kTip = QStringLiteral("提示");
const QString kAsk = QStringLiteral("询问");
}   // namespace

// The store and the host are kept as references, so both must outlive this window, which deletes
// itself on close.
TComAreaFrm::TComAreaFrm(SchemeStore& store, FilterHost& host, QWidget* parent)
    : QWidget(parent, Qt::Dialog), store_(store), host_(host)
{
    setObjectName(QStringLiteral("ComAreaFrm"));
    setWindowTitle(QStringLiteral("Corvane—自定义区间管理(不含蓝球)"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);   // the main window takes no input while it is open

    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* LB_2 = new QLabel(QStringLiteral("区间方案"));
    LB_2->setObjectName(QStringLiteral("LB_2"));
    head->addWidget(LB_2);
    CB_AreaScheme = new QComboBox;
    CB_AreaScheme->setObjectName(QStringLiteral("CB_AreaScheme"));
    CB_AreaScheme->setEditable(true);
    // An editable combo box completes typed text by default. That would turn a new name into an
    // existing one while it is typed and load that scheme's rows.
    CB_AreaScheme->setCompleter(nullptr);
    // Enter must not add the typed text as an item; names enter the box through ListAreaSchemes.
    CB_AreaScheme->setInsertPolicy(QComboBox::NoInsert);
    CB_AreaScheme->setToolTip(QStringLiteral("区间方案名称最长为20个字符，即10个中文"));
    CB_AreaScheme->setMinimumWidth(160);
    head->addWidget(CB_AreaScheme, 1);
    auto* LB_1 = new QLabel(QStringLiteral("区数"));
    LB_1->setObjectName(QStringLiteral("LB_1"));
    head->addWidget(LB_1);
    CB_1 = new QComboBox;
    CB_1->setObjectName(QStringLiteral("CB_1"));
    // Index 0 stands for one zone and index 9 for ten, hence the +1 and -1 wherever this box is
    // read or set.
    for (int i = 1; i <= 10; ++i) CB_1->addItem(QString::number(i));
    head->addWidget(CB_1);
    Btn_Save = new QPushButton(QStringLiteral("保存"));
    Btn_OK = new QPushButton(QStringLiteral("使用"));
    Btn_Delete = new QPushButton(QStringLiteral("删除"));
    Btn_Save->setObjectName(QStringLiteral("Btn_Save"));
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Delete->setObjectName(QStringLiteral("Btn_Delete"));
    head->addWidget(Btn_Save);
    head->addWidget(Btn_OK);
    head->addWidget(Btn_Delete);
    root->addLayout(head);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);   // a zone row every 25 pixels
    auto* LB_3 = new QLabel(QStringLiteral("区间名"));
    LB_3->setObjectName(QStringLiteral("LB_3"));
    grid->addWidget(LB_3, 0, 0);
    auto* LB_4 = new QLabel(QStringLiteral("区间包含的号码"));
    LB_4->setObjectName(QStringLiteral("LB_4"));
    grid->addWidget(LB_4, 0, 1);
    for (int r = 0; r < 10; ++r) {
        // The rows carry the zone's number (1 … 10) in their names.
        ZoneNameEdits[size_t(r)] = new QLineEdit;
        ZoneNameEdits[size_t(r)]->setObjectName(QStringLiteral("ZoneNameEdit%1").arg(r + 1));
        ZoneNameEdits[size_t(r)]->setFixedSize(80, 22);
        ZoneNameEdits[size_t(r)]->setToolTip(QStringLiteral("单区间的名字最好控制在五个汉字或10个英文字母以内"));
        ZoneNosEdits[size_t(r)] = new QLineEdit;
        ZoneNosEdits[size_t(r)]->setObjectName(QStringLiteral("ZoneNosEdit%1").arg(r + 1));
        ZoneNosEdits[size_t(r)]->setMinimumWidth(280);
        ZoneNosEdits[size_t(r)]->setFixedHeight(22);
        ZoneNosEdits[size_t(r)]->setToolTip(QStringLiteral("号码间可以使用任意非数字的间隔"));
        ZonePickButtons[size_t(r)] = new QToolButton;
        ZonePickButtons[size_t(r)]->setObjectName(QStringLiteral("ZonePickButton%1").arg(r + 1));
        ZonePickButtons[size_t(r)]->setText(QStringLiteral("..."));
        ZonePickButtons[size_t(r)]->setFixedHeight(22);
        ZonePickButtons[size_t(r)]->setToolTip(QStringLiteral("用鼠标点击方式选择号码"));
        connect(ZonePickButtons[size_t(r)], &QToolButton::clicked, this, [this, r] { guarded([&] { PickZoneNumbers(r); }); });
        grid->addWidget(ZoneNameEdits[size_t(r)], r + 1, 0);
        grid->addWidget(ZoneNosEdits[size_t(r)], r + 1, 1);
        grid->addWidget(ZonePickButtons[size_t(r)], r + 1, 2);
        // All ten rows exist from the start but stay hidden; ShowZoneRows reveals as many as the
        // scheme needs.
        ZoneNameEdits[size_t(r)]->hide();
        ZoneNosEdits[size_t(r)]->hide();
        ZonePickButtons[size_t(r)]->hide();
    }
    root->addLayout(grid);
    root->addStretch(1);
    StatB_1 = new QLabel;
    StatB_1->setObjectName(QStringLiteral("StatB_1"));
    StatB_1->setFrameShape(QFrame::StyledPanel);
    root->addWidget(StatB_1);

    connect(CB_AreaScheme, &QComboBox::editTextChanged, this, [this] { guarded([&] { CB_AreaSchemeChange(); }); });
    // editTextChanged stays silent when the entry already shown is picked again. This second
    // connection covers that case and reloads the stored zones over any edits in the rows.
    connect(CB_AreaScheme, &QComboBox::activated, this, [this] { guarded([&] { CB_AreaSchemeChange(); }); });
    // activated comes only from the user, so setting the count in code does not run CB_1Change,
    // which would empty the name just selected.
    connect(CB_1, &QComboBox::activated, this, [this] { guarded([&] { CB_1Change(); }); });
    connect(Btn_Save, &QPushButton::clicked, this, [this] { guarded([&] { Btn_SaveClick(); }); });
    connect(Btn_OK, &QPushButton::clicked, this, [this] { guarded([&] { Btn_OKClick(); }); });
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { guarded([&] { Btn_DeleteClick(); }); });

    // Only the width is settled here; ShowZoneRows keeps it and works out the height from the
    // number of rows.
    resize(sizeHint().width(), height());
    ListAreaSchemes();
}

TComAreaFrm::~TComAreaFrm() = default;

// Usable schemes count from 1, and 0 means that no scheme has this name. Callers must test for a
// value above 0 before indexing.
int TComAreaFrm::currentScheme() const
{
    return std::max(0, ZoneSchemeIndex(store_.ComAreaFilters, CB_AreaScheme->currentText()));
}

// Unlike currentScheme, this index starts at 0, so 0 is a valid hit and a negative value means not
// found.
int TComAreaFrm::refusedIndex(const QString& name) const
{
    return RefusedSchemeIndex(store_.RefusedComAreaFilters, name);
}

// Both lists are passed complete, as they should be afterwards. The analysis scheme is looked up
// by name in the new list because positions can move: deleting scheme 2 makes the former scheme 3
// number 2. The unread sections go to the writer as well, so that it has everything the file
// should hold.
void TComAreaFrm::storeZoneSchemes(const ComAreaFilterList& list, const std::vector<RefusedComAreaFilter>& refused)
{
    // The file is written first: the stored lists change only when it is on disk.
    WriteAreasFile(AreasFilePath(store_.appDir()), list, ZoneSchemeIndex(list, store_.analysisComAreaText()), refused,
                   store_.UnreadAreaSections);
    store_.ComAreaFilters = list;
    store_.RefusedComAreaFilters = refused;
}

// Shows the first `count` rows and empties them, so a caller that wants content must fill them
// afterwards. A count outside 1 to 10 changes nothing. shownRows_ is also the number of zones that
// Btn_SaveClick checks and stores.
void TComAreaFrm::ShowZoneRows(int count)
{
    if (count < 1 || count > 10) return;
    shownRows_ = count;
    for (int r = 0; r < 10; ++r) {
        const bool on = r < count;
        ZoneNameEdits[size_t(r)]->setVisible(on);
        ZoneNosEdits[size_t(r)]->setVisible(on);
        ZonePickButtons[size_t(r)]->setVisible(on);
        if (on) {
            ZoneNameEdits[size_t(r)]->clear();
            ZoneNosEdits[size_t(r)]->clear();
        }
    }
    // The rows stand 25 apart; the window is as high as the rows shown need, growing and shrinking
    // (the layout first takes the rows now hidden out of its minimum).
    layout()->activate();
    // Three zones give a height of 195, ten give 370.
    resize(width(), 25 * count + 120);
}

// Expects ShowZoneRows to have cleared the rows first, since rows beyond the scheme's own count
// are not touched. Zone arrays in a scheme start at 1 and the edit rows at 0, so row 0 takes
// AreaName[1].
void TComAreaFrm::fillRows(int scheme, int count)
{
    const ComAreaFilter& s = store_.ComAreaFilters[size_t(scheme)];
    for (int r = 0; r < count && r < std::min(s.AreaCount, 10); ++r) {
        ZoneNameEdits[size_t(r)]->setText(s.AreaName[size_t(r + 1)]);
        ZoneNosEdits[size_t(r)]->setText(s.AreaNos[size_t(r + 1)]);
    }
}

void TComAreaFrm::ListAreaSchemes()
{
    // Clearing and refilling the box would otherwise emit editTextChanged and run
    // CB_AreaSchemeChange against a half-filled list.
    const QSignalBlocker block(CB_AreaScheme);
    CB_AreaScheme->clear();
    const ComAreaFilterList& list = store_.ComAreaFilters;
    const std::vector<RefusedComAreaFilter>& refused = store_.RefusedComAreaFilters;
    // Entry 0 of the list is not an offered scheme, so a list of four entries holds three.
    const int n = int(list.size()) - 1;
    // With nothing stored, the built-in scheme is shown as a starting point. It is not in the
    // store, so it can be saved but neither used nor deleted.
    if (n < 1 && refused.empty()) {
        const ComAreaFilter builtIn = BuiltInZoneScheme();
        CB_AreaScheme->setEditText(builtIn.Name);
        CB_1->setCurrentIndex(builtIn.AreaCount - 1);
        ShowZoneRows(builtIn.AreaCount);
        for (int r = 0; r < builtIn.AreaCount; ++r) {
            ZoneNameEdits[size_t(r)]->setText(builtIn.AreaName[size_t(r + 1)]);
            ZoneNosEdits[size_t(r)]->setText(builtIn.AreaNos[size_t(r + 1)]);
        }
        Btn_OK->setEnabled(false);
        Btn_Delete->setEnabled(false);
        return;
    }
    // The name box lists the schemes, then those the reader refused.
    const int idx = ReadAreasFile(AreasFilePath(store_.appDir())).idx;
    for (int i = 1; i <= n; ++i) CB_AreaScheme->addItem(list[size_t(i)].Name.trimmed());
    for (const RefusedComAreaFilter& r : refused) CB_AreaScheme->addItem(r.Name.trimmed());
    // Scheme numbers start at 1 and box rows at 0, so idx 3 selects row 2. An idx outside the
    // usable schemes falls back to the first row, which is a refused scheme when no usable one
    // exists.
    CB_AreaScheme->setCurrentIndex(idx >= 1 && idx <= n ? idx - 1 : 0);
    // The signals are still blocked here, so the rows and buttons for the selected name have to be
    // brought up to date by hand.
    CB_AreaSchemeChange();
}

// Brings rows and buttons in line with the name. An empty name only disables the buttons and
// leaves the rows as they are, which CB_1Change relies on.
void TComAreaFrm::CB_AreaSchemeChange()
{
    const QString name = CB_AreaScheme->currentText().trimmed();
    if (name.isEmpty()) {
        Btn_OK->setEnabled(false);
        Btn_Delete->setEnabled(false);
        return;
    }
    const int s = currentScheme();
    if (s > 0) {
        // ShowZoneRows ignores a count outside 1 to 10, so a stored count is clamped first: 12
        // would show ten rows.
        const int count = std::clamp(store_.ComAreaFilters[size_t(s)].AreaCount, 1, 10);
        CB_1->setCurrentIndex(count - 1);
        ShowZoneRows(count);
        fillRows(s, count);
        Btn_OK->setEnabled(true);
        Btn_Delete->setEnabled(true);
    } else {
        // An unknown name keeps the zone count chosen in CB_1 and starts with empty rows. This
        // runs on each edit that yields such a name, so zones are entered after the name.
        ShowZoneRows(CB_1->currentIndex() + 1);
        Btn_OK->setEnabled(false);
        // A scheme the reader refused has no zone to show or use: it can be deleted, or replaced
        // by saving zones under its name.
        const bool refused = refusedIndex(name) >= 0;
        Btn_Delete->setEnabled(refused);
        if (refused)
            StatB_1->setText(QStringLiteral("方案：〖") + name + QStringLiteral("〗的区数定义不正确，请检查。"));
    }
}

// A new zone count starts a new scheme: that many empty rows, and an empty name box.
void TComAreaFrm::CB_1Change()
{
    ShowZoneRows(CB_1->currentIndex() + 1);
    // Emptying a filled name box emits editTextChanged; CB_AreaSchemeChange then disables 使用 and
    // 删除 and returns before touching the new rows.
    CB_AreaScheme->setEditText(QString());
}

// Checks the name and then the shown rows from the top, stopping at the first problem with a
// status text and the focus on the field concerned. Nothing is stored until all checks and the
// overwrite question are passed.
void TComAreaFrm::Btn_SaveClick()
{
    const QString name = CB_AreaScheme->currentText().trimmed();
    if (name.isEmpty()) {
        StatB_1->setText(QStringLiteral("错误：名称不能为空，至少应该输入点东西吧！"));
        CB_AreaScheme->setFocus();
        return;
    }
    for (int r = 0; r < shownRows_; ++r) {
        if (ZoneNameEdits[size_t(r)]->text().trimmed().isEmpty()) {
            StatB_1->setText(QStringLiteral("错误：区间名字不能为空。"));
            ZoneNameEdits[size_t(r)]->setFocus();
            return;
        }
        const QString nos = ZoneNosEdits[size_t(r)]->text().trimmed();
        if (nos.isEmpty()) {
            StatB_1->setText(QStringLiteral("错误：号码列表框不能为空。"));
            ZoneNosEdits[size_t(r)]->setFocus();
            return;
        }
        // At least one digit from 1 to 9 must occur: "05" passes because of the 5, while "00" or
        // plain separators are refused.
        bool digit = false;
        for (QChar ch : nos)
            if (ch >= u'1' && ch <= u'9') digit = true;
        if (!digit) {
            StatB_1->setText(QStringLiteral("错误：号码列表框中没有可识别的号码。"));
            ZoneNosEdits[size_t(r)]->setFocus();
            return;
        }
    }
    ComAreaFilter scheme;
    scheme.Name = name;
    scheme.AreaCount = shownRows_;
    for (int r = 0; r < shownRows_; ++r) {
        // Row 0 becomes zone 1, the reverse of the shift in fillRows.
        scheme.AreaName[size_t(r + 1)] = ZoneNameEdits[size_t(r)]->text().trimmed();
        scheme.AreaNos[size_t(r + 1)] = ZoneNosEdits[size_t(r)]->text().trimmed();
    }
    // The changes are made on copies, so answering No or a failed write leaves the store's lists
    // as they were.
    ComAreaFilterList list = store_.ComAreaFilters;
    std::vector<RefusedComAreaFilter> refused = store_.RefusedComAreaFilters;
    const int existing = ZoneSchemeIndex(list, name);
    const int wasRefused = refusedIndex(name);
    // The two lookups differ in their "not found" value: 0 or less for a usable scheme, below 0
    // for a refused one. Either hit means that saving replaces something, so the user is asked.
    if (existing > 0 || wasRefused >= 0) {
        if (showMessage(QStringLiteral("方案名已经存在，是否覆盖？"), QStringLiteral("提醒"), MsgIcon::Question,
                        BtnYes | BtnNo) != BtnYes) {
            CB_AreaScheme->setFocus();
            return;
        }
    }
    if (existing > 0) {
        // The form supplies only the name and the zones. The old entry's otherKeys must be handed
        // over before the next line overwrites that entry.
        KeepOtherKeys(scheme, list[size_t(existing)].otherKeys);
        // Replacing in place keeps the scheme's position and those of the schemes after it.
        list[size_t(existing)] = scheme;
    } else {
        // A refused scheme saved again with zones joins the schemes in use.
        if (wasRefused >= 0) {
            // This has to precede the erase, which destroys the entry the keys are read from.
            KeepOtherKeys(scheme, refused[size_t(wasRefused)].otherKeys);
            refused.erase(refused.begin() + wasRefused);
        }
        list.push_back(scheme);
    }
    storeZoneSchemes(list, refused);
    ListAreaSchemes();
    {
        // ListAreaSchemes selected the scheme marked in the file, which need not be the one just
        // saved, so the saved name is put back. Blocking the signal leaves the single explicit
        // call below to load its rows.
        const QSignalBlocker block(CB_AreaScheme);
        CB_AreaScheme->setEditText(name);
    }
    CB_AreaSchemeChange();
    // Set after the refresh because CB_AreaSchemeChange can write to the same label.
    StatB_1->setText(QStringLiteral("方案保存成功"));
    store_.LoadComAreaSchemes();
}

// Removes a usable or a refused scheme after confirmation. A name found in neither list ends
// without any change, even when the question was answered with Yes.
void TComAreaFrm::Btn_DeleteClick()
{
    const QString name = CB_AreaScheme->currentText().trimmed();
    if (name.isEmpty()) {
        showMessage(QStringLiteral("方案名不能为空！"), kTip, MsgIcon::Information);
        CB_AreaScheme->setFocus();
        return;
    }
    if (showMessage(QStringLiteral("确定要删除名称为〖") + name + QStringLiteral("〗的方案吗？"), kAsk, MsgIcon::Question,
                    BtnYes | BtnNo) != BtnYes)
        return;
    const int s = currentScheme();
    const int r = refusedIndex(name);
    if (s <= 0 && r < 0) return;
    ComAreaFilterList list = store_.ComAreaFilters;
    std::vector<RefusedComAreaFilter> refused = store_.RefusedComAreaFilters;
    // A usable scheme takes precedence over a refused one of the same name. Later schemes move
    // down by one, which storeZoneSchemes allows for by looking up the analysis scheme again.
    if (s > 0) list.erase(list.begin() + s);
    else refused.erase(refused.begin() + r);
    storeZoneSchemes(list, refused);
    StatB_1->setText(QStringLiteral("成功从数据库中删除一个方案"));
    ListAreaSchemes();
    store_.LoadComAreaSchemes();
}

void TComAreaFrm::Btn_OKClick()
{
    const QString name = CB_AreaScheme->currentText().trimmed();
    if (name.isEmpty()) {
        showMessage(QStringLiteral("方案名不能为空！"), kTip, MsgIcon::Information);
        CB_AreaScheme->setFocus();
        return;
    }
    if (showMessage(QStringLiteral("确定要使用名称为〖") + name + QStringLiteral("〗的方案进行分析？"), kAsk,
                    MsgIcon::Question, BtnYes | BtnNo) != BtnYes)
        return;
    const int s = currentScheme();
    // A refused or unknown name cannot be used for analysis.
    if (s <= 0) return;
    // The store counts from 0 here, so the first listed scheme, number 1, is passed as 0. The host
    // call below takes no argument, so the choice must be recorded first.
    store_.useZoneScheme(s - 1);
    // The window leaves the screen before the host starts its work; close() afterwards ends it and
    // releases it.
    hide();
    host_.useZoneSchemeForAnalysis();
    close();
}

void TComAreaFrm::closeEvent(QCloseEvent* event)
{
    // The flag limits the save to the first close event; a repeated one is merely accepted.
    if (!closed_) {
        closed_ = true;
        guarded([&] { store_.SaveAreasFile(); });
    }
    event->accept();
}

// Opens the picker without waiting for it, so the selection arrives later through the zone's edit
// field and not through the return value. The returned window deletes itself on close; a row
// outside 0 to 9 gives nullptr.
TNosSelectFrm* TComAreaFrm::PickZoneNumbers(int r)
{
    if (r < 0 || r >= 10) return nullptr;
    auto* picker = new TNosSelectFrm(ZoneNosEdits[size_t(r)], r, this);
    picker->setWindowModality(Qt::WindowModal);   // the manager takes no input while it is open
    picker->show();
    return picker;
}

// ---- number picker ---------------------------------------------------------------------------------

TNosSelectFrm::TNosSelectFrm(QLineEdit* target, int zoneRow, QWidget* parent)
    : QDialog(parent, Qt::Tool), ZoneRow(zoneRow), target_(target)
{
    setObjectName(QStringLiteral("NosSelectFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("为第%1区选择号码").arg(zoneRow + 1));
    auto* root = new QVBoxLayout(this);
    CheckListBox1 = new ColumnListWidget(9, 4);   // 01 … 33 in nine columns
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    for (int n = 1; n <= 33; ++n) {
        // Two digits with a leading zero, so 5 reads "05". checkedText returns these captions
        // unchanged.
        auto* item = new QListWidgetItem(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Adding in ascending order puts number n at row n - 1, which the preselection below and
        // setChecked depend on.
        CheckListBox1->addItem(item);
    }
    root->addWidget(CheckListBox1);
    // Starts from the numbers already in the field. The limits 1 and 33 match the rows of the
    // list, so n - 1 addresses an existing item.
    for (int n : StrToNumbers(target->text(), 1, 33).Numbers) CheckListBox1->item(n - 1)->setCheckState(Qt::Checked);

    auto* buttons = new QHBoxLayout;
    const char* const captions[11][2] = {{"大", "选定全部大号"}, {"小", "选定全部小号"}, {"奇", "选定全部奇数"},
                                         {"偶", "选定全部偶数"}, {"质", "选定全部质数"}, {"合", "选定全部合数"},
                                         {"一", "选定一区号码"}, {"二", "选定二区号码"}, {"三", "选定三区号码"},
                                         {"清", "全部清除"},     {"选", "全部选中"}};
    for (int i = 0; i < 11; ++i) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        const QString caption = QString::fromUtf8(captions[i][0]);
        b->setText(caption);
        b->setToolTip(QString::fromUtf8(captions[i][1]));
        // The caption is the command: press compares this same text, so a caption changed in the
        // table needs the same change there.
        connect(b, &QToolButton::clicked, this, [this, caption] { press(caption); });
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
}

// Sets all 33 boxes, so each button replaces the selection instead of adding to it. 大 followed by
// 奇 leaves all odd numbers from 1 to 33, not just the large ones.
void TNosSelectFrm::setChecked(const std::function<bool(int)>& pick)
{
    for (int n = 1; n <= 33; ++n) CheckListBox1->item(n - 1)->setCheckState(pick(n) ? Qt::Checked : Qt::Unchecked);
}

void TNosSelectFrm::press(const QString& c)
{
    auto prime = [](int n) { return IsPrime(n); };
    // The halves meet between 16 and 17, and the three zones below hold eleven numbers each: 1 to
    // 11, 12 to 22 and 23 to 33. 合 takes whatever IsPrime rejects, so 质 and 合 together cover the
    // whole list. An unknown caption changes nothing.
    if (c == u"大") setChecked([](int n) { return n >= 17; });
    else if (c == u"小") setChecked([](int n) { return n <= 16; });
    else if (c == u"奇") setChecked([](int n) { return n % 2 == 1; });
    else if (c == u"偶") setChecked([](int n) { return n % 2 == 0; });
    else if (c == u"质") setChecked(prime);
    else if (c == u"合") setChecked([&](int n) { return !prime(n); });
    else if (c == u"一") setChecked([](int n) { return n <= 11; });
    else if (c == u"二") setChecked([](int n) { return n >= 12 && n <= 22; });
    else if (c == u"三") setChecked([](int n) { return n >= 23; });
    else if (c == u"清") setChecked([](int) { return false; });
    else if (c == u"选") setChecked([](int) { return true; });
}

// The result follows list order, so 33, 3 and 12 come out as "03 12 33" however they were clicked.
// With nothing checked it is empty, which Btn_SaveClick later refuses.
QString TNosSelectFrm::checkedText() const
{
    QStringList out;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) out << CheckListBox1->item(i)->text();
    return out.join(QLatin1Char(' '));
}

void TNosSelectFrm::closeEvent(QCloseEvent* event)
{
    // Closing is what applies the selection. It replaces the whole field, so "5,7" comes back as
    // "05 07" even when no box was changed.
    if (target_) target_->setText(checkedText());
    // Cleared so that a second close event cannot write to the field again.
    target_ = nullptr;
    QDialog::closeEvent(event);
}
