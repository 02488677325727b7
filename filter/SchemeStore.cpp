// The user's schemes and expressions held by the main window, and their loaders.
#include "filter/SchemeStore.h"

#include "filter/FilterModel.h"
#include "filter/SchemeSelectors.h"

// Keeps the user's zone schemes, matrix schemes and expressions in memory and moves them between
// their files and the tabs. A loader reads its file into a local result, replaces the lists,
// refreshes the attached filter tab and only then emits its signal, so listeners find the lists
// and the selectors already in step. The scheme in use is held as a box item counted from 0, while
// the lists and the idx in the files count from 1, hence the + 1 and - 1 throughout.
SchemeStore::SchemeStore(const QString& appDir, const QString& settingsPath)
    : appDir_(appDir), settingsPath_(settingsPath)
{
}

// The store owns the selectors through a plain pointer. The delete belongs here, where their class
// is fully defined; the header only declares its name.
SchemeStore::~SchemeStore() { delete selectors_; }

void SchemeStore::attachFilterTab(FilterModel& model, std::function<void(bool, bool)> schemeNotes)
{
    model_ = &model;
    delete selectors_;
    // The selectors keep references to these two members. The loaders assign new contents to the
    // same members, so the references stay valid after a reload.
    selectors_ = new SchemeSelectors(model, ComAreaFilters, HLTFilters);
    schemeNotes_ = std::move(schemeNotes);
    tellSchemeNotes();
}

void SchemeStore::tellSchemeNotes() const
{
    // The callback is set together with the model, and calling an empty std::function would throw.
    if (model_)   // a tab is attached
        schemeNotes_(ComAreaFilters.size() <= 1, HLTFilters.size() <= 1);
}

QString SchemeStore::analysisComAreaText() const
{
    // With nothing selected, -1 becomes 0, which the range test rejects, so the text is empty.
    const int i = AnalysisComArea + 1;
    return i >= 1 && i < int(ComAreaFilters.size()) ? ComAreaFilters[size_t(i)].Name : QString();
}

QString SchemeStore::analysisSelfHLTText() const
{
    const int i = AnalysisSelfHLT + 1;
    return i >= 1 && i < int(HLTFilters.size()) ? HLTFilters[size_t(i)].Name : QString();
}

void SchemeStore::setAnalysisComArea(int item)
{
    AnalysisComArea = item;
    WriteAreasUsed(AreasFilePath(appDir_), item + 1);
}

void SchemeStore::setAnalysisSelfHLT(int item)
{
    AnalysisSelfHLT = item;
    WriteMatrixUsed(MatrixFilePath(appDir_), item + 1);
}

void SchemeStore::useZoneScheme(int item)
{
    // Has to be set before saving, because SaveAreasFile works out the idx it writes from the
    // scheme selected here.
    AnalysisComArea = item;
    SaveAreasFile();   // the schemes and, in [Used] idx, the one in use
    emit zoneSchemesChanged();
}

void SchemeStore::useMatrixScheme(int item)
{
    AnalysisSelfHLT = item;
    SaveMatrixFile();
    emit matrixSchemesChanged();
}

QStringList SchemeStore::LoadComAreaSchemes()
{
    // A legacy Access database of older installations is not read (see the README).
    ZoneSchemeFile f = ReadAreasFile(AreasFilePath(appDir_));
    ComAreaFilters = std::move(f.ComAreaFilters);
    RefusedComAreaFilters = std::move(f.refused);
    UnreadAreaSections = std::move(f.unread);
    const int n = int(ComAreaFilters.size()) - 1;
    // With five schemes an idx of 3 selects item 2, and an idx of 9 falls back to item 0. Without
    // any scheme the value is -1.
    AnalysisComArea = n < 1 ? -1 : (f.idx >= 1 && f.idx <= n ? f.idx - 1 : 0);
    if (selectors_) selectors_->zoneSchemesLoaded();
    tellSchemeNotes();
    emit zoneSchemesChanged();
    return f.warnings;
}

QStringList SchemeStore::LoadHLTSchemes()
{
    MatrixSchemeFile f = ReadMatrixFile(MatrixFilePath(appDir_));
    HLTFilters = std::move(f.HLTFilters);
    RefusedHLTFilters = std::move(f.refused);
    UnreadMatrixSections = std::move(f.unread);
    const int n = int(HLTFilters.size()) - 1;
    AnalysisSelfHLT = n < 1 ? -1 : (f.idx >= 1 && f.idx <= n ? f.idx - 1 : 0);
    if (selectors_) selectors_->matrixSchemesLoaded();
    tellSchemeNotes();
    emit matrixSchemesChanged();
    return f.warnings;
}

QStringList SchemeStore::LoadExpressions()
{
    const ExpressionSet e = LoadExpressionSet(appDir_, settingsPath_);
    ExpressionNames = e.ExpressionNames;
    Expressions = e.Expressions;
    ExpressionUsed = e.Used;
    if (model_) FillExpressionCombo(*model_, ExpressionNames, ExpressionUsed);
    emit expressionsChanged();
    return e.warnings;
}

void SchemeStore::SaveAreasFile() const
{
    WriteAreasFile(AreasFilePath(appDir_), ComAreaFilters, ZoneSchemeIndex(ComAreaFilters, analysisComAreaText()),
                   RefusedComAreaFilters, UnreadAreaSections);
}

void SchemeStore::SaveMatrixFile() const
{
    WriteMatrixFile(MatrixFilePath(appDir_), HLTFilters, MatrixSchemeIndex(HLTFilters, analysisSelfHLTText()),
                    RefusedHLTFilters, UnreadMatrixSections);
}
