// 矩阵分布 of the bet list: the size limits before the matrix distribution view opens.
#include "main_window_fixture.h"
#include "app/BetsAdapter.h"
#include "app/MainFrm.h"
#include "bets/BetListCommands.h"
#include "bets/CastItems.h"
#include "filter/SchemeStore.h"
#include "filter/ShowHLTFrm.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

std::vector<Bet> bets(int n)
{
    std::vector<Bet> v;
    for (int k = 0; k < n; ++k)
        v.push_back(Bet::make({1, 2, 3, 4, 5, 6 + k % 28}, k % 16 + 1));
    return v;
}

} // namespace

TEST(BetsAdapter, MatrixDistributionOpensWithinItsLimits)
{
    MainWindowOverFolder s;
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.FormShow();
    // No scheme yet: the view cannot open.
    w.castItems().assign(bets(10));
    w.bets().listCommands()->actHLT->trigger();
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, QString::fromUtf8("无可用行列图(矩阵)方案可供调用，请先设置！"));
    // A 6 x 6 matrix scheme, the reds row by row.
    HLTFilter m;
    m.Name = QString::fromUtf8("六行六列");
    m.ColCount = m.RowCount = 6;
    for (int n = 1; n <= 33; ++n) {
        m.Col[size_t(n)] = (n - 1) % 6 + 1;
        m.Row[size_t(n)] = (n - 1) / 6 + 1;
    }
    w.schemes().HLTFilters.push_back(m);
    struct Case {
        int bets;
        int answer;          // to the question, when one is asked
        size_t messages;     // boxes shown
        bool opens;
    };
    const Case cases[] = {{0, 0, 0, false},
                          {600, 0, 0, true},
                          {601, BtnNo, 1, false},
                          {601, BtnYes, 1, true},
                          {1001, 0, 1, false}};
    for (const Case& c : cases) {
        for (TShowHLTFrm* old : w.findChildren<TShowHLTFrm*>())
            delete old;
        s.dlg->shown.clear();
        if (c.answer)
            s.dlg->messageAnswers.push_back(c.answer);
        w.castItems().assign(bets(c.bets));
        w.bets().listCommands()->actHLT->trigger();
        EXPECT_EQ(s.dlg->shown.size(), c.messages) << c.bets;
        EXPECT_EQ(!w.findChildren<TShowHLTFrm*>().isEmpty(), c.opens) << c.bets;
    }
    EXPECT_EQ(s.dlg->shown.back().text, QString::fromUtf8("投注列表太大，不要使用矩阵分布功能，否则占用大量资源容易产生无法响应！"));
    s.dlg->messageAnswers.push_back(BtnYes);
    w.close();
}
