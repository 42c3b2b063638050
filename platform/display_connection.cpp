/*
 * Probes the window systems named in the environment before Qt starts, by opening and at once
 * closing a connection to an X server or a Wayland compositor. With QT_QPA_PLATFORM set, its
 * listed platforms are probed in turn and no platform name is returned; otherwise DISPLAY is tried
 * before WAYLAND_DISPLAY and the first that answers names the platform.
 */
#include "platform/display_connection.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <wayland-client.h>
#include <xcb/xcb.h>

namespace {

constexpr std::string_view X11_PLATFORM = "xcb";
constexpr std::string_view WAYLAND_PLATFORM = "wayland";

// An unset variable and an empty one both read as empty.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

bool XServerAnswers() {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    // xcb_connect returns a connection even on failure, so its error state, not null, tells
    // whether the server answered; the unique_ptr disconnects either way.
    return xcb_connection_has_error(connection.get()) == 0;
}

bool WaylandCompositorAnswers() {
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                                wl_display_disconnect);
    return display != nullptr;
}

// Offscreen, VNC and the framebuffer platforms have nothing to ask before Qt starts.
bool PlatformAnswers(std::string_view name) {
    if (name == X11_PLATFORM) {
        return XServerAnswers();
    }
    if (name.starts_with(WAYLAND_PLATFORM)) {
        return WaylandCompositorAnswers();
    }
    // Any other nonempty name counts as answering; an empty entry, as from a trailing ";", does
    // not.
    return !name.empty();
}

// Qt tries the platforms of a list such as "wayland;xcb" in turn, each name perhaps followed by
// options after a colon; Wayland comes in several flavours ("wayland-egl").
bool AnyPlatformAnswers(std::string_view list) {
    while (!list.empty()) {
        const std::string_view entry = list.substr(0, list.find(';'));
        // Drops the entry and its semicolon; the last entry has none, so min stops at the list's
        // end. E.g. "wayland:opt;xcb" probes "wayland", then "xcb".
        list.remove_prefix(std::min(list.size(), entry.size() + 1));
        if (PlatformAnswers(entry.substr(0, entry.find(':')))) {
            return true;
        }
    }
    return false;
}

} // namespace

DisplayChoice FindReachableDisplay() {
    const std::string_view named = Variable("QT_QPA_PLATFORM");
    if (!named.empty()) {
        return {AnyPlatformAnswers(named) ? DisplayReach::Reachable : DisplayReach::NoAnswer, {}};
    }
    const bool x11Named = !Variable("DISPLAY").empty();
    const bool waylandNamed = !Variable("WAYLAND_DISPLAY").empty();
    if (x11Named && XServerAnswers()) {
        return {DisplayReach::Reachable, std::string(X11_PLATFORM)};
    }
    if (waylandNamed && WaylandCompositorAnswers()) {
        return {DisplayReach::Reachable, std::string(WAYLAND_PLATFORM)};
    }
    // NoneNamed only when neither variable is set.
    return {x11Named || waylandNamed ? DisplayReach::NoAnswer : DisplayReach::NoneNamed, {}};
}
