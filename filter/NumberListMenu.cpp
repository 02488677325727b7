// The number-list popup menu.
#include "filter/NumberListMenu.h"

#include "draws/Metrics.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/OfflineHtml.h"

#include <QLineEdit>
#include <QMenu>
#include <string>

namespace {

// One blank between numbers and none at the ends: 1, 5, 12 become "1 5 12". An empty vector gives
// an empty string.
QString join(const std::vector<int>& numbers)
{
    // Built as bytes and made a string once: the group menus join some hundred lists at start.
    std::string out;
    // Two digits and a blank for each number, enough for numbers up to 33 without growing again.
    out.reserve(numbers.size() * 3);
    for (int n : numbers) {
        if (!out.empty()) out += ' ';
        out += std::to_string(n);
    }
    return QString::fromLatin1(out);
}

// Flags the six reds of the newest draw by number. The 35 entries let callers read n - 1 and n + 1
// for n from 1 to 33 without a range check; entries 0 and 34 stay false. Without draws every flag
// is false.
std::array<bool, 35> lastReds(const DrawTables& t)
{
    std::array<bool, 35> in{};
    if (!t.Balls.empty())
        for (int k = 1; k <= 6; ++k) {
            const int r = t.Balls.back()[size_t(k)];
            if (r >= 1 && r <= 33) in[size_t(r)] = true;
        }
    return in;
}

// Recursive: an item with children becomes a submenu and its own list is not used, while one
// without becomes an action that puts its list. The action captures copies of the list and of
// `put`, so it does not depend on `items` once the menu is built.
void addItems(QMenu* menu, const std::vector<GroupMenuItem>& items, const std::function<void(const QString&)>& put)
{
    for (const GroupMenuItem& it : items) {
        if (!it.children.empty()) {
            addItems(menu->addMenu(it.caption), it.children, put);
            continue;
        }
        QAction* a = menu->addAction(it.caption);
        a->setToolTip(PlainToolTip(it.list));
        const QString list = it.list;
        QObject::connect(a, &QAction::triggered, menu, [put, list] { put(list); });
    }
}

}   // namespace

// Classifies the reds for the issue one past the newest draw, or issue 0 without draws, and lists
// those of class `cls` in ascending order.
QString HotColdList(const DrawTables& tables, int cls, int h1, int h2, int h3)
{
    const int32_t issue = tables.Balls.empty() ? 0 : tables.Balls.back()[0] + 1;
    const RedClasses classes = ClassifyHotCold(tables, issue, h1, h2, h3);
    std::vector<int> out;
    for (int n = 1; n <= 33; ++n)
        if (classes[size_t(n)] == cls) out.push_back(n);
    return join(out);
}

// The number just below each red of the newest draw, in the order the draw holds them. Red 1 has
// no lower neighbour and adds nothing; 33 adds 32.
QString LeftSlantList(const DrawTables& t)
{
    std::vector<int> out;
    if (!t.Balls.empty())
        for (int k = 1; k <= 6; ++k)
            if (const int r = t.Balls.back()[size_t(k)]; r >= 2 && r <= 34) out.push_back(r - 1);
    return join(out);
}

// The counterpart upwards: 32 adds 33, and 33 adds nothing.
QString RightSlantList(const DrawTables& t)
{
    std::vector<int> out;
    if (!t.Balls.empty())
        for (int k = 1; k <= 6; ++k)
            if (const int r = t.Balls.back()[size_t(k)]; r >= 0 && r <= 32) out.push_back(r + 1);
    return join(out);
}

// Goes through the numbers rather than the reds, so the result is ascending and free of
// duplicates: reds 5 and 7 give 4, 6 and 8, with 6 once although it borders both.
QString SlantList(const DrawTables& t)
{
    const auto in = lastReds(t);
    std::vector<int> out;
    for (int n = 1; n <= 33; ++n)
        if (in[size_t(n - 1)] || in[size_t(n + 1)]) out.push_back(n);
    return join(out);
}

// Numbers neither drawn nor next to a drawn one. Reds 1 and 5 alone would rule out 1, 2, 4, 5 and
// 6 and leave 3. Without draws all 33 are listed.
QString LonelyList(const DrawTables& t)
{
    const auto in = lastReds(t);
    std::vector<int> out;
    for (int n = 1; n <= 33; ++n)
        if (!in[size_t(n)] && !in[size_t(n - 1)] && !in[size_t(n + 1)]) out.push_back(n);
    return join(out);
}

