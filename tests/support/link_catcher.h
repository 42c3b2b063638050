#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <string>
#include <vector>

// Takes the addresses that the program hands to the desktop's browser, so that no browser starts
// in a test, and keeps them in the order opened.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    explicit LinkCatcher(QStringList schemes = {QStringLiteral("http"), QStringLiteral("https")});
    ~LinkCatcher() override;
    LinkCatcher(const LinkCatcher&) = delete;
    LinkCatcher& operator=(const LinkCatcher&) = delete;

    const std::vector<std::string>& Opened() const { return opened_; }
    // From now on every open fails, as on a desktop without a browser: Qt reports an open as
    // failed when the handler it was given cannot be called.
    void FailEveryOpen();

    Q_INVOKABLE void Open(const QUrl& url);

private:
    QStringList schemes_;
    std::vector<std::string> opened_;
};
