#pragma once
// A command that two menus list, each under a name of its own (投注管理's 删除, Menu_CastListDelete,
// beside the bet list's popup 删除, PopM_Delete): the second item is an action of its own, named
// `name`, with the first one's caption, tooltip and key. The two share what they do, not their
// state: the owner connects the twin to the command the first one runs, and switches each item
// where its own rules say (the twin starts as the first one stands). The key keeps the first
// one's context: a key bound to a control (the bet list) stays bound to it, and the second item's
// key works only inside the menu it stands in, so no key is ever claimed twice in one place.
#include <QAction>

inline QAction* MenuTwin(const QAction* first, const QString& name, QObject* parent)
{
    auto* twin = new QAction(first->text(), parent);
    twin->setObjectName(name);
    twin->setToolTip(first->toolTip());
    twin->setShortcut(first->shortcut());
    twin->setShortcutContext(first->shortcutContext());
    twin->setEnabled(first->isEnabled());
    return twin;
}
