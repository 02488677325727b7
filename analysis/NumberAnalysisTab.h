#pragma once
// NumberAnalysisTab: the tab sheet 号码分析. The grid ESG_Detail of the draws of a range fills
// the tab beside its right-hand panel, which holds the issue-range bar (the shell's, given by
// setRangeBar) above the option pages 基本, 高级 and 蓝球 with the thirty column-group boxes and
// their option controls. Reads its controls and calls the logic of AnalysisGrid.h;
// the shell calls CB_Analysis_StartChange(a, b) with the range combos' item indexes. A click on
// an issue takes its whole row, a click on a title its column (Ctrl+C copies them); the two
// number-group edits carry the number-list menu PM_1.
//
// While a group is built the option pages are disabled and the tab's own busy state (held by
// the one busy guard, platform/BusyGuard) refuses another build (a range change, a box, an
// Enter) until it ends; builds never process events, so a reload of the draws cannot run in the
// middle of one.
#include "analysis/AnalysisGrid.h"
#include "platform/BusyGuard.h"

#include <QWidget>
#include <array>
#include <memory>

class AnalysisHost;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QFrame;
class TextWidths;

class NumberAnalysisTab : public QWidget {
    Q_OBJECT
public:
    NumberAnalysisTab(const DrawTables& tables, AnalysisHost& host, QWidget* parent = nullptr);
    ~NumberAnalysisTab() override;

    // ---- frame ----
    // Puts the issue-range bar at the top of the right-hand panel, above the option pages.
    void setRangeBar(QWidget* bar);
    void BuildDetailGrid(int a, int b);
    // The range changed (or the draws were reloaded): rebuild the grid and every ticked group.
    void CB_Analysis_StartChange(int a, int b);
    void ClearAnalysisChecks();
    // Runs the handler of a group's box (what a click on the box does).
    void groupClick(GroupId id);
    void ck_Analysis_frqClick() { groupClick(GroupId::Frq); }
    void SB_Analysis_CustomClick();
    // The links of the 高级 sheet: 使用 opens the zone-scheme manager; 分布 the distribution view of
    // the matrix scheme chosen in CB_Analysis_SelfHLT (a box when none is chosen).
    void LB_Analysis_ComAreaSetClick();
    void LB_Analysis_HLTClick();
    bool busy() const { return building_.busy(); }

    // ---- scheme and expression pickers (filled by the scheme and expression loaders) ----
    void setExpressions(const QStringList& names, const QStringList& formulas, int selected);
    // The schemes in list order (item i = scheme i + 1); selected < 0: none selected.
    void setZoneSchemes(const std::vector<ZoneSchemeData>& schemes, int selected);
    void setMatrixSchemes(const std::vector<MatrixSchemeData>& schemes, int selected);

    // Ticks (or unticks) a group's box without running its handler (a manager's 使用 ticks it;
    // the group is built when the caller runs groupClick or the range is next changed).
    void setGroupTicked(GroupId id, bool on);
    AnalysisOptions currentOptions() const;

    // The option edits the main window keeps in its settings: ED_analysis_hot1 … hot3 and
    // ed_analysis_frq, as typed.
    std::array<QString, 3> hotColdTexts() const;
    QString frequencyPeriodText() const;
    void setHotColdTexts(const std::array<QString, 3>& texts);
    void setFrequencyPeriodText(const QString& text);

    GridModel DetailModel;

signals:
    // The user typed in ED_analysis_hot1 … hot3 (which: 0 … 2) or ed_analysis_frq.
    void hotColdTextEdited(int which, const QString& text);
    void frequencyPeriodTextEdited(const QString& text);

private:
    QCheckBox* box(GroupId id) const { return boxes_[static_cast<size_t>(id)]; }
    void buildControls();
    void setOptionControlsEnabled(GroupId id, bool on);
    // Builds/shows (ticked) or hides (unticked) the group; false when it refused.
    void runGroup(GroupId id);
    void showGroup(GroupId id, const AnalysisOptions& o);
    bool readHotCold(AnalysisOptions& o);
    // 任意导入数据's file: ED_Analysis_Custom's, else one chosen in the main window's open dialog;
    // its lines, or none when no file is read.
    std::optional<QStringList> readImported();
    void writeUsedIndex(const QString& file, const QString& section, const QString& key, int value);
    void ESG_DetailKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ESG_DetailCellClick(int row, int col);
    void ESG_DetailFixedCellClick(int row, int col);
    void fitColumns(int first, int count);
    // Ends the hold of a range change on the option pages: enabled again.
    void releasePages();

    const DrawTables& tables_;
    AnalysisHost& host_;
    std::array<QCheckBox*, GroupCount> boxes_{};
    QStringList expressionFormulas_;
    std::vector<ZoneSchemeData> zoneSchemes_;
    std::vector<MatrixSchemeData> matrixSchemes_;
    BusyState building_;
    bool pagesHeld_ = false;   // a range change keeps the option pages disabled until it ends
    std::unique_ptr<TextWidths> textWidths_;   // the column fit's measures, kept for its font

    // ---- controls ----
    GridView* ESG_Detail = nullptr;
    QWidget* rightPanel_ = nullptr;           // the range bar above PageCtrl_Analysis
    QTabWidget* PageCtrl_Analysis = nullptr;
    QComboBox *CB_analysis_area = nullptr, *CB_analysis_div = nullptr, *CB_analysis_bArea = nullptr,
              *CB_analysis_bDiv = nullptr, *CB_Analysis_ComArea = nullptr, *CB_Analysis_SelfHLT = nullptr,
              *CB_Analysis_Expression = nullptr;
    QLineEdit *ed_analysis_frq = nullptr, *ED_analysis_hot1 = nullptr, *ED_analysis_hot2 = nullptr,
              *ED_analysis_hot3 = nullptr, *ed_AnalysisList = nullptr, *ED_AnalysisList2 = nullptr,
              *ED_Analysis_Custom = nullptr;
    QPushButton *SB_Analysis_frq = nullptr, *SBT_analysis_hot = nullptr, *SB_Analysis_Custom = nullptr;
    QLabel* LB_AnalysisList = nullptr;
    QFrame* PN_analysis_hot = nullptr;
};
