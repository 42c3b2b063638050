#include "tests/support/link_catcher.h"

#include <QDesktopServices>

LinkCatcher::LinkCatcher(QStringList schemes) : schemes_(std::move(schemes)) {
    for (const QString& scheme : schemes_) {
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
}

LinkCatcher::~LinkCatcher() {
    for (const QString& scheme : schemes_) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void LinkCatcher::FailEveryOpen() {
    for (const QString& scheme : schemes_) {
        QDesktopServices::setUrlHandler(scheme, this, "NoSuchHandler");
    }
}

void LinkCatcher::Open(const QUrl& url) {
    opened_.push_back(url.toString().toStdString());
}
