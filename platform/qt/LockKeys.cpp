/*
 * Reads the lock keys' toggle state by a route picked at compile time: Win32 key state, XKB
 * indicators on X11, or no answer. The X11 route looks up its functions and atoms once, then
 * queries the indicators on each call. If that setup fails, it keeps returning nothing.
 */
#include "platform/qt/LockKeys.h"

#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif QT_CONFIG(xcb)
#include <QLibrary>
#endif

#if defined(Q_OS_WIN)

std::optional<LockKeyState> ReadLockKeys() {
    LockKeyState state;
    // The low bit of GetKeyState is the toggle; the high bit tells whether the key is held down.
    state.capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    state.numLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    state.scrollLock = (GetKeyState(VK_SCROLL) & 1) != 0;
    return state;
}

#elif QT_CONFIG(xcb)

namespace {

// XKB through libX11, looked up at run time so that the program needs no X11 headers or link
// and still runs where there is no X server (Wayland, offscreen).
using Atom = unsigned long;
using XInternAtomFn = Atom (*)(Display*, const char*, int);
using XkbGetNamedIndicatorFn = int (*)(Display*, Atom, int*, int*, void*, int*);

struct XkbIndicators {
    Display* display = nullptr;
    XkbGetNamedIndicatorFn getNamedIndicator = nullptr;
    Atom caps = 0;
    Atom num = 0;
    Atom scroll = 0;

    XkbIndicators() {
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->display()) return;
        QLibrary library(QStringLiteral("X11"), 6);
        auto internAtom = reinterpret_cast<XInternAtomFn>(library.resolve("XInternAtom"));
        getNamedIndicator =
            reinterpret_cast<XkbGetNamedIndicatorFn>(library.resolve("XkbGetNamedIndicator"));
        if (!internAtom || !getNamedIndicator) return;
        // Set only once both functions are found, since ReadLockKeys takes a non-null display to
        // mean that Read may be called.
        display = x11->display();
        caps = internAtom(display, "Caps Lock", 0);
        num = internAtom(display, "Num Lock", 0);
        scroll = internAtom(display, "Scroll Lock", 0);
    }

    bool Read(Atom name) const {
        int on = 0;
        // A zero return, as for an indicator the keyboard lacks, counts as off.
        return getNamedIndicator(display, name, nullptr, &on, nullptr, nullptr) && on;
    }
};

}  // namespace

std::optional<LockKeyState> ReadLockKeys() {
    // Built on the first call and never retried, so a call made before QGuiApplication exists
    // yields nothing for the rest of the run.
    static const XkbIndicators xkb;
    if (!xkb.display) return std::nullopt;
    LockKeyState state;
    state.capsLock = xkb.Read(xkb.caps);
    state.numLock = xkb.Read(xkb.num);
    state.scrollLock = xkb.Read(xkb.scroll);
    return state;
}

#else

std::optional<LockKeyState> ReadLockKeys() {
    return std::nullopt;
}

#endif
