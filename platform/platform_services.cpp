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

namespace {

char programName[] = "kellvarn-trainer";
char* programArguments[] = {programName, nullptr};
int programArgumentCount = 1;

} // namespace

void StartPlatformServices() {
    if (qApp != nullptr) {
        return;
    }
    auto* application = new ProgramApplication(programArgumentCount, programArguments);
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
