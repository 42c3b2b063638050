// Whether a display answers is asked before Qt starts; the toolkit then starts on the platform
// that answered, or the program says there is none.
#include "platform/display_connection.h"

#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Nothing listens on this X display, and no socket of this name is in the runtime folder.
constexpr const char* SILENT_X_DISPLAY = ":849";
constexpr const char* MISSING_WAYLAND_SOCKET = "no-compositor-here";
// A socket that accepts connections is all a Wayland client sees of a compositor when connecting.
constexpr const char* LISTENING_WAYLAND_SOCKET = "compositor";

constexpr std::array<const char*, 4> DISPLAY_VARIABLES{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                                       "XDG_RUNTIME_DIR"};

void SetOrUnset(const char* name, const char* value) {
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
}

class DisplayConnection : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : DISPLAY_VARIABLES) {
            const char* value = std::getenv(name);
            saved_[name] = value == nullptr ? std::nullopt : std::optional<std::string>(value);
            unsetenv(name);
        }
        ASSERT_TRUE(runtimeFolder_.isValid());
        setenv("XDG_RUNTIME_DIR", runtimeFolder_.path().toLocal8Bit().constData(), 1);
        ListenAsCompositor();
    }
    void TearDown() override {
        if (compositor_ >= 0) {
            close(compositor_);
        }
        for (const auto& [name, value] : saved_) {
            SetOrUnset(name.c_str(), value ? value->c_str() : nullptr);
        }
    }

    // What the environment held before the test; the display of an X server run is among it.
    std::optional<std::string> Saved(const char* name) const { return saved_.at(name); }

private:
    void ListenAsCompositor() {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = runtimeFolder_.filePath(LISTENING_WAYLAND_SOCKET).toStdString();
        ASSERT_LT(path.size(), sizeof(address.sun_path));
        path.copy(address.sun_path, path.size());
        compositor_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(compositor_, 0);
        ASSERT_EQ(bind(compositor_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(listen(compositor_, 4), 0);
    }

    std::map<std::string, std::optional<std::string>> saved_;
    QTemporaryDir runtimeFolder_;
    int compositor_ = -1;
};

struct DisplayCase {
    const char* name;
    const char* qtPlatform;
    const char* x11Display;
    const char* waylandDisplay;
    DisplayReach reach;
    const char* platform;
};

class DisplayCases : public DisplayConnection, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayCases, ChooseThePlatformThatAnswers) {
    const DisplayCase& given = GetParam();
    SetOrUnset("QT_QPA_PLATFORM", given.qtPlatform);
    SetOrUnset("DISPLAY", given.x11Display);
    SetOrUnset("WAYLAND_DISPLAY", given.waylandDisplay);
    const DisplayChoice choice = FindReachableDisplay();
    EXPECT_EQ(choice.reach, given.reach);
    EXPECT_EQ(choice.platform, given.platform);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCases,
    ::testing::Values(
        DisplayCase{"NothingNamed", nullptr, nullptr, nullptr, DisplayReach::NoneNamed, ""},
        DisplayCase{"EmptyNames", "", "", "", DisplayReach::NoneNamed, ""},
        DisplayCase{"SilentXServer", nullptr, SILENT_X_DISPLAY, nullptr, DisplayReach::NoAnswer, ""},
        DisplayCase{"MissingWaylandSocket", nullptr, nullptr, MISSING_WAYLAND_SOCKET, DisplayReach::NoAnswer,
                    ""},
        DisplayCase{"SilentXServerAndMissingWaylandSocket", nullptr, SILENT_X_DISPLAY, MISSING_WAYLAND_SOCKET,
                    DisplayReach::NoAnswer, ""},
        DisplayCase{"WaylandOnly", nullptr, nullptr, LISTENING_WAYLAND_SOCKET, DisplayReach::Reachable,
                    "wayland"},
        DisplayCase{"WaylandWhenTheXServerIsSilent", nullptr, SILENT_X_DISPLAY, LISTENING_WAYLAND_SOCKET,
                    DisplayReach::Reachable, "wayland"},
        // A platform named to Qt is Qt's to start; only whether it can answer is asked.
        DisplayCase{"OffscreenNamedToQt", "offscreen", nullptr, nullptr, DisplayReach::Reachable, ""},
        DisplayCase{"SilentXcbNamedToQtThoughWaylandListens", "xcb", SILENT_X_DISPLAY,
                    LISTENING_WAYLAND_SOCKET, DisplayReach::NoAnswer, ""},
        DisplayCase{"ListNamedToQtFallsBackToWayland", "xcb;wayland-egl:option", SILENT_X_DISPLAY,
                    LISTENING_WAYLAND_SOCKET, DisplayReach::Reachable, ""},
        DisplayCase{"WaylandNamedToQtWithoutItsSocket", "wayland", nullptr, MISSING_WAYLAND_SOCKET,
                    DisplayReach::NoAnswer, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayConnection, AnXServerThatAnswersComesBeforeWayland) {
    const std::optional<std::string> display = Saved("DISPLAY");
    if (!display || display->empty()) {
        GTEST_SKIP() << "no X server in this run (scripts/run-tests-on-x-server.sh gives one)";
    }
    setenv("DISPLAY", display->c_str(), 1);
    setenv("WAYLAND_DISPLAY", LISTENING_WAYLAND_SOCKET, 1);
    const DisplayChoice choice = FindReachableDisplay();
    EXPECT_EQ(choice.reach, DisplayReach::Reachable);
    EXPECT_EQ(choice.platform, "xcb");
}

} // namespace
