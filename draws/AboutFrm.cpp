#include "draws/AboutFrm.h"

#include "draws/Settings.h"

#include "platform/AppError.h"
#include "platform/Shell.h"

#include "corvane_config.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The product logo, 200 x 80.
QPixmap productLogo()
{
    QPixmap pm(200, 80);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 200, 80);
    g.setColorAt(0, QColor(0xC0, 0x10, 0x20));
    g.setColorAt(1, QColor(0x20, 0x40, 0xB0));
    p.fillRect(pm.rect(), g);
    QFont f = p.font();
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("Corvane"));
    return pm;
}

QLabel* linkLabel(const QString& text, const QString& hint, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setCursor(Qt::PointingHandCursor);
    l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    l->setToolTip(hint);
    return l;
}

} // namespace

TaboutFrm::TaboutFrm(QWidget* owner)
    : QDialog(owner, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("关于《Corvane》"));
    setWindowModality(Qt::WindowModal);
    auto* lay = new QVBoxLayout(this);
    img1 = new QLabel(this);
    img1->setPixmap(productLogo());
    img1->setAlignment(Qt::AlignCenter);
    lay->addWidget(img1);
    LB_Name = new QLabel(QStringLiteral("软件名称：《Corvane》"), this);
    LB_Ver = linkLabel(QStringLiteral("软件版本：") + GetVersionText(), QStringLiteral("点击查看软件更新历史"), this);
    LB_Support = new QLabel(QStringLiteral("技术支持："), this);
    LB_Mail = linkLabel(QStringLiteral(CORVANE_SUPPORT_MAIL), QStringLiteral("通过E-mail联系作者寻求技术支持！"), this);
    LB_QQ = linkLabel(QStringLiteral("QQ") + QStringLiteral(CORVANE_SUPPORT_QQ),
                      QStringLiteral("通过QQ联系软件作者寻求技术支持！\n\n前提是你必须已经安装了QQ或TM软件并登陆。"), this);
    for (QLabel* l : {LB_Name, LB_Ver, LB_Support, LB_Mail, LB_QQ})
        lay->addWidget(l);
    for (QLabel* l : {LB_Ver, LB_Mail, LB_QQ})
        l->installEventFilter(this);
    Btn_OK = new QPushButton(QStringLiteral("确定"), this);
    lay->addWidget(Btn_OK, 0, Qt::AlignHCenter);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::close);
    setFixedSize(std::max(228, sizeHint().width()), std::max(245, sizeHint().height()));
    if (owner)
        move(owner->geometry().center() - rect().center());
}

bool TaboutFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == LB_Ver)
            guarded([this] { LB_VerClick(); });
        else if (watched == LB_Mail)
            guarded([this] { LB_MailClick(); });
        else if (watched == LB_QQ)
            guarded([this] { LB_QQClick(); });
    }
    return QDialog::eventFilter(watched, event);
}

void TaboutFrm::LB_VerClick()
{
    shellOpenUrl(QStringLiteral(CORVANE_URL_HISTORY));
}

void TaboutFrm::LB_MailClick()
{
    shellOpenUrl(QStringLiteral("mailto:") + QStringLiteral(CORVANE_SUPPORT_MAIL));
}

void TaboutFrm::LB_QQClick()
{
    shellOpenUrl(QStringLiteral(CORVANE_URL_QQ_CONTACT).arg(QStringLiteral(CORVANE_SUPPORT_QQ)));
}

TaboutFrm* OpenAboutWindow(QWidget* owner)
{
    auto* w = new TaboutFrm(owner);
    w->show();
    return w;
}
