#include "platform/shell_open.h"
#include "tests/support/link_catcher.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ShellOpen, HandsWebAddressesToTheBrowserUnchanged) {
    LinkCatcher browser;
    const std::vector<std::string> addresses{"https://www.halvorin.example/outlet/",
                                             "http://www.uferplausch.example/?thema=hecht#neu"};
    for (const std::string& address : addresses) {
        EXPECT_TRUE(OpenWithShell(address)) << address;
    }
    EXPECT_EQ(browser.Opened(), addresses);
}

TEST(ShellOpen, RefusesEverythingButAWebAddressWithAHost) {
    // A handler for every scheme tried, so that anything let through would show here.
    LinkCatcher desktop({"http", "https", "file", "ftp", "mailto", "javascript", "smb"});
    const char* const refused[] = {
        "",
        "www.halvorin.example",
        "file:///etc/passwd",
        "ftp://ftp.halvorin.example/",
        "mailto:info@halvorin.example",
        "javascript:alert(1)",
        "smb://halvorin.example/share",
        "https://",
        "https:///pfad",
        "https://www.halvorin.example/leer zeichen",
    };
    for (const char* address : refused) {
        EXPECT_FALSE(OpenWithShell(address)) << address;
    }
    EXPECT_TRUE(desktop.Opened().empty());
}

TEST(ShellOpen, ReportsAFailedOpen) {
    LinkCatcher browser;
    browser.FailEveryOpen();
    EXPECT_FALSE(OpenWithShell("https://www.halvorin.example/"));
}

} // namespace
