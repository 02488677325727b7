#pragma once
// The user's schemes and expressions as the main window holds them (ComAreaFilters, HLTFilters,
// ExpressionNames/Expressions) and their loaders. The loaders keep the filter tab's selectors in
// step; every change of a list, or of the scheme in use on the analysis tab, is announced by a
// signal, which the main window's composition connects to the tabs of the other subsystems.
#include "filter/UserSchemes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class FilterModel;
class SchemeSelectors;

class SchemeStore : public QObject {
    Q_OBJECT
public:
    // appDir ends with '/'; settingsPath is the settings file (DrenloSet.ini).
    SchemeStore(const QString& appDir, const QString& settingsPath);
    ~SchemeStore();

    const QString& appDir() const { return appDir_; }
    const QString& settingsPath() const { return settingsPath_; }

    // The filter tab whose selectors follow the schemes and whose expression combo follows the
    // expressions (installs the selectors' handlers on the model), and the tab's notes "(请先设置)":
    // `schemeNotes` gets their visibility at once and again whenever a loader ran. Before a tab
    // is attached, the loaders fill the lists alone.
    void attachFilterTab(FilterModel& model, std::function<void(bool noComArea, bool noHLT)> schemeNotes);
    SchemeSelectors* selectors() const { return selectors_; }

    // ---- the lists ([0] unused) ----------------------------------------------------------------
    ComAreaFilterList ComAreaFilters{ComAreaFilter{}};
    HLTFilterList HLTFilters{HLTFilter{}};
    // The schemes of Areas.txt and Matrix.txt that their readers refused (a zone count or a size
    // no user can take), as read: the managers list them (and use none), the files written keep
    // them after the others.
    std::vector<RefusedComAreaFilter> RefusedComAreaFilters;
    std::vector<RefusedHLTFilter> RefusedHLTFilters;
    // What the readers of Areas.txt and Matrix.txt did not read (the sections from the one without
    // a Name on, and any other): the files written keep it after the others.
    UnreadSections UnreadAreaSections, UnreadMatrixSections;
    QStringList ExpressionNames, Expressions;
    int ExpressionUsed = 1;

    // The scheme in use on the analysis tab, as an item index of its scheme boxes
    // CB_Analysis_ComArea and CB_Analysis_SelfHLT (-1: none selected).
    int AnalysisComArea = -1;
    int AnalysisSelfHLT = -1;
    QString analysisComAreaText() const;
    QString analysisSelfHLTText() const;
    // The scheme `item` (an item index of the box) chosen for the analysis: kept as the scheme in
    // use, and written into [Used] idx of its file (throws AppError when that fails).
    void setAnalysisComArea(int item);
    void setAnalysisSelfHLT(int item);
    // A manager's 使用: the scheme kept as the one in use and its file written whole, then
    // zoneSchemesChanged / matrixSchemesChanged follow.
    void useZoneScheme(int item);
    void useMatrixScheme(int item);

    // ---- loaders (throw AppError when a file exists but cannot be read; nothing is written) ---------
    // Each announces its list changed once it is read (not when it throws), and returns the
    // warnings of the schemes the file held but the reader refused, and of what it did not read
    // (for the caller to show).
    QStringList LoadComAreaSchemes();
    QStringList LoadHLTSchemes();
    QStringList LoadExpressions();

    // ---- writers of the managers ----------------------------------------------------------------
    // Writes Areas.txt from ComAreaFilters, RefusedComAreaFilters and UnreadAreaSections; idx
    // follows the analysis tab's scheme by name.
    void SaveAreasFile() const;
    // Writes Matrix.txt from HLTFilters, RefusedHLTFilters and UnreadMatrixSections; idx as for
    // Areas.txt.
    void SaveMatrixFile() const;

signals:
    // ComAreaFilters or AnalysisComArea changed; HLTFilters or AnalysisSelfHLT; the expressions.
    void zoneSchemesChanged();
    void matrixSchemesChanged();
    void expressionsChanged();

private:
    void tellSchemeNotes() const;

    QString appDir_, settingsPath_;
    FilterModel* model_ = nullptr;
    SchemeSelectors* selectors_ = nullptr;
    std::function<void(bool, bool)> schemeNotes_;
};
