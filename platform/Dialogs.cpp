#include "platform/Dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFont>
#include <QFontMetrics>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeView>

#include <iterator>

namespace {

QMessageBox::StandardButton toQt(int b)
{
    switch (b) {
    case BtnOk: return QMessageBox::Ok;
    case BtnCancel: return QMessageBox::Cancel;
    case BtnYes: return QMessageBox::Yes;
    case BtnNo: return QMessageBox::No;
    case BtnAbort: return QMessageBox::Abort;
    case BtnRetry: return QMessageBox::Retry;
    case BtnIgnore: return QMessageBox::Ignore;
    default: return QMessageBox::NoButton;
    }
}

int fromQt(int b)
{
    switch (b) {
    case QMessageBox::Ok: return BtnOk;
    case QMessageBox::Cancel: return BtnCancel;
    case QMessageBox::Yes: return BtnYes;
    case QMessageBox::No: return BtnNo;
    case QMessageBox::Abort: return BtnAbort;
    case QMessageBox::Retry: return BtnRetry;
    case QMessageBox::Ignore: return BtnIgnore;
    default: return BtnCancel;
    }
}

} // namespace

NameFilter splitNameFilter(const QString& entry)
{
    // The characters Qt accepts in a pattern list.
    static const QRegularExpression patternList(QStringLiteral("^[a-zA-Z0-9_.,*? +;#\\-\\[\\]@{}/!<>$%&=^~:|]*$"));
    const QString text = entry.trimmed();
    NameFilter f;
    f.text = text;
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (text.endsWith(QLatin1Char(')')) && open >= 0) {
        const QString inner = text.mid(open + 1, text.size() - open - 2);
        if (patternList.match(inner).hasMatch()) {
            f.patterns = inner.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // "text (patterns)": the patterns are not part of the text.
            if (open > 0 && text.at(open - 1) == QLatin1Char(' '))
                f.text = text.left(open).trimmed();
        }
    } else if (patternList.match(text).hasMatch()) {
        f.patterns = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);   // patterns alone
    }
    if (f.patterns.isEmpty())
        f.patterns << QStringLiteral("*");
    return f;
}

int CaptionRoom(const QString& caption)
{
    // Title bars draw the caption in a bold face; the window manager's icon and buttons take
    // about a hundred pixels more.
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + 100;
}

void SetUpMessageBox(QMessageBox& box, const QString& text, const QString& caption, MsgIcon icon, int buttons,
                     int defaultButton)
{
    box.setWindowTitle(caption);
    // Plain text: a box often shows names read from files, and as rich text a name like
    // <img src=…> or <style>@import …</style> would make the box read local files.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (buttons == BtnNone)
        buttons = BtnOk;
    static const char* const yes = "是(&Y)";
    static const char* const no = "否(&N)";
    for (int b : {BtnYes, BtnNo, BtnOk, BtnCancel, BtnAbort, BtnRetry, BtnIgnore}) {
        if (!(buttons & b))
            continue;
        QPushButton* pb = box.addButton(toQt(b));
        if (b == BtnYes)
            pb->setText(QString::fromUtf8(yes));
        else if (b == BtnNo)
            pb->setText(QString::fromUtf8(no));
        else if (b == BtnOk)
            pb->setText(QStringLiteral("确定"));
        else if (b == BtnCancel)
            pb->setText(QStringLiteral("取消"));
        if (b == defaultButton)
            box.setDefaultButton(pb);
    }
    // A short text makes a narrow box whose title bar would show only "..." of the caption; a
    // spacer across the box's grid keeps it wide enough (the box sizes itself to its layout).
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionRoom(caption), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                      1, std::max(1, grid->columnCount()));
}

