/*
 * Finds out whether a program with a given caption is running. MainProgramRunning asks
 * SingleInstance first and searches the X11 windows only if that says no. The search connects to
 * the display, gathers the windows of each screen and compares their titles with the caption.
 * Without a display or a connection the search answers false.
 */
#include "updater/MainProgram.h"

#include "platform/Shell.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 1 asks only for an atom that already exists. An unknown name gives XCB_ATOM_NONE, which
    // property and windowList take as nothing to read.
    const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(name)), name), nullptr),
                                           &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The text of a window's property, up to 64 KB; empty when it has none.
QByteArray property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t* type = nullptr)
{
    if (name == XCB_ATOM_NONE)
        return {};
    const Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 16384), nullptr), &std::free);
    // A window may close between being listed and being read; its request then has no reply and
    // counts as having no text.
    if (!r || r->format != 8)
        return {};
    if (type)
        *type = r->type;
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
}

std::vector<xcb_window_t> windowList(xcb_connection_t* c, xcb_window_t root, xcb_atom_t clientList)
{
    std::vector<xcb_window_t> windows;
    if (clientList != XCB_ATOM_NONE) {
        const Reply<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c, xcb_get_property(c, 0, root, clientList, XCB_ATOM_WINDOW, 0, 65536), nullptr), &std::free);
        if (r && r->format == 32) {
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
            // The length is in bytes and an id takes four, so 12 bytes are 3 windows. The ids are
            // copied because the reply is freed at the end of this block.
            windows.assign(ids, ids + xcb_get_property_value_length(r.get()) / 4);
        }
    }
    // The root's children are added for displays without a client list. A window can appear twice,
    // which only repeats a comparison.
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        windows.insert(windows.end(), children, children + xcb_query_tree_children_length(tree.get()));
    }
    return windows;
}

}   // namespace

bool X11WindowWithCaption(const QString& caption, const QByteArray& display)
{
    const QByteArray name = display.isEmpty() ? qgetenv("DISPLAY") : display;
    if (name.isEmpty())
        return false;
    xcb_connection_t* c = xcb_connect(name.constData(), nullptr);
    // A failed connection must be released as well, so the holder comes before the error check.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> hold(c, &xcb_disconnect);
    if (!c || xcb_connection_has_error(c))
        return false;
    const xcb_atom_t clientList = atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const QByteArray wanted = caption.toUtf8();
    for (xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem; xcb_screen_next(&s)) {
        for (const xcb_window_t w : windowList(c, s.data->root, clientList)) {
            if (property(c, w, netName) == wanted)
                return true;
            xcb_atom_t type = XCB_ATOM_NONE;
            const QByteArray old = property(c, w, XCB_ATOM_WM_NAME, &type);
            // Titles not marked UTF8_STRING are read as Latin-1: "é" stored as the byte E9 matches
            // the caption, though its UTF-8 form is C3 A9.
            if (!old.isEmpty() && (type == utf8 ? old == wanted : QString::fromLatin1(old) == caption))
                return true;
        }
    }
    return false;
}

bool MainProgramRunning(const QString& caption)
{
    return SingleInstance::isRunning(caption) || X11WindowWithCaption(caption);
}
