/*
 * Answers whether minimized windows can be brought back by the window manager. An answer set by
 * setRestoresMinimizedWindows wins; otherwise Wayland counts as yes, and on X11 the root window's
 * properties are queried through Qt's own connection. Each question without a set answer is asked
 * afresh, so a window manager started later is noticed.
 */
#include "platform/WindowSystem.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace WindowSystem
{

namespace
{

// Empty means the system is asked; setting it back to empty ends the override.
std::optional<bool> g_restoresMinimized;

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 lets the server create an unknown name, so XCB_ATOM_NONE comes back only when the
    // request fails. Replies are allocated with malloc, hence free as the deleter.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(c, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    // Only the first screen of the connection is considered.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : 0;
}

// The atoms the window manager lists in _NET_SUPPORTED; empty when no
// window manager has announced itself.
QList<xcb_atom_t> supportedAtoms(xcb_connection_t *c)
{
    const xcb_window_t root = rootWindow(c);
    const xcb_get_property_cookie_t check
        = xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> wm(xcb_get_property_reply(c, check, nullptr), &free);
    // An absent property still gives a reply, but with length 0, so the length must be tested as
    // well as the pointer.
    if (!wm || xcb_get_property_value_length(wm.get()) < int(sizeof(xcb_window_t)))
        return {};
    // The length is counted in units of four bytes, so at most 4096 atoms are fetched.
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(c, cookie, nullptr), &free);
    if (!reply)
        return {};
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 240 bytes make 60 atoms. The list copies them before the reply
    // is freed.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return QList<xcb_atom_t>(atoms, atoms + count);
}

} // namespace

bool restoresMinimizedWindows()
{
    if (g_restoresMinimized)
        return *g_restoresMinimized;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true; // the compositor is the window manager
    xcb_connection_t *c = x11Connection();
    if (!c)
        return false;
    const QList<xcb_atom_t> supported = supportedAtoms(c);
    return supported.contains(atom(c, "_NET_WM_STATE_HIDDEN")) || supported.contains(atom(c, "_NET_CLIENT_LIST"));
}

void setRestoresMinimizedWindows(std::optional<bool> answer)
{
    g_restoresMinimized = answer;
}

} // namespace WindowSystem
