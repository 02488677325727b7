/*
 * Builds the about dialog and turns three of its labels into links. The constructor lays out the
 * labels from the contacts it is given and installs the dialog as their event filter; a mouse
 * release on one of them then reaches eventFilter, which runs the matching click handler. The
 * handlers read the same contacts_ that decided which labels are visible, and pass a web page to
 * OpenMakerPage or a mailto address to shellOpenUrl.
 */
#include "draws/AboutFrm.h"

#include "draws/Settings.h"

#include "platform/AppError.h"
#include "platform/Shell.h"
#include "platform/WindowPlace.h"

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
// Drawn at the given device pixel ratio, so that it stays sharp at any scale.
QPixmap productLogo(qreal pixelRatio)
{
    const QRect logo(0, 0, 200, 80);
    // The pixmap is sized in device pixels: at a ratio of 1.5 it is 300 x 120, while all drawing
    // below still uses 200 x 80.
    QPixmap pm(logo.size() * pixelRatio);
    pm.setDevicePixelRatio(pixelRatio);   // the painter draws in the logo's own pixels
    QPainter p(&pm);
    QLinearGradient g(0, 0, 200, 80);
    g.setColorAt(0, QColor(0xC0, 0x10, 0x20));
    g.setColorAt(1, QColor(0x20, 0x40, 0xB0));
    // A new QPixmap has undefined content; the gradient covers the whole of it.
    p.fillRect(logo, g);
    QFont f = p.font();
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(logo, Qt::AlignCenter, QStringLiteral("Corvane"));
    return pm;
}

// Gives a label only the look of a link. A QLabel has no clicked signal, so the caller must also
// install the event filter.
QLabel* linkLabel(const QString& text, const QString& hint, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setCursor(Qt::PointingHandCursor);
    l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    l->setToolTip(hint);
    return l;
}

} // namespace

// Trimming makes a setting of blanks count as not set, since the window tests these texts with
// isEmpty().
MakerContacts MakerContacts::built()
{
    return {QStringLiteral(CORVANE_URL_HISTORY).trimmed(), QStringLiteral(CORVANE_SUPPORT_MAIL).trimmed(),
            QStringLiteral(CORVANE_SUPPORT_QQ).trimmed(), QStringLiteral(CORVANE_URL_QQ_CONTACT).trimmed()};
}

TaboutFrm::TaboutFrm(QWidget* owner, const MakerContacts& contacts)
    : QDialog(owner, Qt::Tool), contacts_(contacts)
{
    // The dialog deletes itself when closed, so it must be created with new and no pointer to it
    // may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("aboutFrm"));
    setWindowTitle(QStringLiteral("关于《Corvane》"));
    setWindowModality(Qt::WindowModal);
    auto* lay = new QVBoxLayout(this);
    img1 = new QLabel(this);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setPixmap(productLogo(img1->devicePixelRatioF()));
    img1->setAlignment(Qt::AlignCenter);
    lay->addWidget(img1);
    LB_Name = new QLabel(QStringLiteral("软件名称：《Corvane》"), this);
    LB_Name->setObjectName(QStringLiteral("LB_Name"));
    LB_Ver = linkLabel(QStringLiteral("软件版本：") + GetVersionText(), QStringLiteral("点击查看软件更新历史"), this);
    LB_Ver->setObjectName(QStringLiteral("LB_Ver"));
    const bool noContact = contacts_.mail.isEmpty() && contacts_.qq.isEmpty();
    LB_Support = new QLabel(noContact ? QStringLiteral("技术支持：未设置") : QStringLiteral("技术支持："), this);
    LB_Support->setObjectName(QStringLiteral("LB_Support"));
    LB_Mail = linkLabel(contacts_.mail, QStringLiteral("通过E-mail联系作者寻求技术支持！"), this);
    LB_Mail->setObjectName(QStringLiteral("LB_Mail"));
    LB_QQ = linkLabel(QStringLiteral("QQ") + contacts_.qq,
                      QStringLiteral("通过QQ联系软件作者寻求技术支持！\n\n前提是你必须已经安装了QQ或TM软件并登陆。"), this);
    LB_QQ->setObjectName(QStringLiteral("LB_QQ"));
    for (QLabel* l : {LB_Name, LB_Ver, LB_Support, LB_Mail, LB_QQ})
        lay->addWidget(l);
    // A contact that is not set is not shown.
    LB_Mail->setVisible(!contacts_.mail.isEmpty());
    // Tests the number and not the label's text, which is never empty because of its QQ prefix.
    LB_QQ->setVisible(!contacts_.qq.isEmpty());
    for (QLabel* l : {LB_Ver, LB_Mail, LB_QQ})
        l->installEventFilter(this);
    Btn_OK = new QPushButton(QStringLiteral("确定"), this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    lay->addWidget(Btn_OK, 0, Qt::AlignHCenter);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::close);
    // Runs after all labels are added and hidden, since the size hint depends on them. 228 x 245
    // is the minimum: a hint of 300 x 200 gives 300 x 245.
    setFixedSize(std::max(228, sizeHint().width()), std::max(245, sizeHint().height()));
    CentreOnOwner(this, owner);
}

// Watches without consuming: after a handler has run, the event still goes on to the base class.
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

// The version label is shown even when no history page is set, so an empty address can get here;
// the second argument is the text for that case.
void TaboutFrm::LB_VerClick()
{
    OpenMakerPage(contacts_.historyUrl, QStringLiteral("未设置软件更新历史的网址。"));
}

void TaboutFrm::LB_MailClick()
{
    if (!contacts_.mail.isEmpty())
        shellOpenUrl(QStringLiteral("mailto:") + contacts_.mail);
}

// Puts the number in place of %1 in the contact page. An empty page address stays empty, and the
// message goes along for that case.
void TaboutFrm::LB_QQClick()
{
    if (!contacts_.qq.isEmpty())
        OpenMakerPage(contacts_.qqContact.arg(contacts_.qq), QStringLiteral("未设置QQ联系的网址。"));
}

// show() returns at once, so the caller gets the window while it is still open.
TaboutFrm* OpenAboutWindow(QWidget* owner)
{
    auto* w = new TaboutFrm(owner);
    w->show();
    return w;
}