namespace {

// A file's size as the file list writes it: bytes up to 1023, then the largest unit of 1024 that
// the size reaches with two decimals, every unit named in Chinese (Qt's Chinese locale names the
// bytes "字节" but leaves "KiB", "MiB", … as they are).
QString chineseDataSize(qint64 bytes)
{
    static const char16_t* const units[] = {u"字节", u"千字节", u"兆字节", u"吉字节", u"太字节", u"拍字节", u"艾字节"};
    const QLocale locale;
    if (bytes < 1024)
        return locale.toString(bytes) + QLatin1Char(' ') + QString::fromUtf16(units[0]);
    double value = double(bytes);
    size_t power = 0;
    while (value >= 1024 && power + 1 < std::size(units)) {
        value /= 1024;
        ++power;
    }
    return locale.toString(value, 'f', 2) + QLatin1Char(' ') + QString::fromUtf16(units[power]);
}

// Qt's file list writes the modification time and the size of a file in the system's locale
// (English month names and "bytes" where the system speaks English or none); this view of it
// writes them in the program's locale (QLocale(), made Chinese with Qt's translations), the
// size in Chinese units.
class LocaleFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        enum { SizeColumn = 1, DateColumn = 3 };   // QFileSystemModel's columns
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == DateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QString() : chineseDataSize(files->size(source));
    }
};

// The file list's date column holds a whole date of the program's locale: Qt sizes it for an
// English date, and keeps the widths the user last left, so whenever the list changes its size a
// narrower date column is widened, the name column giving up the room it takes (as far as the
// name column keeps a date's width itself). The list is asked nothing while it is being destroyed:
// its viewport, deleted as one of its children once the list is a list no more, still hears the
// event of its own end then; only a resize or a show, which nothing destroyed hears, is looked at.
class WholeDates : public QObject {
public:
    explicit WholeDates(QTreeView* view) : QObject(view), view_(view), viewport_(view->viewport())
    {
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if ((e->type() == QEvent::Resize || e->type() == QEvent::Show) && watched == viewport_)
            fit();
        return QObject::eventFilter(watched, e);
    }

private:
    enum { NameColumn = 0, DateColumn = 3 };

    void fit()
    {
        QHeaderView* header = view_->header();
        if (header->count() <= DateColumn || header->isSectionHidden(DateColumn))
            return;
        const int margin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
        const QString widest = QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58)), QLocale::ShortFormat);
        const int need = view_->fontMetrics().horizontalAdvance(widest) + 2 * margin + 2;
        const int missing = need - header->sectionSize(DateColumn);
        if (missing <= 0)
            return;
        header->resizeSection(DateColumn, need);
        const int over = header->length() - view_->viewport()->width();
        if (over > 0)
            header->resizeSection(NameColumn, std::max(need, header->sectionSize(NameColumn) - over));
    }

    QTreeView* view_;
    QWidget* viewport_;   // only compared in the filter
};

// Real Qt dialogs, parented to the active window.
class QtDialogs : public DialogBackend {
public:
    int messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons, int defaultButton) override
    {
        QMessageBox box(QApplication::activeWindow());
        SetUpMessageBox(box, text, caption, icon, buttons, defaultButton);
        if (buttons == BtnNone)
            buttons = BtnOk;
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (!clicked)
            return (buttons & BtnCancel) ? BtnCancel : (buttons & BtnNo) ? BtnNo : BtnOk;
        return fromQt(box.standardButton(clicked));
    }

    FileDialogResult openFile(const QString& title, const QStringList& filters, int filterIndex, const QString& dir) override
    {
        return run(QFileDialog::AcceptOpen, title, filters, filterIndex, dir, QString());
    }

    FileDialogResult saveFile(const QString& title, const QStringList& filters, int filterIndex, const QString& dir,
                              const QString& defaultName) override
    {
        return run(QFileDialog::AcceptSave, title, filters, filterIndex, dir, defaultName);
    }

    bool chooseColor(QColor& colour) override
    {
        QColor c = QColorDialog::getColor(colour, QApplication::activeWindow(), QString(), QColorDialog::DontUseNativeDialog);
        if (!c.isValid())
            return false;
        colour = c;
        return true;
    }

