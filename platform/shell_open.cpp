#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenWithShell(const std::string& webAddress) {
    const QUrl url(QString::fromStdString(webAddress), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
        url.host().isEmpty()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}