// Returns no value when the text is not a whole number, which the caller must tell apart from an
// empty list. Blanks around the number are accepted.
std::optional<QString> FrequencyList(const DrawTables& tables, const QString& issuesText, int part)
{
    bool ok = false;
    const int n = issuesText.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    const int32_t issue = tables.Balls.empty() ? 0 : tables.Balls.back()[0] + 1;
    const RedOrder order = RankByFrequency(tables, issue, n);
    std::vector<int> out;
    // The ranking is read from place 1 and cut into thirds: part 0 takes places 1 to 11, part 1
    // takes 12 to 22, part 2 takes 23 to 33. The numbers stay in ranking order, not ascending.
    for (int i = part * 11 + 1; i <= part * 11 + 11; ++i) out.push_back(order[size_t(i)]);
    return join(out);
}

// Builds the texts only, without any widgets. The order of the four groups is fixed, since
// MakeNumberListMenu gives them object names by position.
std::vector<GroupMenuItem> BuildGroupMenus(const ComAreaFilterList& zones, const HLTFilterList& matrices)
{
    std::vector<GroupMenuItem> menus(4);
    menus[0].caption = QStringLiteral("自定区间");
    // Entry 0 of the scheme lists is passed over, here and for the matrices below; schemes start
    // at 1.
    for (size_t s = 1; s < zones.size(); ++s) {
        GroupMenuItem scheme{zones[s].Name, {}, {}};
        for (int k = 1; k <= std::min(zones[s].AreaCount, 10); ++k)
            scheme.children.push_back({zones[s].AreaName[size_t(k)], zones[s].AreaNos[size_t(k)], {}});
        menus[0].children.push_back(scheme);
    }
    menus[1].caption = QStringLiteral("行列图");
    for (size_t s = 1; s < matrices.size(); ++s) {
        const HLTFilter& h = matrices[s];
        GroupMenuItem scheme{h.Name, {}, {}};
        GroupMenuItem rows{QStringLiteral("行"), {}, {}}, cols{QStringLiteral("列"), {}, {}};
        // The count is held between 0 and 17, so a negative one yields no entries. Each row's
        // numbers are found by asking every number from 1 to 33 for its row; the columns work the
        // same way through Col.
        for (int r = 1; r <= std::clamp(h.RowCount, 0, 17); ++r) {
            std::vector<int> list;
            for (int n = 1; n <= 33; ++n)
                if (h.Row[size_t(n)] == r) list.push_back(n);
            rows.children.push_back({QStringLiteral("第%1行").arg(r), join(list), {}});
        }
        for (int c = 1; c <= std::clamp(h.ColCount, 0, 17); ++c) {
            std::vector<int> list;
            for (int n = 1; n <= 33; ++n)
                if (h.Col[size_t(n)] == c) list.push_back(n);
            cols.children.push_back({QStringLiteral("第%1列").arg(c), join(list), {}});
        }
        scheme.children.push_back(rows);
        scheme.children.push_back(cols);
        menus[1].children.push_back(scheme);
    }
    menus[2].caption = QStringLiteral("自动区间");
    for (int k = 2; k <= 11; ++k) {
        GroupMenuItem sub{QStringLiteral("%1区间").arg(k), {}, {}};
        for (int z = 1; z <= k; ++z) {
            std::vector<int> list;
            for (int n = 1; n <= 33; ++n)
                if (GetAreaNo(33, n, k) == z) list.push_back(n);
            sub.children.push_back({QStringLiteral("%1区间的第%2区").arg(k).arg(z), join(list), {}});
        }
        menus[2].children.push_back(sub);
    }
    menus[3].caption = QStringLiteral("自动余数");
    // Each divisor k has k lists, for the remainders 0 to k - 1. Divisor 5 with remainder 2 gives
    // 2, 7, 12, 17, 22, 27 and 32.
    for (int k = 2; k <= 11; ++k) {
        GroupMenuItem sub{QStringLiteral("除%1余数").arg(k), {}, {}};
        for (int r = 0; r < k; ++r) {
            std::vector<int> list;
            for (int n = 1; n <= 33; ++n)
                if (n % k == r) list.push_back(n);
            sub.children.push_back({QStringLiteral("除%1余%2").arg(k).arg(r), join(list), {}});
        }
        menus[3].children.push_back(sub);
    }
    return menus;
}

