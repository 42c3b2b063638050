// Not a test: writes pictures of the screens at the pages where their texts take the most room,
// so that a person can check that every text stands whole inside its control.
//   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy screen-gallery <output-directory>
#include "app/startup_steps.h"
#include "platform/platform_services.h"
#include "platform/toolkit_testing.h"
#include "tests/gallery/gallery.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString outputDirectory;

} // namespace

void Save(const QString& name) {
    QWidget* window = FindWindowWidget(1);
    QPixmap picture = window->grab();
    // A dropped list is a window of its own; it is drawn where it stands over the screen window.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        const QRect dropped(window->mapFromGlobal(popup->pos()), popup->size());
        QPixmap both(picture.rect().united(dropped).size());
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, picture);
        painter.drawPixmap(dropped.topLeft(), popup->grab());
        painter.end();
        picture = both;
    }
    picture.save(outputDirectory + '/' + name + ".png");
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    outputDirectory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    StartPlatformServices();
    QDir().mkpath(outputDirectory);
    if (!PrepareScreens()) {
        return 1;
    }
    return RUN_ALL_TESTS();
}