private:
    static FileDialogResult run(QFileDialog::AcceptMode mode, const QString& title, const QStringList& filters,
                                int filterIndex, const QString& dir, const QString& defaultName)
    {
        QFileDialog dlg(QApplication::activeWindow(), title, dir);
        // Qt's own dialog, so that it speaks the program's language whatever the desktop's is.
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        dlg.setProxyModel(new LocaleFileColumns(&dlg));
        if (auto* list = dlg.findChild<QTreeView*>(QStringLiteral("treeView")))
            new WholeDates(list);
        dlg.setAcceptMode(mode);
        dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Callers ask their own overwrite question where the program has one.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        // Each filter shows its text once; its patterns choose the files without being shown.
        dlg.setOption(QFileDialog::HideNameFilterDetails, true);
        QStringList shown, qtFilters;
        for (const QString& entry : filters) {
            const NameFilter f = splitNameFilter(entry);
            shown << f.text;
            qtFilters << f.text + QStringLiteral(" (") + f.patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        }
        if (!qtFilters.isEmpty()) {
            dlg.setNameFilters(qtFilters);
            if (filterIndex >= 1 && filterIndex <= qtFilters.size())
                dlg.selectNameFilter(qtFilters.at(filterIndex - 1));
        }
        if (!defaultName.isEmpty())
            dlg.selectFile(defaultName);
        FileDialogResult r;
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return r;
        r.accepted = true;
        r.path = dlg.selectedFiles().first();
        const QString chosen = dlg.selectedNameFilter();   // the shown text, or the whole filter
        qsizetype at = shown.indexOf(chosen);
        if (at < 0)
            at = qtFilters.indexOf(chosen);
        r.filterIndex = std::max(1, static_cast<int>(at) + 1);
        return r;
    }
};

// The installed backend.
std::unique_ptr<DialogBackend>& backend()
{
    static std::unique_ptr<DialogBackend> installed = std::make_unique<QtDialogs>();
    return installed;
}

} // namespace

DialogBackend& dialogs() { return *backend(); }

void setDialogBackend(std::unique_ptr<DialogBackend> b)
{
    backend() = b ? std::move(b) : std::make_unique<QtDialogs>();
}

namespace {

// Lifts every override cursor for its life and puts them back in their order.
class CursorLift {
public:
    CursorLift()
    {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        while (const QCursor* c = QGuiApplication::overrideCursor()) {
            lifted_.push_back(*c);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ~CursorLift()
    {
        for (auto it = lifted_.rbegin(); it != lifted_.rend(); ++it)
            QGuiApplication::setOverrideCursor(*it);
    }
    CursorLift(const CursorLift&) = delete;
    CursorLift& operator=(const CursorLift&) = delete;

private:
    std::vector<QCursor> lifted_;
};

} // namespace

int showMessage(const QString& text, const QString& caption, MsgIcon icon, int buttons, int defaultButton)
{
    CursorLift lift;
    return dialogs().messageBox(text, caption, icon, buttons, defaultButton);
}

void showNotice(const Notice& notice)
{
    showMessage(notice.text, notice.caption, notice.icon);
}

int ScriptedDialogs::messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons, int defaultButton)
{
    const bool busy = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::overrideCursor();
    shown.push_back({text, caption, icon, buttons, busy});
    if (onShown) {
        const ShownMessage copy = shown.back();   // the hook may show boxes of its own
        onShown(copy);
    }
    if (!messageAnswers.empty()) {
        int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    if (defaultButton != BtnNone)
        return defaultButton;
    for (int b : {BtnOk, BtnYes, BtnCancel, BtnNo})
        if (buttons & b)
            return b;
    return BtnOk;
}

FileDialogResult ScriptedDialogs::openFile(const QString& title, const QStringList& filters, int, const QString& dir)
{
    ++fileDialogsShown;
    QStringList shownFilters;
    for (const QString& entry : filters)
        shownFilters << splitNameFilter(entry).text;
    fileDialogs.push_back({title, shownFilters, dir});
    if (onFileDialogShown) {
        const FileDialogShown copy = fileDialogs.back();
        onFileDialogShown(copy);
    }
    if (fileAnswers.empty())
        return {};
    FileDialogResult r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
}

FileDialogResult ScriptedDialogs::saveFile(const QString& title, const QStringList& filters, int filterIndex,
                                           const QString& dir, const QString&)
{
    return openFile(title, filters, filterIndex, dir);
}

bool ScriptedDialogs::chooseColor(QColor& colour)
{
    if (colourAnswers.empty())
        return false;
    QColor c = colourAnswers.front();
    colourAnswers.pop_front();
    if (!c.isValid())
        return false;
    colour = c;
    return true;
}

ScriptedDialogsGuard::ScriptedDialogsGuard()
{
    auto s = std::make_unique<ScriptedDialogs>();
    scripted_ = s.get();
    setDialogBackend(std::move(s));
}

ScriptedDialogsGuard::~ScriptedDialogsGuard() { setDialogBackend(nullptr); }