// The paste actions keep a copy of `src` and call its functions when they are chosen, so they use
// the draws and settings of that moment. The group lists, in contrast, are fixed when the menu is
// built.
QMenu* MakeNumberListMenu(const NumberListSource& src, QWidget* parent, const std::function<void()>& copy,
                          const std::function<void()>& paste, const std::function<void(const QString&)>& put,
                          bool hotColdLeadingBlank)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PM_1"));
    menu->setToolTipsVisible(true);
    // Every entry made through this helper runs inside guarded, including the hot and cold ones,
    // which may throw an AppError.
    auto add = [&](const char* name, const char* caption, std::function<void()> fn) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, menu, [fn] { guarded(fn); });
    };
    add("Menu_C", "复制", copy);
    add("Menu_P", "粘贴", paste);
    menu->addSeparator();
    // Class codes in the order of the names and captions below: 2 is hot, 0 is warm, 1 is cold.
    // The three arrays are read with one index and must keep the same order.
    const int classes[3] = {2, 0, 1};
    const char* const hcNames[3] = {"Menu_PH", "Menu_PW", "Menu_PC"};
    const char* const hcCaptions[3] = {"粘贴热号", "粘贴温号", "粘贴冷号"};
    for (int i = 0; i < 3; ++i) {
        const int cls = classes[i];
        add(hcNames[i], hcCaptions[i], [src, put, cls, hotColdLeadingBlank] {
            // Reads one threshold: 0 if the source has no such function, otherwise the trimmed
            // text as a whole number. " 12 " gives 12, while "1a" throws before `put` is reached,
            // so the target keeps its text.
            auto v = [](const std::function<QString()>& f) {
                if (!f)
                    return 0;
                const QString text = f();
                bool ok = false;
                const int n = text.trimmed().toInt(&ok);
                if (!ok)
                    throw AppError(QStringLiteral("'%1' 不是有效的整数值").arg(text));
                return n;
            };
            const QString list = HotColdList(src.tables(), cls, v(src.hot1), v(src.hot2), v(src.hot3));
            put(hotColdLeadingBlank ? QLatin1Char(' ') + list : list);
            if (src.status)
                src.status(QStringLiteral("提示：冷热号的定义可以通过“数据统计”页“冷热分析”进行设置，设置后在本框内重新调用即生效！"));
        });
    }
    menu->addSeparator();
    add("N68", "粘贴左斜边号", [src, put] { put(LeftSlantList(src.tables())); });
    add("N69", "粘贴右斜边号", [src, put] { put(RightSlantList(src.tables())); });
    add("N71", "粘贴斜边号", [src, put] { put(SlantList(src.tables())); });
    add("N70", "粘贴孤码", [src, put] { put(LonelyList(src.tables())); });
    menu->addSeparator();
    const char* const frqNames[3] = {"menu_pHN", "menu_PMN", "Menu_PLN"};
    const char* const frqCaptions[3] = {"粘贴高频号", "粘贴中频号", "粘贴低频号"};
    for (int part = 0; part < 3; ++part)
        add(frqNames[part], frqCaptions[part], [src, put, part] {
            const auto list = FrequencyList(src.tables(), src.frequencyIssues ? src.frequencyIssues() : QString(), part);
            if (!list) {
                showMessage(QStringLiteral("频次分布分析中的“期数”定义有误，请修改！"), QStringLiteral("提示"), MsgIcon::Warning);
                return;
            }
            put(*list);
        });
    menu->addSeparator();
    const char* const groupNames[4] = {"Menu_ComArea", "Menu_HLT", "Menu_AutoArea", "Menu_AutoDiv"};
    // Bounded by both counts, as groupNames has just four entries; a source with fewer groups gets
    // fewer submenus.
    for (size_t i = 0; i < src.groups.size() && i < 4; ++i) {
        QMenu* sub = menu->addMenu(src.groups[i].caption);
        sub->setObjectName(QString::fromLatin1(groupNames[i]));
        sub->setToolTipsVisible(true);
        addItems(sub, src.groups[i].children, put);
    }
    return menu;
}

// Replaces the field's standard context menu. The source is asked and a new menu built at every
// request, so changed groups appear the next time it opens.
void AttachNumberListMenu(QLineEdit* edit, std::function<const NumberListSource&()> source)
{
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, source = std::move(source)](const QPoint& at) {
        QMenu* menu = MakeNumberListMenu(
            source(), edit, [edit] { edit->copy(); }, [edit] { edit->paste(); },
            [edit](const QString& list) { edit->setText(list); }, true);
        // popup returns at once, so the menu has to outlive this function and remove itself after
        // hiding. The deletion is queued so that the chosen action can still run, as it may be
        // triggered after the menu starts to hide.
        menu->popup(edit->mapToGlobal(at));
        QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater, Qt::QueuedConnection);
    });
}
