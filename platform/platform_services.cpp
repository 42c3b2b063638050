#include "platform/platform_services.h"

#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/program_application.h"
#include "platform/program_style.h"
#include "platform/sound_output.h"
#include "platform/toolkit_state.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>

namespace {

char programName[] = "kellvarn-trainer";
char platformOption[] = "-platform";
// Empty: Qt picks the platform itself, as told by QT_QPA_PLATFORM.
std::string selectedPlatform;

} // namespace

DisplayReach SelectReachableDisplay() {
    DisplayChoice choice = FindReachableDisplay();
    selectedPlatform = std::move(choice.platform);
    return choice.reach;
}

void StartPlatformServices() {
    if (qApp != nullptr) {
        return;
    }
    // Qt keeps using the arguments for as long as the application lives.
    static std::vector<char*> arguments;
    static int argumentCount = 0;
    arguments = {programName};
    if (!selectedPlatform.empty()) {
        arguments.insert(arguments.end(), {platformOption, selectedPlatform.data()});
    }
    argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    auto* application = new ProgramApplication(argumentCount, arguments.data());
    QApplication::setStyle(new ProgramStyle);
    application->setQuitOnLastWindowClosed(false);
}

void SetProgramIcon(const unsigned char* png, std::size_t size) {
    QImage icon;
    if (icon.loadFromData(png, static_cast<int>(size), "PNG")) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
}

void ShutDownLibraries() {
    CloseSoundOutput();
    ReleasePictures();
    RemoveAllWindowsAndControls();
    ReleaseFonts();
    delete qApp;
}
