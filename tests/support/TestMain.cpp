#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>

namespace
{
// A bare virtual display has no window manager, so the atoms that a desktop's
// window manager would have created are missing, and JUCE would set window
// properties with a null atom. Creating them first gives the display what a
// real desktop has.
void addWindowManagerAtoms()
{
    static ::Display* display = XOpenDisplay (nullptr); // held open, so the atoms stay

    if (display == nullptr)
        return;

    const char* names[] { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                          "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_DIALOG",
                          "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FULLSCREEN", "_NET_FRAME_EXTENTS",
                          "_NET_WORKAREA", "_MOTIF_WM_HINTS", "_WIN_HINTS", "KWM_WIN_DECORATION",
                          "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE",
                          "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE",
                          "_NET_WM_ACTION_MOVE", "_NET_WM_MOVERESIZE", "_NET_WM_STATE_SKIP_TASKBAR",
                          "_NET_WM_STATE_ABOVE", "_NET_WM_NAME", "_NET_WM_ICON" };

    for (auto* name : names)
        XInternAtom (display, name, False);

    XSync (display, False);
}

// JUCE sets an X error handler in its own applications only, so the tests would
// run with Xlib's default one, which ends the process. On the shared virtual
// display another test's window can go between JUCE asking which window has the
// focus and asking for that window's parents. JUCE's own handler ignores such
// an error, and so does this one.
int ignoreXError (::Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

// Every test runs on JUCE's message thread, as a host's editor and state
// calls do; the GUI tests need a display (the test command starts Xvfb).
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    XSetErrorHandler (ignoreXError);
    addWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
