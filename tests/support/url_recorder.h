#pragma once
// Catches the addresses the program hands to the user's browser or mail program, so no test
// opens one for real.
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList opened;
    UrlRecorder();
    ~UrlRecorder() override;
public slots:
    void open(const QUrl& url);
};
