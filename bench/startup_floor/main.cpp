// The floor of the start-up benchmark: a minimal Qt widgets window showing a Chinese label (so a
// CJK font is loaded, as any Chinese program must). Built on Qt Widgets alone, in Release.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel w(QString::fromUtf8("开奖号码 投注过滤 号码分析"));
    w.setWindowTitle(QStringLiteral("HelloFloor"));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
