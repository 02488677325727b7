#pragma once
// The X atom of a name (XCB_ATOM_NONE where the server gives none), for tests that ask an X
// server about windows through xcb.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

inline xcb_atom_t XcbAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}
