// Pictures read at start without Qt's image-format plug-ins, icons made when first drawn, and the
// program's style.
#include "platform/AppStyle.h"
#include "platform/Pictures.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/file_bytes.h"
#include "tests/support/loaded_libraries.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The single red pixel lies off centre, so a picture read upside down, mirrored or with red and
// blue swapped compares unequal.
QImage picture()
{
    QImage img(6, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    img.setPixel(1, 2, qRgb(255, 0, 0));
    return img;
}

} // namespace

TEST(ReadBmpPicture, ReadsABmpAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bmp = dir.filePath(QStringLiteral("r5.bmp"));
    const QString pngNamedBmp = dir.filePath(QStringLiteral("b3.bmp"));
    PutBytes(bmp, BmpBytes(picture()));
    // A valid PNG under a .bmp name: the reader must go by the content, not the name.
    ASSERT_TRUE(picture().save(pngNamedBmp, "PNG"));

    const QPixmap read = ReadBmpPicture(bmp);
    ASSERT_FALSE(read.isNull());
    // QImage equality also looks at the pixel format, so the pixmap's image is first brought to
    // the format of picture().
    EXPECT_EQ(read.toImage().convertToFormat(QImage::Format_RGB32), picture());

    struct Case { QString path; const char* what; };
    for (const Case& c : {Case{dir.filePath(QStringLiteral("r6.bmp")), "missing"}, Case{pngNamedBmp, "not a BMP"},
                          Case{dir.path(), "a folder"}})
        EXPECT_TRUE(ReadBmpPicture(c.path).isNull()) << c.what;
}

// In a process of its own, so that no other test has loaded a plug-in before.
TEST(ReadBmpPictureDeathTest, LoadsNoImagePlugin)
{
    // This style starts the test program anew for the child, which runs this test from its top. A
    // plain fork would inherit libraries the parent had already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bmp = dir.filePath(QStringLiteral("r5.bmp"));
    PutBytes(bmp, BmpBytes(picture()));
    // The child reports through its exit code: 0 only if no plug-in was loaded before, the picture
    // was read, and none was loaded after.
    EXPECT_EXIT(
        {
            const bool before = ImagePluginLoaded();
            const bool read = !ReadBmpPicture(bmp).isNull();
            std::exit(!before && read && !ImagePluginLoaded() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DeferredIcon, IsMadeOnceWhenFirstDrawnAndServesItsCopies)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    int made = 0;
    const QIcon icon = DeferredIcon([&] {
        ++made;
        return QIcon(red);
    });
    // Both copies are taken before the first drawing, so they can show the finished icon only if
    // all three share what is made later.
    const QIcon copy = icon;
    const QIcon another = copy;
    EXPECT_EQ(made, 0) << "made before it was drawn";

    EXPECT_EQ(copy.pixmap(16, 16).toImage(), red.toImage());
    EXPECT_EQ(made, 1);
    // The icon has just a 16 by 16 picture, and a larger request is not scaled up.
    EXPECT_EQ(icon.actualSize(QSize(32, 32)), QSize(16, 16));
    EXPECT_EQ(another.availableSizes(), QList<QSize>{QSize(16, 16)});
    QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the canvas is read.
        QPainter p(&canvas);
        another.paint(&p, canvas.rect());
    }
    EXPECT_EQ(canvas.pixel(8, 8), QColor(Qt::red).rgba());
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 1) << "made again for a copy or a second use";

    // When the maker returns a null icon, the deferred one reports null too.
    EXPECT_TRUE(DeferredIcon([] { return QIcon(); }).isNull());
}

TEST(AppStyle, HintsWaitFiveSecondsAndExtensionIconsAreQtsOwnMadeWhenDrawn)
{
    std::unique_ptr<QStyle> style(NewAppStyle());
    auto* proxy = qobject_cast<QProxyStyle*>(style.get());
    ASSERT_NE(proxy, nullptr);
    // A second, unwrapped style of the same kind serves as the reference for what the proxy should
    // pass through unchanged.
    std::unique_ptr<QStyle> qts(QStyleFactory::create(proxy->baseStyle()->name()));
    ASSERT_NE(qts, nullptr);
    EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 5000);
    EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), qts->styleHint(QStyle::SH_ToolTip_FallAsleepDelay));
    for (QStyle::StandardPixmap sp : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                                      QStyle::SP_MessageBoxWarning}) {
        const QIcon ours = style->standardIcon(sp);
        const QIcon theirs = qts->standardIcon(sp);
        ASSERT_FALSE(theirs.isNull()) << sp;
        // The icons are separate objects, so their drawn pixels are compared.
        EXPECT_EQ(ours.pixmap(16, 16).toImage(), theirs.pixmap(16, 16).toImage()) << sp;
    }
}
