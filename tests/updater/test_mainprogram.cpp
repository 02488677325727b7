/*
 * These tests check how a running main program is recognised: by the caption of a top-level X11
 * window or by its single-instance socket. The first test opens windows on a private X server and
 * asks both X11WindowWithCaption, which is given the display, and MainProgramRunning, which finds
 * it through DISPLAY. The second takes DISPLAY away so that only the socket can answer. DISPLAY
 * belongs to the whole process, so a scoped object changes it and puts it back.
 */
#include "updater/MainProgram.h"

#include "platform/Shell.h"
#include "tests/support/listening_socket.h"
#include "tests/support/xcb_atom.h"
#include "tests/support/xvfb_server.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Restores DISPLAY when it goes.
class DisplayVariable {
public:
    // The old value is read before the body changes it. A null value removes the variable, whereas
    // an empty one that is not null sets it to empty.
    explicit DisplayVariable(const QByteArray& value) : old_(qgetenv("DISPLAY")), had_(qEnvironmentVariableIsSet("DISPLAY"))
    {
        if (value.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", value);
    }
    ~DisplayVariable()
    {
        // qgetenv gives an empty result both for a missing and for an empty variable, so had_ is
        // needed to tell them apart.
        if (had_)
            qputenv("DISPLAY", old_);
        else
            qunsetenv("DISPLAY");
    }

private:
    QByteArray old_;
    bool had_;
};

}   // namespace

TEST(MainProgram, ATopLevelWindowWithTheMainCaptionMeansItRuns)
{
    XvfbServer server;
    if (server.problem())
        GTEST_SKIP() << server.problem();
    const QByteArray display = QByteArray::fromStdString(server.display());
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    // Taken over before the error check, because xcb_connect returns an object even when it fails,
    // and that too must be disconnected.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> hold(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t netName = XcbAtom(c, "_NET_WM_NAME"), utf8 = XcbAtom(c, "UTF8_STRING");
    // The process id keeps the caption, and the socket name made from it, apart from a real
    // program or another test run.
    const QString caption = QStringLiteral("Corvane - test-%1").arg(QCoreApplication::applicationPid());

    enum Where { TopLevel, Child };
    const struct {
        const char* what;
        Where where;
        xcb_atom_t property, type;
        QByteArray name;
        bool running;
    } cases[] = {
        {"_NET_WM_NAME", TopLevel, netName, utf8, caption.toUtf8(), true},
        {"WM_NAME as UTF8_STRING", TopLevel, XCB_ATOM_WM_NAME, utf8, caption.toUtf8(), true},
        {"WM_NAME as STRING", TopLevel, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, caption.toLatin1(), true},
        {"another caption", TopLevel, netName, utf8, caption.toUtf8() + " - 在线更新", false},
        {"a window inside another", Child, netName, utf8, caption.toUtf8(), false},
    };
    for (const auto& k : cases) {
        const xcb_window_t top = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, top, screen->root, 0, 0, 100, 80, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        xcb_window_t named = top;
        if (k.where == Child) {
            named = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, named, top, 0, 0, 50, 40, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              screen->root_visual, 0, nullptr);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, named, k.property, k.type, 8, uint32_t(k.name.size()), k.name.constData());
        xcb_map_window(c, top);
        // The server handles a connection's requests in order, so once this reply is here the
        // window and its property exist. Without the wait, a lookup over another connection could
        // come too early.
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));   // the server has it all
        EXPECT_EQ(X11WindowWithCaption(caption, display), k.running) << k.what;
        {
            // Through DISPLAY, as the updater looks, with no single-instance socket.
            const DisplayVariable variable(display);
            EXPECT_EQ(MainProgramRunning(caption), k.running) << k.what;
        }
        // Destroying the outer window also destroys the one inside it, so both kinds of case are
        // cleaned up here.
        xcb_destroy_window(c, top);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        EXPECT_FALSE(X11WindowWithCaption(caption, display)) << k.what << ": closed";
    }
}

TEST(MainProgram, WithoutADisplayTheSocketAloneSpeaks)
{
    // A null value removes DISPLAY for the whole test.
    const DisplayVariable none{QByteArray()};
    const QString caption = QStringLiteral("Corvane - no display %1").arg(QCoreApplication::applicationPid());
    EXPECT_FALSE(X11WindowWithCaption(caption));
    EXPECT_FALSE(MainProgramRunning(caption));
    // A listener on the socket name is enough to count as running, even though no window can be
    // found. Once it is closed, the answer must be no again.
    SilentListener hung(SingleInstance::serverName(caption), 4);
    ASSERT_TRUE(hung.ok());
    EXPECT_TRUE(MainProgramRunning(caption));
    hung.close();
    EXPECT_FALSE(MainProgramRunning(caption));
}
