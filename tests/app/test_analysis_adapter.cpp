// The number-analysis tab in the real main window: its three "设置..." links open their manager,
// usable, over the main window; its scheme and expression boxes list the user's schemes, and a
// manager's 使用 / 用它分析 builds the group of that kind on the tab.
#include "main_window_fixture.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisAdapter.h"
#include "app/FilterAdapter.h"
#include "filter/ComAreaFrm.h"
#include "filter/ExpressionFrm.h"
#include "filter/HLTFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

TEST(AnalysisAdapter, SettingLinksOpenTheirManagers)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    struct Case {
        const char* link;
        const char* manager;   // its class
    } cases[] = {{"LB_Analysis_ComAreaSet", "TComAreaFrm"},
                 {"LB_Analysis_HLTSet", "THLTFrm"},
                 {"LB_Analysis_ExpressionSet", "TexpressionFrm"}};
    for (const Case& c : cases) {
        auto* link = w.analysis().tab()->findChild<QLabel*>(QString::fromLatin1(c.link));
        ASSERT_NE(link, nullptr) << c.link;
        emit link->linkActivated(QString());
        QWidget* m = w.filter().manager();
        expectUsableOverMainWindow(m, c.link);
        if (!m)
            continue;
        EXPECT_STREQ(m->metaObject()->className(), c.manager);
        m->close();
    }
    EXPECT_TRUE(w.close());
}

TEST(AnalysisAdapter, SchemeBoxesFollowTheManagersAndTheirUseBuildsTheGroup)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();   // the tab in sight
    NumberAnalysisTab* tab = w.analysis().tab();
    const int columns = tab->DetailModel.colCount();
    EXPECT_EQ(tab->CB_Analysis_ComArea->count(), 0);

    // The built-in zone scheme saved and used.
    menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义区间管理"))->trigger();
    auto* zones = qobject_cast<TComAreaFrm*>(w.filter().manager());
    ASSERT_NE(zones, nullptr);
    QTest::mouseClick(namedControl<QPushButton>(zones, "Btn_Save"), Qt::LeftButton);
    EXPECT_EQ(tab->CB_Analysis_ComArea->count(), 1);
    s.dlg->messageAnswers = {BtnYes};
    QTest::mouseClick(namedControl<QPushButton>(zones, "Btn_OK"), Qt::LeftButton);
    EXPECT_EQ(tab->CB_Analysis_ComArea->currentText(), namedControl<QComboBox>(zones, "CB_AreaScheme")->currentText());
    EXPECT_TRUE(tab->box(GroupId::ComArea)->isChecked());
    EXPECT_GT(tab->DetailModel.colCount(), columns);

    // An expression saved and used.
    menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义表达式管理"))->trigger();
    auto* expr = qobject_cast<TexpressionFrm*>(w.filter().manager());
    ASSERT_NE(expr, nullptr);
    QTest::keyClicks(namedControl<QLineEdit>(expr, "Ed_Name"), QStringLiteral("sum12"));
    QTest::keyClicks(namedControl<QLineEdit>(expr, "Ed_Expression"), QStringLiteral("1+2"));
    QTest::mouseClick(expr->findChild<QPushButton*>(QStringLiteral("Btn_Save")), Qt::LeftButton);
    namedControl<QListWidget>(expr, "ListBox1")->setCurrentRow(0);
    s.dlg->messageAnswers = {BtnYes};
    QTest::mouseClick(expr->findChild<QPushButton*>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    EXPECT_EQ(tab->CB_Analysis_Expression->currentText(), QStringLiteral("sum12"));
    EXPECT_TRUE(tab->box(GroupId::Expression)->isChecked());
    EXPECT_TRUE(w.close());
}
