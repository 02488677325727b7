#pragma once
// How a test reaches a window's controls when it does not go the user's way: by the control's
// name (its objectName, the name the window gives it), never through a member of the window.
//
// namedControl: the control `name` below `root`. A window that builds a tab page only when the
// page is first shown (the filter tab) has its pages shown in turn first, as a user brings each
// into sight (and the pages it stands on itself, as the filter tab on the main window's pages);
// the pages that were current are current again afterwards, and a window that was hidden is
// hidden again.
//
// mainPages: the main window's page control PageCtr_Main (its sheets TabS_Main1 … TabS_Main8).
//
// withContextMenu: the context menu of a widget opened as a right click opens it; `use` gets the
// menu that pops up (nullptr when none does) while it is open, and the menu is closed afterwards.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

template <class T = QWidget>
T* namedControl(QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (T* found = root->findChild<T*>(name))
        return found;
    const QList<QTabWidget*> pageControls = root->findChildren<QTabWidget*>();
    if (pageControls.isEmpty())
        return nullptr;
    QWidget* window = root->window();
    const bool hidden = !window->isVisible();
    if (hidden)
        window->show();
    // The pages `root` stands on are brought into sight, outermost first.
    std::vector<std::pair<QTabWidget*, int>> outer;   // a page control above root and its current page
    for (QWidget* child = root; child != window; child = child->parentWidget())
        if (auto* tabs = child->parentWidget() ? qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget()) : nullptr)
            if (const int i = tabs->indexOf(child); i >= 0) {
                outer.emplace_back(tabs, tabs->currentIndex());
                tabs->setCurrentIndex(i);
            }
    for (QTabWidget* tabs : pageControls) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
        tabs->setCurrentIndex(current);
    }
    for (auto it = outer.rbegin(); it != outer.rend(); ++it)
        it->first->setCurrentIndex(it->second);
    if (hidden)
        window->hide();
    return root->findChild<T*>(name);
}

inline QTabWidget* mainPages(const QWidget& mainWindow)
{
    return mainWindow.findChild<QTabWidget*>(QStringLiteral("PageCtr_Main"));
}

inline void withContextMenu(QWidget* w, const std::function<void(QMenu*)>& use)
{
    QTimer whileOpen;
    whileOpen.setSingleShot(true);
    bool used = false;
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
        used = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        use(menu);
        if (menu)
            menu->close();
    });
    whileOpen.start(0);
    const QPoint at = w->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
    if (!used) {   // no menu ran its own loop: the timer fires here
        QCoreApplication::processEvents();
        if (!used) {
            whileOpen.stop();
            use(nullptr);
        }
    }
}
