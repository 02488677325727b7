#pragma once
// The user's schemes and expressions as the main window holds them (ComAreaFilters, HLTFilters,
// ExpressionNames/Expressions), their loaders, and the host interface through which the loaders
// and the manager windows reach the controls of other tabs.
#include "filter/UserSchemes.h"

#include <QString>
#include <QStringList>
#include <functional>

class FilterModel;
class QWidget;
class SchemeSelectors;

// What the schemes need from the shell and from the tabs 号码分析, 号码关联 and 红球分布. Every
// call does nothing until the shell wires it.
class SchemeHost {
public:
    virtual ~SchemeHost() = default;
    // The main window: owner of the managers, disabled while one is open.
    virtual QWidget* mainWindow() { return nullptr; }
    virtual void setMainWindowEnabled(bool) {}
    // The zone schemes changed: CB_Analysis_ComArea and CB_redfb_Selfarea follow the store.
    virtual void zoneSchemesChanged() {}
    // The matrix schemes changed: CB_Analysis_SelfHLT follows the store.
    virtual void matrixSchemesChanged() {}
    // The expressions changed: CB_Analysis_Expression, CB_link_Expression, cb_link, cb_link2.
    virtual void expressionsChanged() {}
    // The managers' 使用 / 用它分析: the analysis tab builds (or rebuilds) its columns for the
    // scheme or expression in use (ck_Analysis_ComAreaClick, ck_Analysis_HLTClick,
    // ck_Analysis_ExpressionClick, or ticking the box).
    virtual void useZoneSchemeForAnalysis() {}
    virtual void useMatrixSchemeForAnalysis() {}
    virtual void useExpressionForAnalysis() {}
};

class SchemeStore {
public:
    // appDir ends with '/'; settingsPath is the settings file (DrenloSet.ini).
    SchemeStore(const QString& appDir, const QString& settingsPath);
    ~SchemeStore();

    const QString& appDir() const { return appDir_; }
    const QString& settingsPath() const { return settingsPath_; }

    // The shell's host (null: a host that does nothing).
    void setHost(SchemeHost* host) { host_ = host; }
    SchemeHost& host();
    // The filter tab whose selectors follow the schemes and whose expression combo follows the
    // expressions. Installs the selectors' handlers on the model.
    void attachFilterTab(FilterModel& model);
    SchemeSelectors* selectors() const { return selectors_; }
    // Opens the matrix distribution view on scheme s (1-based) in draw or bet-list mode (set by
    // the shell; the view needs the draw tables, the bet list and the pads).
    std::function<QWidget*(int scheme, bool betListMode)> openDistribution;
    // Called with the visibility of the notes "(请先设置)" whenever a loader ran.
    std::function<void(bool noComArea, bool noHLT)> schemeNotes;

    // ---- the lists ([0] unused) ----------------------------------------------------------------
    ComAreaFilterList ComAreaFilters{ComAreaFilter{}};
    HLTFilterList HLTFilters{HLTFilter{}};
    QStringList ExpressionNames, Expressions;
    int ExpressionUsed = 1;

    // The scheme in use on the analysis tab, as an item index of its scheme boxes
    // CB_Analysis_ComArea and CB_Analysis_SelfHLT (-1: none selected).
    int AnalysisComArea = -1;
    int AnalysisSelfHLT = -1;
    QString analysisComAreaText() const;
    QString analysisSelfHLTText() const;

    // ---- loaders (throw AppError when a file exists but cannot be read; nothing is written) ---------
    void LoadComAreaSchemes();
    // Returns the warnings of the schemes the file held but the reader refused (for the caller to show).
    QStringList LoadHLTSchemes();
    void LoadExpressions();

    // ---- writers of the managers ----------------------------------------------------------------
    // Writes Areas.txt from the list; idx follows the analysis tab's scheme by name.
    void SaveAreasFile() const;
    void SaveMatrixFile() const;

private:
    QString appDir_, settingsPath_;
    SchemeHost* host_ = nullptr;
    SchemeHost nullHost_;
    FilterModel* model_ = nullptr;
    SchemeSelectors* selectors_ = nullptr;
};
